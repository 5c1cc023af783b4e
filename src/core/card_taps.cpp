/*
 * Turns a tap on the large card into whatever the turn calls for: rent, a flip between the two
 * sides, turning or resolving a drawn card, or plain closing. Revers checks and reports a tap
 * before ReversA carries it out, and Update paints the prompt from the same flags in state_.card
 * and state_.turn. Delayed steps run on the clock, and the flags they set decide what the next tap
 * does.
 */
#include "core/main_card_manager.h"

#include "core/managers.h"
#include "model/rules.h"

namespace corvanta {
namespace {

constexpr float kDrawnCardTurnSeconds = 0.5f;
/// Between a card that asks for a choice and the choice screen.
constexpr float kChoiceDelaySeconds = 1.6f;

}  // namespace

// The management card is judged first, since MayFlipManagment has its own rules for debt and gold.
// During a purchase only gold cannot be flipped.
bool MainCardManager::MayRevers() const {
  if (!state_.card.cardIsOpen) return false;
  if (state_.card.managment) return MayFlipManagment();
  if (state_.turn.buy) return GroupOf(state_.card.field) != kGoldGroup;
  // These ask their own question, with their own buttons.
  return !scene_.ValutBuyInterface.shown() && !scene_.AuctionInterface.shown() &&
         !scene_.Repurchase.shown();
}

void MainCardManager::Revers() {
  if (!AllowOrAlert(MayRevers())) return;
  turn_.Send({OperationType::kFlipCard});
  ReversA();
}

// Neither checks nor reports the move, which Revers has done by now. The order of the branches
// matters: a turned card still lies on a Chance or Shtraf Field, so chanceOpen is asked before the
// kind, or the second tap would turn it again.
void MainCardManager::ReversA() {
  const FieldKind kind = KindOf(state_.card.field);
  if (state_.turn.rent) {
    managers_.Controller.Renting();
  } else if (state_.turn.buy || state_.card.managment) {
    TurnOver([this] { state_.card.managment ? FlipManagment() : MainCardReverse(); });
    HandOffWhenOpen();
  } else if (state_.card.chanceOpen) {
    ResolveDrawnCard();
  } else if (kind == FieldKind::kChance || kind == FieldKind::kShtraf) {
    TurnDrawnCard();
  } else {
    CloseCard();
    if (state_.turn.stop) managers_.Stop.StartStop();
    managers_.Controller.ChangeOn();
  }
}

void MainCardManager::Update() {
  Image& prompt = scene_.MainCard.Prompt;
  // A card that is still opening has nothing to say yet.
  if (!state_.card.cardIsOpen || (state_.turn.action && prompt.sprite().empty())) return;
  prompt.SetSprite(Prompt());
  const Field field = state_.card.field;
  // The amount follows the sprite just set: only FullPrice shows the whole price.
  prompt.SetNumber(prompt.sprite() == "FullPrice" ? Price(field) : HalfPrice(field));
}

std::string_view MainCardManager::Prompt() const {
  const Field field = state_.card.field;
  if (state_.turn.buy || state_.card.managment) {
    if (GroupOf(field) == kGoldGroup) return "Gold";
    if (!MayRevers()) return "CannotRedeem";
    // The prompt names the side that a tap would turn to, so a pledged offer reads FullPrice.
    if (state_.turn.buy) return IsPledged(state_, field) ? "FullPrice" : "HalfPrice";
    return IsPledged(state_, field) ? "Redeem" : "Pledge";
  }
  if (!MayRevers()) return "";
  if (state_.turn.rent) return "Rent";
  const FieldKind kind = KindOf(field);
  if (kind == FieldKind::kFirm) return ReasonToClose();
  const bool drawn = kind == FieldKind::kChance || kind == FieldKind::kShtraf;
  return drawn && !state_.card.chanceOpen ? "Turn" : "Close";
}

std::string_view MainCardManager::ReasonToClose() const {
  const Field field = state_.card.field;
  const Seat owner = state_.fields.owned[field];
  if (owner == player()) return "Own";
  if (AreTeammates(state_, owner, player())) return "Teammate";
  return IsPledged(state_, field) ? "TooDear" : "OwnerAway";
}

/// A free Field is bought at its price with the face up, and at half of it, pledged, turned over.
void MainCardManager::MainCardReverse() {
  const Field field = state_.card.field;
  // A flip toggles the Field between rent 0, the pledged state, and its nominal rent, so the face
  // and the price below have to be worked out after it.
  state_.fields.rent[field] = IsPledged(state_, field) ? RentNominal(field) : 0;
  PaintDeed();
  SetPrice(HoldingValue(state_, field));
  scene_.BuyInterface.SetShown(cheques() >= state_.card.price);
}

void MainCardManager::TurnDrawnCard() {
  state_.card.chance = true;
  audio_.Play(Sound::kRevers);
  audio_.Play(DeckAt(state_.card.field) == Deck::kChance ? Sound::kChance : Sound::kShtraf);
  scene_.MainCard.Trigger("ChanceCardRevers");
  clock_.After(kDrawnCardTurnSeconds, [this] { ChanceReverse(); });
  // The face changes at 0.5 seconds and the step ends at 1.5, once the card has settled.
  clock_.After(kDrawnCardTurnSeconds + kSettlingSeconds, [this] { turn_.HandOff(); });
}

void MainCardManager::ChanceReverse() {
  MainCard& card = state_.card;
  card.chance = false;
  card.chanceOpen = true;
  const bool by_chance = DeckAt(card.field) == Deck::kChance;
  MainCardView& view = scene_.MainCard;
  view.SetSprite(by_chance ? "ChanceBack" : "PenaltyBack");
  view.Drawn.SetNumber(card.i);
  view.ChancesText.SetText((by_chance ? texts_.chance : texts_.shtraf)[card.i]);
  view.ChancesCount.label.SetNumber(card.doom);
  view.ChancesCount.SetSprite(card.doom > 0 ? "Gain" : "Charge");
  view.ChancesCount.SetShown(card.doom != 0);
  managers_.Help.toHelp(Tip::kTurnedCard);
}

void MainCardManager::ResolveDrawnCard() {
  // CloseCard wipes state_.card, so the effect and the sum have to be read before it.
  const CardEffect effect = EffectOf(DeckAt(state_.card.field), state_.card.i);
  turn_.ChangeBalance(player(), state_.card.doom);
  CloseCard();
  // A card that moves the chip leaves the turn to the arrival, so ChangeOn is not called here.
  if (MovesChip(effect)) {
    managers_.Moving.MoveByCard(effect);
  } else if (effect == CardEffect::kFreeChoice) {
    clock_.After(kChoiceDelaySeconds, [this] { managers_.Trade->StartChoose(); });
  } else if (effect == CardEffect::kPenaltyAuction) {
    clock_.After(kChoiceDelaySeconds, [this] { managers_.Trade->StartAuction(); });
  } else {
    if (effect == CardEffect::kHeld) managers_.Chances->GuardCard();
    managers_.Controller.ChangeOn();
  }
}

}  // namespace corvanta
