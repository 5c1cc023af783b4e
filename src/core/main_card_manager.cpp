/*
 * Opens, turns and closes the large card and keeps state_.card in step with what it shows. Open
 * starts from a fresh state and CloseCard clears it again; in between, its flags tell the taps and
 * the closing animation which card lies there. Flips change the face halfway through the
 * animation.
 */
#include "core/main_card_manager.h"

#include "core/managers.h"
#include "model/rules.h"

namespace corvanta {

MainCardManager::MainCardManager(const Stage& stage, Managers& managers)
    : CoreComponent(stage, managers) {
  scene_.MainCard.OnTap([this] { Revers(); });
}

void MainCardManager::OpenCard() {
  const Field field = CurrentField(state_);
  const FieldKind kind = KindOf(field);
  std::optional<Tip> tip;
  if (kind == FieldKind::kFirm) {
    Open(field, "MainCardOpen");
    if (state_.fields.owned[field] == player()) tip = Tip::kOwnField;
  } else if (kind == FieldKind::kChance || kind == FieldKind::kShtraf) {
    Open(field, "ChanceCardOpen");
    // Open replaces state_.card, so the draw and the card's flags have to come after it.
    Draw(state_, DeckAt(field));
    turn_.ArmAiStep(AiProcess::kShowCard);
    tip = Tip::kDrawnCard;
  } else {
    Open(field, "CornerCardOpen");
    state_.card.corner = true;
    turn_.ArmAiStep(AiProcess::kCloseCard);
    tip = Tip::kCornerCard;
  }
  clock_.After(kOpeningSeconds, [this, tip] {
    turn_.HandOff();
    if (tip) managers_.Help.toHelp(*tip);
  });
}

void MainCardManager::TradeOpen(Field field) {
  Open(field, "MainCardOpen");
  // Whoever buys it gets it unpledged.
  managers_.Text.PaintFace(scene_.MainCard, field);
}

void MainCardManager::Open(Field field, std::string_view animation) {
  // Members not named here, such as price, redemption and the side flags, fall back to their
  // defaults.
  state_.card = {.cardIsOpen = true, .field = field};
  MainCardView& card = scene_.MainCard;
  card.ChancesText.SetText("");
  card.ChancesCount.Hide();
  card.Prompt.SetSprite("");
  if (KindOf(field) == FieldKind::kFirm) {
    PaintDeed();
    SetPrice(Price(field));
  } else {
    managers_.Text.Erase(card);
    card.SetSprite(SpriteOf(field));
    card.SetNumber(field);
  }
  card.Show();
  card.Trigger(animation);
  audio_.Play(Sound::kMaincard);
}

void MainCardManager::HandOffWhenOpen() {
  // The step ends 1.35 seconds after the call: half a flip and the settling.
  clock_.After(kHalfFlipSeconds + kSettlingSeconds, [this] { turn_.HandOff(); });
}

void MainCardManager::CloseCard() {
  // A reference, not a copy: the animation has to be chosen before state_.card is cleared below.
  const MainCard& card = state_.card;
  scene_.MainCard.Trigger(card.corner       ? "CornerCardClose"
                          : card.chanceOpen ? "ChanceCardClose"
                                            : "MainCardClose");
  scene_.MainCard.Hide();
  state_.card = {};
}

void MainCardManager::CardFace(std::function<void()> then) {
  // MainCardReverse toggles the pledge, so the Field has to be on its pledged side when this is
  // called. The face changes at 0.35 seconds and `then` runs at 0.7.
  TurnOver([this] { MainCardReverse(); });
  clock_.After(2 * kHalfFlipSeconds, std::move(then));
}

void MainCardManager::PaintDeed() {
  const Field field = state_.card.field;
  if (IsPledged(state_, field)) {
    managers_.Text.PaintPledgeSide(scene_.MainCard, field);
  } else {
    managers_.Text.PaintFace(scene_.MainCard, field);
  }
}

void MainCardManager::SetPrice(int price) {
  state_.card.price = price;
  scene_.BuyInterface.priceText.SetNumber(price);
}

/// `halfway` runs while the card stands on its edge.
void MainCardManager::TurnOver(std::function<void()> halfway) {
  audio_.Play(Sound::kRevers);
  scene_.MainCard.Trigger("MainCardRevers");
  clock_.After(kHalfFlipSeconds, std::move(halfway));
}

}  // namespace corvanta
