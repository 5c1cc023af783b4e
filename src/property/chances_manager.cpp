/*
 * Keeps the cards that players hold on their panels in step with the decks and lets the current
 * player spend one to end his stop. A tap goes through `GuardSlot`, which checks `MayPlay` and
 * sends the operation before `GuardA` carries it out. The cards held live in `state_.decks.guard`,
 * by seat and slot, and `Redraw` brings the panels into line with it.
 */
#include "property/chances_manager.h"

#include "core/managers.h"
#include "model/cards.h"
#include "model/rules.h"

namespace corvanta {
namespace {

constexpr float kPlayedCardSeconds = 1.8f;

struct HeldCard {
  std::string Texts::*label;
  Achievement achievement;
};

HeldCard HeldCardFor(FieldKind stop) {
  if (stop == FieldKind::kHollidays) return {&Texts::holi, Achievement::kHolidaysCard};
  if (stop == FieldKind::kAmbulance) return {&Texts::health, Achievement::kHealthCard};
  return {&Texts::accident, Achievement::kAccidentCard};
}

}  // namespace

ChancesManager::ChancesManager(const Stage& stage, Managers& managers)
    : CoreComponent(stage, managers) {
  for (PropertyPanel& panel : scene_.Interface) {
    for (int slot = 0; slot < kHeldCardSlots; ++slot) {
      // The handler keeps only the slot; whose card it is follows from the current player at the
      // time of the tap.
      panel.ChanceCard[slot].OnTap([this, slot] { GuardSlot(slot); });
    }
  }
  Redraw();
}

void ChancesManager::GuardCard() {
  HoldDrawnCard(state_);
  Redraw();
}

void ChancesManager::ChanceBack() {
  for (int slot = 0; slot < kHeldCardSlots; ++slot) ChancePlus(slot);
  Redraw();
}

void ChancesManager::Redraw() {
  for (const Seat seat : kSeats) {
    for (int slot = 0; slot < kHeldCardSlots; ++slot) {
      TextButton& card = scene_.Interface[seat].ChanceCard[slot];
      const auto stop = StopEndedBy(state_.decks.guard[seat][slot]);
      if (stop) {
        card.SetSprite(SpriteOf(*stop));
        card.label.SetText(texts_.*HeldCardFor(*stop).label);
      }
      // An empty slot keeps its old sprite and text and is merely hidden.
      card.SetShown(stop.has_value());
    }
  }
}

bool ChancesManager::MayPlay(int slot) const {
  const bool busy = state_.card.cardIsOpen || state_.trade.mode != ChoiceMode::kClosed;
  return !busy && !state_.turn.crash && state_.stops.stop[player()] > 0 &&
         StopEndedBy(state_.decks.guard[player()][slot]) == KindOf(CurrentField(state_));
}

void ChancesManager::GuardSlot(int slot) {
  if (!AllowOrAlert(MayPlay(slot))) return;
  turn_.Send({OperationType::kPlayHeldCard, slot, player()});
  GuardA(slot);
}

void ChancesManager::GuardA(int slot) {
  audio_.Play(Sound::kRule);
  panel().ChanceCard[slot].Trigger("Chance");
  // The card goes back to the deck below, but the redraw waits so that the played card stays
  // visible for a while.
  clock_.After(kPlayedCardSeconds, [this] { Redraw(); });
  // Read before `ChancePlus`, which takes the card out of the slot and with it the kind of stop it
  // ends.
  if (const auto stop = StopEndedBy(state_.decks.guard[player()][slot])) {
    managers_.Achieve.Grant(HeldCardFor(*stop).achievement, player());
  }
  ChancePlus(slot);
  managers_.Stop.Release();
  if (CurrentField(state_) == kCrashField) managers_.Controller.CancelMissedTurn();
  turn_.ArmAiStep(AiProcess::kBeforeRoll);
  turn_.HandOff();
}

/// Puts the slot's card, if there is one, back into the deck. Only a card played earns its
/// achievement, not one that goes back with a surrender.
void ChancesManager::ChancePlus(int slot) {
  if (StopEndedBy(state_.decks.guard[player()][slot])) ReturnHeldCard(state_, player(), slot);
}

}  // namespace corvanta
