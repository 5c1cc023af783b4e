/*
 * Decides what the current field means for the player, by its kind, its owner and whether it is
 * pledged. An offer sets its turn flag and arms the computer's step at once, but shows its buttons
 * only after the card's opening time. Buying1 and CloseRepur1 end an offer, both through BuyOff.
 */
#include "core/game_controller.h"

#include "core/managers.h"
#include "model/rules.h"

namespace corvanta {

void GameController::BuyOn() {
  const Field field = CurrentField(state_);
  const Seat owner = state_.fields.owned[field];
  if (KindOf(field) != FieldKind::kFirm) {
    state_.turn.stop = state_.turn.crash = IsStopField(field);
  } else if (owner == kNobody) {
    OfferPurchase();
  } else if (owner == player() || AreTeammates(state_, owner, player())) {
    turn_.ArmAiStep(AiProcess::kCloseCard);
  } else if (IsPledged(state_, field)) {
    OfferBuyOut(field);
  } else {
    RentOn(field);
  }
}

void GameController::OfferPurchase() {
  state_.turn.buy = true;
  turn_.ArmAiStep(AiProcess::kBuyDecision, MainCardManager::kReadingRealSeconds);
  clock_.After(MainCardManager::kOpeningSeconds, [this] {
    // Only the Buy button depends on the money; the auction is offered even to a player who cannot
    // pay.
    scene_.BuyInterface.SetShown(cheques() >= state_.card.price);
    scene_.Auction.Show();
    managers_.Help.toHelp(Tip::kBuyOffer);
  });
}

void GameController::OfferBuyOut(Field field) {
  // A player who cannot pay the full price gets no buy-out offer, only the step that closes the
  // card.
  if (cheques() < Price(field)) {
    turn_.ArmAiStep(AiProcess::kCloseCard, MainCardManager::kReadingRealSeconds);
    return;
  }
  state_.turn.repurchase = true;
  turn_.ArmAiStep(AiProcess::kRepurchaseDecision, MainCardManager::kReadingRealSeconds);
  clock_.After(MainCardManager::kOpeningSeconds, [this] {
    scene_.BuyInterface.Show();
    scene_.Repurchase.Show();
    managers_.Help.toHelp(Tip::kBuyOut);
  });
}

void GameController::Buying1() {
  const Field field = state_.card.field;
  // Of a buy-out, the owner gets what the pledge was still worth and the Bank keeps the rest.
  if (state_.turn.repurchase) state_.bank.count[state_.fields.owned[field]] += HalfPrice(field);
  state_.trade.mode = ChoiceMode::kClosed;
  managers_.Inter.Spawn(player(), field, TransferKind::kPurchase);
  turn_.ChangeBalance(player(), -state_.card.price);
  // BuyOff clears the repurchase flag, so the owner's share above has to be settled before it.
  BuyOff();
  ChangeOn();
}

void GameController::CloseRepur1() {
  BuyOff();
  // BuyOff leaves the choice mode as it was, so it still tells here whether to go back to choosing
  // or on with the turn.
  if (state_.trade.mode == ChoiceMode::kFreeChoice) {
    managers_.Trade->StartChoose();
  } else {
    ChangeOn();
  }
}

void GameController::BuyOff() {
  state_.turn.buy = state_.turn.repurchase = false;
  scene_.BuyInterface.Hide();
  scene_.Auction.Hide();
  scene_.Repurchase.Hide();
  managers_.Card.CloseCard();
}

void GameController::StartField() { turn_.ChangeBalance(player(), kStartBonus); }

}  // namespace corvanta
