/*
 * Lets a player pledge or redeem a Field from his panel, with the turn suspended while the card is
 * open. Flips change the rent and a running sum in state_.card.redemption; the money moves only in
 * ManagmentClose, which then resumes the turn. In a deal the tap picks the Field instead.
 */
#include "core/main_card_manager.h"

#include "core/managers.h"
#include "model/rules.h"

namespace corvanta {

bool MainCardManager::MayOpenManagment(Field field) const {
  return managers_.Controller.MoneyOperationsAreOpen() && CanPartWith(state_, player(), field) &&
         !scene_.TradeInterface.Confirm.shown();
}

void MainCardManager::ManagmentOpen(Field field) {
  if (!AllowOrAlert(MayOpenManagment(field))) return;
  turn_.Send({OperationType::kOpenManagement, field});
  ManagmentOpenA(field);
}

void MainCardManager::ManagmentOpenA(Field field) {
  managers_.Inter.CellOf(field).Trigger("Push");
  audio_.Play(Sound::kClick);
  if (state_.trade.mode == ChoiceMode::kDeal) {
    managers_.Trade->PlayerChange(field);
    return;
  }
  managers_.Controller.SuspendTurn();
  Open(field, "MainCardOpen");
  // Open resets the card, so the flag has to be set after it.
  state_.card.managment = true;
  scene_.Managment.redemptionText.SetNumber(0);
  clock_.After(kHalfFlipSeconds, [this] { scene_.Managment.Show(); });
  HandOffWhenOpen();
  if (GroupOf(field) != kGoldGroup) managers_.Help.toHelp(Tip::kManagementCard);
}

bool MainCardManager::MayFlipManagment() const {
  const Field field = state_.card.field;
  if (GroupOf(field) == kGoldGroup) return false;
  // A pledge that has not been settled yet can always be taken back, even in debt.
  const bool just_pledged = state_.card.redemption > 0;
  return !IsPledged(state_, field) || just_pledged || cheques() >= HalfPrice(field);
}

void MainCardManager::FlipManagment() {
  const Field field = state_.card.field;
  const bool redeems = IsPledged(state_, field);
  state_.fields.rent[field] = redeems ? RentNominal(field) : 0;
  // The sum is back at 0 after every second flip. With a half price of 100, pledging makes it 100
  // and taking that back makes it 0, while redeeming first makes it -100.
  state_.card.redemption += redeems ? -HalfPrice(field) : HalfPrice(field);
  scene_.Managment.redemptionText.SetNumber(state_.card.redemption);
  PaintDeed();
}

void MainCardManager::ManagmentClose() {
  const Field field = state_.card.field;
  if (!IsPledged(state_, field)) state_.fields.rent[field] = FullRent(state_, field);
  // A pledge of 100 takes 100 off the property and passes 100 to the balance. Both lines read the
  // card, so they come before CloseCard, and ResumeTurn comes last because it looks at cheques.
  state_.bank.property[player()] -= state_.card.redemption;
  turn_.ChangeBalance(player(), state_.card.redemption);
  scene_.Managment.Hide();
  CloseCard();
  managers_.Inter.Redraw();
  managers_.Controller.ResumeTurn();
}

}  // namespace corvanta
