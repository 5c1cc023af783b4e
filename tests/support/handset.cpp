/*
 * Plays the game through its controls and checks what comes of it. The constructor boots a device
 * on the platform, OpenLocal and SetUpAndStart lead from the title to a running board, Settle
 * ticks until a human is asked to move, and TapOperation makes the move. Audit holds the state
 * against sums worked out afresh from the fields, and against what the board shows. The accessors
 * game(), scene() and state() need a loaded board, which is why AwaitsTap, Settle and Audit ask
 * for the game first.
 */
#include "support/handset.h"

#include <algorithm>

#include "model/invariants.h"
#include "model/rules.h"

namespace corvanta {
namespace {

constexpr float kPageTransitionRealSeconds = 2;
/// Far longer than the computers of any table need between two moves of a human.
constexpr int kSettleLimitTicks = 4 * 3600 * Clock::kTicksPerSecond;

Button& ButtonOf(LocalPage& page, PlayMode mode) {
  switch (mode) {
    case PlayMode::kLocalFreeGame:
      return page.NewGame;
    case PlayMode::kLocalTeamGame:
      return page.ArbitraryMode;
    case PlayMode::kContinueAutosave:
      return page.Continue;
    case PlayMode::kLoadSavedGame:
      return page.Load;
    default:
      // Any mode not named above is taken for a campaign level.
      return page.Level[CampaignLevel(mode)].Play;
  }
}

/// The sums that play keeps step by step agree with what the seat holds.
bool AccountsAddUp(const GameState& state, Seat seat) {
  // Flips of an open management card are not settled yet.
  int property = seat == state.players.player ? state.card.redemption : 0;
  int machines = 0;
  int robots = 0;
  for (const Field field : FirmFields()) {
    if (state.fields.owned[field] != seat) continue;
    // A Seller Field's rent is 0 for a moment when its visitor owns nothing.
    const bool rent_due = state.turn.rent && field == CurrentField(state);
    property += rent_due ? Price(field) : HoldingValue(state, field);
    // Each level up to the present one counts with its own value. A Field at kRobotLevel therefore
    // adds one robot, and one machine for each level below it.
    for (int level = 1; level <= EquipmentLevel(state, field); ++level) {
      property += EquipmentValue(field, level);
      ++(level == kRobotLevel ? robots : machines);
    }
  }
  property += kFoundingFee * static_cast<int>(std::ranges::count(state.firms.union_, seat));
  const Bank& bank = state.bank;
  return bank.property[seat] == property && bank.machine[seat] == machines &&
         bank.robot[seat] == robots;
}

bool MoneyCoverIsRight(const GameState& state, const BoardScene& scene, Seat seat) {
  // A shown cover passes in any case. A missing one needs a reason: the seat is the current
  // player's, and a step is running, a throw is still to come, his count is below 0 or a deal is
  // open.
  if (scene.Interface[seat].Cover.shown()) return true;
  const bool before_roll = scene.Turn.shown() && !IsStopField(CurrentField(state));
  return seat == state.players.player &&
         (state.turn.action || before_roll || state.bank.count[seat] < 0 ||
          state.trade.mode == ChoiceMode::kDeal);
}

}  // namespace

Settings RegularsSettings() {
  Settings settings{.sp = true, .vl = true, .nh = true, .language = Language::kEn};
  for (const OptionFlag won : {kLevel1WonLegacy, kLevel2WonLegacy, kLevel3WonLegacy}) {
    settings.achivment[won] = true;
  }
  return settings;
}

Handset::Handset(const std::optional<Settings>& settings, std::uint64_t seed, Parts parts)
    : platform_{parts.files ? *parts.files : files,
                preferences,
                parts.audio ? *parts.audio : audio,
                physics_,
                log,
                parts.rooms ? *parts.rooms : own_network_.AddClient()},
      seed_(seed) {
  // The settings must be in the files before Restart, because the new device is handed only the
  // platform and a seed.
  if (settings) SettingsFile(platform_.files, log).SaveMenu(*settings);
  Restart();
}

void Handset::Restart() {
  // The old device goes before the new one is built, so that two never run on the same platform;
  // the assignment alone would build first. Each start also uses up a seed: from 7, the first
  // device gets 7 and the next one 8.
  device_.reset();
  device_ = std::make_unique<Device>(platform_, seed_++);
}

void Handset::Wait(float real_seconds) {
  const auto ticks = static_cast<int>(real_seconds * Clock::kTicksPerSecond);
  for (int tick = 0; tick < ticks; ++tick) Tick();
}

bool Handset::OpenLocal(PlayMode mode) {
  // If this tap fails there is no page to wait for, and the button of the mode is tried at once.
  if (menu().Title.LocalGame.Tap()) Wait(kPageTransitionRealSeconds);
  ButtonOf(menu().LocalEnter, mode).Tap();
  Tick();
  return device_->game() != nullptr;
}

void Handset::SetUpAndStart(const std::vector<bool>& computers) {
  SetupMenu& setup = scene().StartMenu;
  for (int entry = 1; entry <= std::ssize(computers); ++entry) {
    // The first entry needs no tap on EnterButton, each later one does. For {false, true, true} it
    // is tapped twice, and the toggles of entries 2 and 3 once each.
    if (entry > 1) setup.EnterButton.Tap();
    if (computers[entry - 1]) setup.Entry[entry].AIToggle.Tap();
  }
  if (!setup.StartButton.Tap()) throw Violation("the game cannot be started");
}

bool Handset::AwaitsTap() {
  return device_->game() && state().play.started && !scene().ButtonCover.shown() &&
         !scene().GlobalCover.shown();
}

void Handset::Settle() {
  // A scene change that has been asked for takes one tick.
  Tick();
  // The loop also ends when the game is gone or the end menu is up, so a return does not prove
  // that a human is to move.
  for (int ticks = 0; device_->game() && !AwaitsTap() && !scene().EndMenu.shown(); ++ticks) {
    if (ticks == kSettleLimitTicks) throw Stall("no human is asked to move");
    Tick();
  }
}

bool Handset::TapOperation(const Operation& operation) {
  if (operation.type == OperationType::kPlayerSurrender) return SurrenderThroughMenu();
  AmountControl* amount = game().operations().AmountOf(operation.type);
  // The bar is set first, since the tap below makes the move. A bar out of reach is left as it is.
  if (amount && amount->bar().InReach()) amount->MoveTo(operation.int1);
  Button* control = game().operations().ControlOf(operation);
  return control && control->Tap();
}

bool Handset::SurrenderThroughMenu() {
  GameMenu& game_menu = scene().Menu;
  if (!game_menu.shown()) scene().MainMenuButton.Tap();
  if (game_menu.SurrenderButton.Tap() && game_menu.SurrenderQuestion.Yes.Tap()) return true;
  // Reached when the surrender button or its Yes could not be tapped; Resume then leaves the menu
  // again.
  game_menu.Resume.Tap();
  return false;
}

void Handset::Audit() {
  if (!device_->game() || !state().play.started) return;
  if (const auto broken = BrokenInvariant(state())) throw Violation(std::string(*broken));
  for (const Seat seat : kSeats) {
    if (!IsPlaying(state(), seat)) continue;
    if (audits_accounts && !AccountsAddUp(state(), seat)) {
      throw Violation("the accounts disagree with the holdings");
    }
    if (!MoneyCoverIsRight(state(), scene(), seat)) throw Violation("a money cover is left up");
  }
  if (scene().Turn.shown() && scene().End.shown()) throw Violation("both throw and End are shown");
}

}  // namespace corvanta
