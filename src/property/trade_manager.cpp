/*
 * Shows the Field choice screen and sends a choice on its way according to `state_.trade.mode`.
 * Each start method here calls `Open` to reset the deal and the screen, then `OfferFields` to show
 * the slots that may be picked. `Choosing` checks and sends the tap, and `ChoosingA` adds the
 * Field to a deal or passes it on to the purchase or the auction. `CloseChoose1` clears the state
 * and resumes the turn.
 */
#include "property/trade_manager.h"

#include "core/managers.h"
#include "model/rules.h"

namespace corvanta {
namespace {

/// The Field to be sold is on show this long before the bidding opens.
constexpr float kWaitAuctionSeconds = 1.6f;

}  // namespace

TradeManager::TradeManager(const Stage& stage, Managers& managers)
    : CoreComponent(stage, managers),
      AmountControl(stage.scene.TradeInterface.ChangeInterface.ChangeScroll, -kMoneyStep,
                    stage.audio) {
  for (Field field = 0; field < kFieldCount; ++field) {
    screen().Slot[field].OnTap([this, field] { Choosing(field); });
  }
  for (const Seat seat : kSeats) screen().PlayerButton[seat].OnTap([this, seat] { Partner(seat); });
}

void TradeManager::Open(ChoiceMode mode, std::string_view sprite) {
  // The right side is built before the assignment, so `needHelp` survives while the rest is reset.
  state_.trade = {.mode = mode, .needHelp = state_.trade.needHelp};
  for (Node& partner : screen().PlayerButton) partner.Hide();
  screen().ChangeInterface.Hide();
  screen().Trade.Hide();
  SetAwaitingAnswer(false);
  screen().SetSprite(sprite);
  screen().SetTint(state_.players.color[player()]);
  screen().Show();
}

bool TradeManager::OfferFields(const std::function<bool(Field)>& offered) {
  bool any = false;
  for (const Field field : FirmFields()) {
    Button& slot = screen().Slot[field];
    managers_.Inter.PaintCard(slot, field);
    slot.SetShown(offered(field));
    // No early exit, since every slot needs its visibility set.
    any |= slot.shown();
  }
  return any;
}

void TradeManager::StartChoose() {
  Open(ChoiceMode::kFreeChoice, "FreeChoice");
  OfferFields([this](Field field) { return CanChooseFreely(state_, field); });
  turn_.ArmAiStep(AiProcess::kChooseField);
  turn_.HandOff();
}

void TradeManager::StartAuction() {
  Open(ChoiceMode::kPenaltyAuction, "PenaltyAuction");
  const bool must_pick =
      OfferFields([this](Field field) { return CanPartWith(state_, player(), field); });
  // `Open` has just shown Return, so it is hidden here afterwards. Only a player with no Field to
  // part with is offered a way out without a pick.
  screen().Return.SetShown(!must_pick);
  turn_.ArmAiStep(AiProcess::kChooseAuctionField);
  turn_.HandOff();
}

void TradeManager::Choosing(Field field) {
  if (!AllowOrAlert(!AwaitsAnswer())) return;
  turn_.Send({OperationType::kChooseField, field});
  ChoosingA(field);
}

void TradeManager::ChoosingA(Field field) {
  screen().Slot[field].Trigger("Push");
  audio_.Play(Sound::kClick);
  state_.trade.card = field;
  // In a deal a tapped Field joins the partner's side and the screen stays open for more.
  if (state_.trade.mode == ChoiceMode::kDeal) {
    PartnerChange(field);
    return;
  }
  screen().Hide();
  managers_.Card.TradeOpen(field);
  if (state_.trade.mode == ChoiceMode::kFreeChoice) {
    scene_.BuyInterface.Show();
    scene_.Repurchase.Show();
    managers_.Card.HandOffWhenOpen();
  } else {
    clock_.After(kWaitAuctionSeconds, [this] { managers_.Auction.StartAuction1(); });
  }
}

void TradeManager::CloseChoose1() {
  // A card's screen comes after the move, so closing it leads to no second throw.
  if (state_.trade.mode != ChoiceMode::kDeal) state_.turn.change = true;
  // Clears `needHelp` too, which `Open` would carry over, and must follow the check of the mode
  // above.
  state_.trade = {};
  SetAwaitingAnswer(false);
  screen().Hide();
  managers_.Controller.ResumeTurn();
}

}  // namespace corvanta
