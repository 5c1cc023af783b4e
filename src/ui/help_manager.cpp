/*
 * Decides when a first-time tooltip appears, where it points and when it goes. A request arrives
 * through toHelp or ExplainTurn, Claim marks the tooltip as seen in the match state, Show fills
 * its bubble and starts its time, and Update hides it once StillApplies says no. Chains such as
 * the introduction run through Later, which looks at the tooltip switch again before each step.
 * One number indexes the seen flags, the bubbles, the texts and `showing_`, so these must stay in
 * step.
 */
#include "ui/help_manager.h"

#include <utility>

#include "model/cards.h"

namespace corvanta {
namespace {

/// The tooltips that nobody asks for by name: they open a chain, follow one or belong to a turn.
enum OwnTip {
  // These numbers and those of Tip together cover 1 to 26 without a clash. A number used twice
  // would make two tooltips share one seen flag and one bubble.
  kWelcome = 1,
  kColour = 2,
  kAddPlayer = 3,
  kName = 5,
  kStartGame = 6,
  kBuy = 9,
  kDecline = 10,
  kPanel = 19,
  kGoldBars = 20,
  kPanelButton = 21,
  kLeftIndicator = 23,
  kRightIndicator = 24,
};

// Columns 0 to 5 get the left bubble, column 6 and beyond the right one.
constexpr int kLastLeftColumn = 5;

// In real seconds
constexpr float kLifetime = 5;
constexpr float kWelcomeDelay = 3;
// Longer than kLifetime, so the next bubble of a chain comes half a second after the last has
// gone.
constexpr float kChainDelay = 5.5f;
constexpr float kStartGameDelay = 6.5f;
// Shorter than kLifetime, so the button is explained while the panel's own tooltip is still up.
constexpr float kPanelButtonDelay = 3.5f;
constexpr float kManagementDelay = 1.5f;

constexpr int NumberOf(Tip tip) { return static_cast<int>(tip); }

}  // namespace

HelpManager::HelpManager(const Stage& stage) : Component(stage) {
  for (const Seat seat : kSeats) {
    PropertyPanel& panel = scene_.Interface[seat];
    panel.Cover.OnTap([this, seat] { HelpOpen(seat); });
    panel.HelpCover.OnTap([&panel] { panel.HelpCover.Hide(); });
  }
  scene_.StartMenu.HelpButton.OnTap([this] {
    audio_.Play(Sound::kNote);
    // A welcome still waiting in toHelp finds this set and drops out, so it cannot start the same
    // chain a second time.
    state_.match.h[kWelcome] = true;
    ExplainFirstEntry();
  });
}

void HelpManager::toHelp() {
  Later(kWelcomeDelay, [this] {
    // Tested when the delay is over, not when the call is made: of several waiting calls only the
    // first gets through. The steps then come at 3, 8.5 and 14 seconds.
    if (std::exchange(state_.match.h[kWelcome], true)) return;
    Show(kWelcome, scene_.MainMenuButton);
    if (!InCampaign()) Later(kChainDelay, [this] { ExplainFirstEntry(); });
  });
}

void HelpManager::toHelp(Tip tip) {
  switch (tip) {
    case Tip::kSecondEntry:
      return ExplainSecondEntry();
    case Tip::kBuyOffer:
      return ExplainBuyOffer();
    case Tip::kHeldCard:
      return ExplainHeldCard();
    case Tip::kManagementCard:
      // Claimed before the delay, so a second request within the 1.5 seconds is turned down.
      if (Claim(NumberOf(tip))) {
        Later(kManagementDelay, [this, tip] { Show(NumberOf(tip), AnchorOf(tip)); });
      }
      return;
    default:
      if (Claim(NumberOf(tip))) Show(NumberOf(tip), AnchorOf(tip));
  }
}

void HelpManager::ExplainTurn() {
  const auto& seen = state_.match.h;
  // Must come before the calls below, which set these very flags. This way the button waits for a
  // later turn instead of crowding the first one.
  if (seen[NumberOf(Tip::kThrow)] && seen[kPanel]) ExplainPanelButton();
  toHelp(Tip::kThrow);
  ExplainPanel();
  const Node& gold = scene_.Interface[player()].Valut;
  if (gold.shown() && Claim(kGoldBars)) Show(kGoldBars, gold);
  ExplainIndicator();
}

void HelpManager::Update() {
  for (int tooltip = 1; tooltip <= kTooltipCount; ++tooltip) {
    // Also protects StillApplies, which follows the anchor pointer: it is null until Show has run
    // for that tooltip.
    if (!scene_.help[tooltip].shown()) continue;
    showing_[tooltip].seconds_left -= clock_.delta();
    if (!StillApplies(tooltip)) scene_.help[tooltip].Hide();
  }
  for (PropertyPanel& panel : scene_.Interface) {
    if (!panel.Cover.Visible()) panel.HelpCover.Hide();
  }
  scene_.StartMenu.HelpButton.SetShown(Enabled() && !InCampaign());
}

bool HelpManager::Enabled() const { return !settings_.nh && !state_.play.online; }

bool HelpManager::InCampaign() const { return CampaignLevel(state_.play.mode) != 0; }

bool HelpManager::Claim(int tooltip) {
  // The flag comes last, so a computer's turn or switched-off tooltips do not use it up. Callers
  // likewise put Claim after their own conditions.
  return Enabled() && !state_.match.ai[player()] && !std::exchange(state_.match.h[tooltip], true);
}

void HelpManager::Later(float seconds, std::function<void()> step) {
  // The clock runs faster with the game speed, so the delay is stretched to match: at speed 2,
  // three seconds become six on the clock.
  clock_.After(seconds * settings_.speed, [this, step = std::move(step)] {
    if (Enabled()) step();
  });
}

void HelpManager::Show(int tooltip, const Node& anchor) {
  showing_[tooltip] = {.anchor = &anchor, .seconds_left = kLifetime * settings_.speed};
  Tooltip& bubble = scene_.help[tooltip];
  bubble.SetText(texts_.help[tooltip]);
  bubble.Anchor.SetText(anchor.Path());
  bubble.Reappear();
}

bool HelpManager::StillApplies(int tooltip) const {
  const auto& [anchor, seconds_left] = showing_[tooltip];
  if (seconds_left <= 0 || !anchor->Visible() || scene_.Menu.shown()) return false;
  if (tooltip == NumberOf(Tip::kDrawnCard) && state_.card.chance) return false;
  return anchor != &scene_.MainCard || state_.card.cardIsOpen;
}

const Node& HelpManager::AnchorOf(Tip tip) const {
  switch (tip) {
    case Tip::kThrow:
      return scene_.Turn;
    case Tip::kBuyOut:
      return scene_.BuyInterface.Buy;
    case Tip::kGoldBuyOut:
      return scene_.ValutBuyInterface.ValutBuy;
    case Tip::kEndTurn:
      return scene_.End;
    case Tip::kHolidaysFee:
      return scene_.HollidaysPay;
    default:
      return scene_.MainCard;
  }
}

void HelpManager::ExplainFirstEntry() {
  Show(kColour, scene_.StartMenu.colorButton[1]);
  Later(kChainDelay, [this] { Show(kAddPlayer, scene_.StartMenu.EnterButton); });
}

void HelpManager::ExplainSecondEntry() {
  constexpr int kTooltip = NumberOf(Tip::kSecondEntry);
  // Claim is not used here, so it does not matter whether the current player is a computer.
  if (!Enabled() || InCampaign() || std::exchange(state_.match.h[kTooltip], true)) return;
  Show(kTooltip, scene_.StartMenu.Entry[2].AIToggle);
  Later(kChainDelay, [this] {
    Show(kName, scene_.StartMenu.Entry[1].Input);
    Later(kStartGameDelay, [this] { Show(kStartGame, scene_.StartMenu.StartButton); });
  });
}

void HelpManager::ExplainBuyOffer() {
  if (!Claim(NumberOf(Tip::kBuyOffer))) return;
  Show(NumberOf(Tip::kBuyOffer), scene_.MainCard);
  Later(kChainDelay, [this, seat = player()] {
    // After 5.5 seconds the turn may have passed on, and these buttons would then concern somebody
    // else.
    if (seat != player()) return;
    Show(kBuy, scene_.BuyInterface.Buy);
    Show(kDecline, scene_.Auction);
  });
}

void HelpManager::ExplainHeldCard() {
  const std::optional<int> slot = FittingHeldCard(state_);
  if (slot && Claim(NumberOf(Tip::kHeldCard))) {
    Show(NumberOf(Tip::kHeldCard), scene_.Interface[player()].ChanceCard[*slot]);
  }
}

void HelpManager::ExplainPanel() {
  PropertyPanel& panel = scene_.Interface[player()];
  if (!panel.Slots[1][0].shown() || !Claim(kPanel)) return;
  // Asks whether the panel is folded before the next line unfolds it. Unfolding has to precede
  // Show, because a tooltip whose anchor is not visible is removed by Update.
  if (!panel.PlayerButton.on()) Later(kPanelButtonDelay, [this] { ExplainPanelButton(); });
  panel.PlayerButton.SetOn(true);
  Show(kPanel, panel.Slots[1][0]);
}

void HelpManager::ExplainPanelButton() {
  if (Claim(kPanelButton)) Show(kPanelButton, scene_.Interface[player()].PlayerButton);
}

void HelpManager::ExplainIndicator() {
  PropertyPanel& panel = scene_.Interface[player()];
  for (int column = 0; column < kPanelColumns; ++column) {
    // Both bubbles share the left one's flag, so once one column has claimed it the remaining
    // columns are passed over.
    if (!panel.FirmIndicators[column].shown() || !Claim(kLeftIndicator)) continue;
    panel.PlayerButton.SetOn(true);
    Show(column <= kLastLeftColumn ? kLeftIndicator : kRightIndicator,
         panel.FirmIndicators[column]);
  }
}

void HelpManager::HelpOpen(Seat seat) {
  audio_.Play(Sound::kAlert);
  if (Enabled()) scene_.Interface[seat].HelpCover.Show();
}

}  // namespace corvanta
