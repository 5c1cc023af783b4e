/*
 * Runs a deal between the current player, who proposes, and one partner. `StartChange1` offers the
 * partners, `PartnerA` starts an empty deal with the chosen one, and Fields and compensation are
 * then added until `TradeOffer` hands the decision to the partner and `TradeConfirm` settles it.
 * The steps share `state_.trade`, and `ShowDeal` draws both sides from it after a change. A
 * positive compensation is paid by the partner, a negative one by the proposer.
 */
#include "property/trade_manager.h"

#include <algorithm>

#include "core/managers.h"
#include "model/rules.h"

namespace corvanta {
namespace {

/// The bar's middle, where nobody pays.
constexpr float kCentre = 0.5f;

std::string Signed(int amount) {
  return amount == 0 ? "" : (amount > 0 ? "+" : "") + std::to_string(amount);
}

}  // namespace

bool TradeManager::MayStartChange() const {
  return !state_.card.cardIsOpen && !scene_.ValutChangeInterface.shown() &&
         !scene_.FirmInterface.shown();
}

void TradeManager::StartChange1() {
  scene_.TradeButton.Hide();
  managers_.Controller.SuspendTurn();
  Open(ChoiceMode::kDeal, "Deal");
  // No Field is on offer until a partner is chosen, since the slots show what that partner can
  // part with.
  OfferFields([](Field /*field*/) { return false; });
  for (const Seat seat : kSeats) {
    TextButton& partner = screen().PlayerButton[seat];
    partner.label.SetText(state_.players.PlayerName[seat]);
    partner.SetTint(state_.players.color[seat]);
    partner.SetShown(state_.chips.active[seat] && seat != player() &&
                     (!state_.match.coop || AreTeammates(state_, seat, player())));
  }
  turn_.ArmAiStep(AiProcess::kPickPartner);
  turn_.HandOff();
}

void TradeManager::Partner(Seat partner) {
  if (!AllowOrAlert(!AwaitsAnswer())) return;
  turn_.Send({OperationType::kChoosePartner, partner});
  PartnerA(partner);
}

void TradeManager::PartnerA(Seat partner) {
  screen().PlayerButton[partner].Trigger("Push");
  audio_.Play(Sound::kChoose);
  Trade& deal = state_.trade;
  deal.partner = partner;
  // A change of partner empties both sides, so no Field of an earlier partner stays in the deal.
  deal.PlayerItem = deal.PartnerItem = {};
  OfferFields([&](Field field) { return CanPartWith(state_, partner, field); });
  MoveTo(0);
  screen().ChangeInterface.Show();
  // The proposer adds his own Fields from his panel.
  panel().Cover.Hide();
  panel().PlayerButton.SetOn(true);
  turn_.ArmAiStep(deal.needHelp ? AiProcess::kSetDealAmount : AiProcess::kPickPartnerField);
  turn_.HandOff();
}

void TradeManager::PartnerChange(Field field) {
  AddItem(state_.trade.PartnerItem, field);
  turn_.ArmAiStep(state_.match.coop ? AiProcess::kOfferDeal : AiProcess::kPickOwnField);
  turn_.HandOff();
}

void TradeManager::PlayerChange(Field field) {
  AddItem(state_.trade.PlayerItem, field);
  turn_.ArmAiStep(AiProcess::kSetDealAmount);
  turn_.HandOff();
}

/// A Field that is there already, or a fifth one, changes nothing.
void TradeManager::AddItem(Items& items, Field field) {
  // Places fill from the front and 0 marks a free one, so a Field already listed is met before the
  // first free place. With {5, 8, 0, 0}, 8 lands on itself and 9 takes the third place.
  const auto place =
      std::ranges::find_if(items, [&](Field item) { return item == 0 || item == field; });
  if (place != items.end()) *place = field;
  ShowDeal();
}

int TradeManager::PaymentSteps(Seat payer) const {
  return PaymentLimit(state_, payer) / kMoneyStep;
}

/// Each half of the bar runs through all that its payer has.
void TradeManager::Handle() {
  // The centre gives 0, the low end 1 and the high end -1. At 0.25 the reach is 0.5, so a partner
  // with 12 steps pays 6; the cast below drops a part step.
  const float reach = (kCentre - bar().value()) / kCentre;
  const int steps = PaymentSteps(reach < 0 ? player() : state_.trade.partner);
  SetCompensation(static_cast<int>(reach * static_cast<float>(steps)) * kMoneyStep);
}

void TradeManager::MoveTo(int compensation) {
  const int limit = PaymentSteps(compensation < 0 ? player() : state_.trade.partner);
  const int steps = std::clamp(compensation / kMoneyStep, -limit, limit);
  // The divisor is at least 1, because a payer with nothing to give has a limit of 0.
  const float reach = static_cast<float>(steps) / static_cast<float>(std::max(limit, 1));
  screen().ChangeInterface.ChangeScroll.SetValue(kCentre - reach * kCentre);
  // Stored from the whole steps rather than read back from the bar, so float rounding there cannot
  // cost a step.
  SetCompensation(steps * kMoneyStep);
}

void TradeManager::SetCompensation(int compensation) {
  state_.trade.compensation = compensation;
  ShowDeal();
}

void TradeManager::ShowDeal() {
  const Trade& deal = state_.trade;
  ShowSide(screen().ChangeInterface.Player, player(), deal.PlayerItem, deal.compensation);
  ShowSide(screen().ChangeInterface.Partner, deal.partner, deal.PartnerItem, -deal.compensation);
  // Checking the first place is enough, as `AddItem` fills the places in order.
  screen().Trade.SetShown(deal.PlayerItem[0] != 0 || deal.PartnerItem[0] != 0 ||
                          deal.compensation != 0);
}

void TradeManager::ShowSide(DealSide& side, Seat seat, const Items& items, int gain) {
  side.SetTint(state_.players.color[seat]);
  side.Text.SetText(state_.players.PlayerName[seat]);
  side.CountText.SetText(Signed(gain));
  for (int place = 0; place < kDealItems; ++place) {
    if (items[place] != 0) managers_.Inter.PaintCard(side.Slot[place], items[place]);
    side.Slot[place].SetShown(items[place] != 0);
  }
}

void TradeManager::SetAwaitingAnswer(bool awaiting) {
  screen().Cancel.SetShown(awaiting);
  // `AwaitsAnswer` reads whether Confirm is shown, so this line also sets the state that blocks
  // further choices.
  screen().Confirm.SetShown(awaiting);
  screen().Return.SetShown(!awaiting);
  AmountBar& bar = screen().ChangeInterface.ChangeScroll;
  for (Control* part : std::initializer_list<Control*>{&bar, &bar.Less, &bar.More}) {
    part->SetInteractable(!awaiting);
  }
}

void TradeManager::TradeOffer() {
  screen().Trade.Hide();
  SetAwaitingAnswer(true);
  const Seat partner = state_.trade.partner;
  turn_.ArmAiStepFor(partner,
                     ComputerAcceptsDeal(state_) ? AiProcess::kAcceptDeal : AiProcess::kRefuseDeal);
  turn_.HandOff(partner);
}

void TradeManager::TradeConfirm() {
  const Trade& deal = state_.trade;
  state_.bank.count[deal.partner] -= deal.compensation;
  turn_.ChangeBalance(player(), deal.compensation);
  const auto give = [this](const Items& items, Seat receiver) {
    for (const Field field : items) {
      if (field != 0) managers_.Inter.Spawn(receiver, field, TransferKind::kDeal);
    }
  };
  give(deal.PlayerItem, deal.partner);
  give(deal.PartnerItem, player());
  // Comes last: `deal` refers to `state_.trade`, which this call clears.
  CloseChoose1();
}

}  // namespace corvanta
