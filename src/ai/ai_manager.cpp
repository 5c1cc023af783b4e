/*
 * Plays the computer seats as a state machine: when a step is armed and due, the one named in
 * state_.turn.process runs through a single switch and taps a button or calls a manager, as a
 * player would. What to do comes from decision functions that only read the state; the code here
 * turns their answers into moves. A step ends by arming the next one or by making a move that
 * leads on from there. A management plan takes several ticks to carry out, so its deal is kept in
 * deal_ until the deal steps have read it.
 */
#include "ai/ai_manager.h"

#include <utility>

#include "core/managers.h"
#include "model/cards.h"
#include "model/rules.h"

namespace corvanta {

using enum AiProcess;
using Op = OperationType;

// The managers are kept as references, so they must outlive this object.
AIManager::AIManager(const Stage& stage, Managers& managers, FirmManager& firm,
                     ChancesManager& chances, TradeManager& trade)
    : CoreComponent(stage, managers), firm_(firm), chances_(chances), trade_(trade) {}

// Acts only for a computer's seat that has a step armed or has just been taken over, and only when
// no action is running, the pause has passed and the game is not over. Otherwise it returns with
// nothing changed, and the same step is tried on the next tick.
void AIManager::Update() {
  Turn& turn = state_.turn;
  const bool armed = state_.match.ai[turn.actor] && (turn.Ai || taken_over_[turn.actor]);
  if (!armed || turn.action || turn.timer < kPauseSeconds || state_.play.over) return;
  // Cleared before AI() runs, since the step may arm its successor; clearing it afterwards would
  // wipe that out and leave the seat idle.
  turn.Ai = false;
  // After a takeover the stored process may not match what the human left behind, so the first
  // step is read from the screen. The flag drops at once, and later steps need arming as usual.
  if (std::exchange(taken_over_[turn.actor], false)) turn.process = ProcessForScreen();
  if (listener_) listener_(turn.process);
  AI();
}

void AIManager::AI() {
  switch (state_.turn.process) {
    // The turn
    case kBeforeRoll:
      return ManageOrRoll();
    case kStoppedTurn:
      return PlayHeldCard();
    case kStopField:
      return SitOutStop();
    case kDebt:
      return SettleDebt();
    case kTurnEnd:
      return EndTurn();
    // Arms nothing, so the seat rests until something else arms a step.
    case kStopped:
      return;

    // The main card
    case kBuyDecision:
      return AnswerPurchase();
    case kPressBuy:
    case kConfirmChoice:
      return Push(Op::kBuyField);
    case kRepurchaseDecision:
      // A buy-out never gets kHalfPrice for an answer, so whatever is not the full price closes
      // the offer.
      return Push(DecidePurchase(state_, Occasion::kBuyOut) == Purchase::kFullPrice
                      ? Op::kBuyField
                      : Op::kCloseRepurchase);
    case kRentCard:
      return PayRent();
    case kBuyGoldField:
      return Push(Op::kBuyGoldField);
    case kShowCard:
      managers_.Card.Revers();
      return Then(kCloseCard, 2 * MainCardManager::kReadingRealSeconds);
    case kCloseCard:
      return CloseCard();
    case kAuctionWait:
      // Adds one more pause before the bid and does nothing else.
      return Then(kBidDecision);
    case kBidDecision:
      // The random number is drawn anew for each bid, so the seat's limit can differ from one
      // round to the next.
      return Push(DecideBid(state_, random_.Value()) ? Op::kAuctionBid : Op::kAuctionPass);

    // Money windows
    case kRedeemCard:
      managers_.Card.Revers();
      return Then(kCloseManagement);
    case kPledgeCard:
      managers_.Card.Revers();
      return Then(kClosePledge);
    case kCloseManagement:
    case kClosePledge:
      return Push(Op::kCloseManagement);
    case kFoundOrganization:
      Push(Op::kFoundOrganization);
      return Then(kBuyEquipment);
    case kBuyEquipment:
      return BuyEquipment();
    case kSellEquipment:
      return SellEquipment();
    case kCloseFirm:
      return Push(Op::kCloseFirmCard);
    case kExchangeGold:
      return managers_.Cha.Change();
    case kExchangeAllGold:
      managers_.Cha.ChangeAll();
      return Then(kCloseGoldExchange);
    case kCloseGoldExchange:
      return Push(Op::kCloseGoldExchange);

    // The choice screen
    case kChooseField:
      return ChooseFreeField();
    case kChooseAuctionField:
      return ChooseAuctionField();
    case kDeclineChoice:
    case kDeclineAuctionChoice:
      return Push(Op::kCloseDeal);
    case kPickPartner:
      return trade_.Partner(deal_.partner);
    case kPickPartnerField:
      return trade_.Choosing(deal_.partnerChoice);
    case kPickOwnField:
      return managers_.Card.ManagmentOpen(deal_.playerChoice);
    case kSetDealAmount:
      // The sign is turned round: a difference of -115, for a debtor who is to be paid 115, moves
      // the amount to 115.
      trade_.MoveTo(-deal_.difference);
      return Then(kOfferDeal);
    case kOfferDeal:
      // An offer that may not be pushed is closed instead, so that the seat does not hang on the
      // choice screen.
      return Push(managers_.Button.MayPush(Op::kOfferDeal) ? Op::kOfferDeal : Op::kCloseDeal);
    case kAcceptDeal:
      return Push(Op::kAcceptDeal);
    case kRefuseDeal:
      return Push(Op::kRefuseDeal);
  }
}

void AIManager::Push(OperationType type) { managers_.Button.Push(type); }

void AIManager::Then(AiProcess process, float extra_real_seconds) {
  turn_.ArmAiStepFor(state_.turn.actor, process, extra_real_seconds);
}

void AIManager::AtOnce(AiProcess process) {
  Then(process);
  // Set after arming, so that Update() finds the whole pause already passed.
  state_.turn.timer = kPauseSeconds;
}

// A negative balance is dealt with before the extra roll for twins and before the turn is passed.
void AIManager::EndTurn() {
  if (cheques() < 0) {
    Then(kDebt);
  } else if (state_.turn.twins) {
    AtOnce(kBeforeRoll);
  } else {
    Push(Op::kPassTurn);
  }
}

void AIManager::ManageOrRoll() {
  const bool may_manage = managers_.Controller.MoneyOperationsAreOpen();
  // An empty Plan is of kind kRoll, so with money operations closed the seat goes straight to the
  // dice.
  Follow(may_manage ? PlanBeforeRoll(state_, scene_.TradeButton.shown()) : Plan{});
}

void AIManager::SettleDebt() {
  // turn.property notes that solvency has been weighed. Only while it is unset can the sum alone
  // lead to surrender; later passes take the next move from PlanForDebt().
  const bool weighed_before = std::exchange(state_.turn.property, true);
  Follow(weighed_before || IsSolvent(state_) ? PlanForDebt(state_, scene_.TradeButton.shown())
                                             : Plan{Plan::Kind::kSurrender});
}

void AIManager::Follow(const Plan& plan) {
  const auto open_firm = [&](AiProcess then) {
    firm_.FirmOpen(state_.slots.activRow[plan.group][player()]);
    Then(then);
  };
  const auto open_card = [&](AiProcess then) {
    managers_.Card.ManagmentOpen(plan.field);
    Then(then);
  };
  switch (plan.kind) {
    case Plan::Kind::kRoll:
      return Push(Op::kRollDice);
    case Plan::Kind::kExchangeGold:
      return Then(kExchangeGold);
    case Plan::Kind::kDeal:
      deal_ = plan.deal;
      state_.trade.needHelp = deal_.partnerChoice == 0;
      return Push(Op::kOpenDeal);
    case Plan::Kind::kFound:
      return open_firm(kFoundOrganization);
    case Plan::Kind::kEquip:
      return open_firm(kBuyEquipment);
    case Plan::Kind::kSell:
      return open_firm(kSellEquipment);
    case Plan::Kind::kRedeem:
      return open_card(kRedeemCard);
    case Plan::Kind::kPledge:
      return open_card(kPledgeCard);
    case Plan::Kind::kSurrender:
      return managers_.Inter.Surrender();
  }
}

void AIManager::AnswerPurchase() {
  switch (DecidePurchase(state_, Occasion::kPurchase)) {
    case Purchase::kFullPrice:
      return Push(Op::kBuyField);
    case Purchase::kHalfPrice:
      // Turning the card over chooses the half price, and the next step presses buy.
      managers_.Card.Revers();
      return Then(kPressBuy);
    case Purchase::kDecline:
      return Push(Op::kDeclineField);
  }
}

/// Paying arms the step that follows, and that step stands. Should the tap be refused, the seat
/// only tries again.
void AIManager::PayRent() {
  managers_.Card.Revers();
  // Only the clock and the flag are set, not turn.process. Whatever it names by now, the step that
  // paying armed or still kRentCard, runs after a fresh pause.
  state_.turn.timer = 0;
  state_.turn.Ai = true;
}

/// A card that moves the chip or opens the choice screen arms the next step itself, later.
void AIManager::CloseCard() {
  managers_.Card.Revers();
  Then(kTurnEnd);
}

// With a fitting card no step is armed here: going on is left to the playing of that card.
void AIManager::PlayHeldCard() {
  if (const auto slot = FittingHeldCard(state_)) {
    chances_.GuardSlot(*slot);
  } else {
    Then(kStopField);
  }
}

void AIManager::SitOutStop() {
  const Field field = CurrentField(state_);
  if (field == kHolidaysField) {
    // The roll comes next whether or not the fee could be paid.
    if (managers_.Stop.MayPay()) managers_.Stop.Pay();
    Then(kBeforeRoll);
  } else {
    AtOnce(field == kCrashField ? kTurnEnd : kBeforeRoll);
  }
}

void AIManager::BuyEquipment() {
  // One piece is bought per step, and the step arms itself again until no place qualifies. The
  // window's sum is added to the cheques, so each round reckons with both.
  const auto place = PlaceToEquip(state_, state_.window.firmNum, cheques() + state_.window.firm);
  if (place) Push(AddEquipment(*place));
  Then(place ? kBuyEquipment : kCloseFirm);
}

void AIManager::SellEquipment() {
  const auto place = PlaceToSell(state_, state_.window.firmNum);
  // Goes on selling only while cheques and the window's sum are below zero together: -200 and 150
  // sell once more, -200 and 200 close the window.
  if (place && cheques() + state_.window.firm < 0) {
    Push(RemoveEquipment(*place));
    Then(kSellEquipment);
  } else {
    Push(Op::kCloseFirmCard);
  }
}

void AIManager::ChooseFreeField() {
  const auto field = PickFreeField(state_);
  if (field) trade_.Choosing(*field);
  Then(field ? kConfirmChoice : kDeclineChoice);
}

void AIManager::ChooseAuctionField() {
  if (const auto field = PickFieldToAuction(state_)) {
    // Nothing is armed here, unlike after a free choice, which still has to be confirmed.
    trade_.Choosing(*field);
  } else {
    Then(kDeclineAuctionChoice);
  }
}

}  // namespace corvanta
