/*
 * Settles a visit to an owned Field: rent, the offer to buy out a Gold Field, and the end of the
 * turn. RentOn fixes the factor and the rent in the state, and Renting later charges from those
 * same values, so the panel and the payment agree. Where no rent is due, the visitor goes straight
 * to the gold offer or to closing the card.
 */
#include "core/game_controller.h"

#include "core/managers.h"
#include "model/rules.h"

namespace corvanta {

void GameController::RentOn(Field field) {
  const Seat owner = state_.fields.owned[field];
  if (!CollectsRent(state_, owner)) {
    if (!OfferGoldField(field, 2 * MainCardManager::kReadingRealSeconds)) {
      turn_.ArmAiStep(AiProcess::kCloseCard);
    }
    return;
  }
  if (GroupOf(field) == kSellerGroup) {
    // This rent depends on the visitor: a topprice of 350 at 10 percent gives 35. It is stored in
    // the Field for Renting, which puts the nominal rent back after payment.
    state_.fields.rent[field] = state_.bank.topprice[player()] * SellerPercent(state_, owner) / 100;
  }
  state_.turn.rent = true;
  state_.turn.koef = RentFactor(state_, field);
  turn_.ArmAiStep(AiProcess::kRentCard, MainCardManager::kReadingRealSeconds);
  clock_.After(MainCardManager::kOpeningSeconds, [this, field, owner] {
    RentPanel& offer = scene_.RentInterface;
    offer.rentText.SetNumber(WithFactor(state_.turn.koef, state_.fields.rent[field]));
    offer.ownerPlayer.SetText(state_.players.PlayerName[owner]);
    offer.SetTint(state_.players.color[owner]);
    offer.Show();
    managers_.Help.toHelp(Tip::kRent);
  });
}

void GameController::Renting() {
  const Field field = CurrentField(state_);
  const Seat owner = state_.fields.owned[field];
  // Worked out before the stored rent is reset below.
  const int amount = WithFactor(state_.turn.koef, state_.fields.rent[field]);
  if (GroupOf(field) == kGoldGroup) {
    // The visitor pays in cheques but the owner receives bars, and a remainder smaller than one
    // bar is dropped by the integer division.
    state_.bank.valut[owner] += amount / kChequesPerBar;
    if (state_.bank.valut[owner] >= kGoldBonusBars) state_.bank.efVal[owner] = true;
  } else {
    state_.bank.count[owner] += amount;
  }
  turn_.ChangeBalance(player(), -amount);
  if (GroupOf(field) == kSellerGroup) state_.fields.rent[field] = RentNominal(field);
  state_.turn.rent = false;
  scene_.RentInterface.Hide();

  // Offered after the rent is paid, so the buy-out has to be affordable from what is left.
  if (OfferGoldField(field, 0)) {
    turn_.HandOff();
  } else {
    FinishTurn();
  }
}

/// Makes the offer, and says so, if this is a Gold Field that the visitor can afford to buy out.
bool GameController::OfferGoldField(Field field, float extra_real_seconds) {
  // Holding exactly the price is enough.
  if (GroupOf(field) != kGoldGroup || cheques() < GoldFieldBuyOutPrice(state_, field)) return false;
  scene_.ValutBuyInterface.valutPriceText.SetNumber(GoldFieldBuyOutPrice(state_, field));
  scene_.ValutBuyInterface.Show();
  turn_.ArmAiStep(AiProcess::kBuyGoldField, extra_real_seconds);
  managers_.Help.toHelp(Tip::kGoldBuyOut);
  return true;
}

void GameController::ValutBuying1() {
  const Field field = CurrentField(state_);
  // Seller and price are taken before Spawn, which changes the owner.
  const Seat seller = state_.fields.owned[field];
  const int price = GoldFieldBuyOutPrice(state_, field);
  state_.bank.count[seller] += price;
  managers_.Inter.Spawn(player(), field, TransferKind::kGoldBuyOut);
  // Counted after the transfer, so selling the last Gold Field ends the seller's bonus flag.
  if (GoldFieldsHeld(state_, seller) == 0) state_.bank.efVal[seller] = false;
  turn_.ChangeBalance(player(), -price);
  FinishTurn();
}

void GameController::FinishTurn() {
  scene_.ValutBuyInterface.Hide();
  managers_.Card.CloseCard();
  ChangeOn();
}

}  // namespace corvanta
