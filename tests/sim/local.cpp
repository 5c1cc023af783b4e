#include <cmath>
#include <iostream>
#include <set>
#include <utility>

#include "sim/commands.h"
#include "sim/tally.h"
#include "support/narrator.h"
#include "support/random_tapper.h"
#include "support/referee.h"

namespace corvanta {
namespace {

constexpr std::array kLocalModes{
    PlayMode::kLocalFreeGame,  PlayMode::kLocalFreeGame,  PlayMode::kLocalFreeGame,
    PlayMode::kLocalTeamGame,  PlayMode::kLocalTeamGame,  PlayMode::kCampaignLevel1,
    PlayMode::kCampaignLevel2, PlayMode::kCampaignLevel3, PlayMode::kCampaignLevel4};

/// On average, between two reloads and between two manual saves.
constexpr int kTicksBetweenReloads = 12000;

Settings DrawSettings(Random& random, bool with_tooltips) {
  Settings settings = RegularsSettings();
  settings.speed = std::lerp(Settings::kMinSpeed, Settings::kMaxSpeed, random.Value());
  settings.achivment[kTurboOn] = random.Range(0, 2) == 0;
  settings.view = static_cast<CameraView>(random.Range(0, 3));
  settings.language = random.Range(0, 2) == 0 ? Language::kRu : Language::kEn;
  settings.nh = !with_tooltips;
  return settings;
}

/// A load raises the campaign counter, and the menu's tooltip switch may have been turned since.
SavedGame Comparable(SavedGame game) {
  game.match.Campaign = 0;
  game.match.h = {};
  return game;
}

/// One game on one device, drawn from a seed: its mode, seats, speed and movement.
class LocalGame {
 public:
  LocalGame(const SimOptions& options, std::uint64_t seed, Tally& tally, std::set<AiProcess>& steps)
      : options_(options),
        humans_(options.players == "random"),
        tally_(tally),
        steps_(steps),
        random_(~seed),
        tapper_(seed),
        handset_(DrawSettings(random_, humans_), seed) {}

  /// Says whether the game finished.
  bool Play() {
    Start();
    for (int turns = 0; !handset_.scene().EndMenu.shown();) {
      if (humans_ && tapper_.MaybeAct(handset_)) Observe();
      handset_.Tick();
      ++tally_.ticks;
      if (Observe()) {
        ++tally_.turns;
        if (++turns == kTurnCap) return false;
      }
      if (options_.reload && !handset_.state().play.over) MaybeReload();
    }
    return true;
  }

 private:
  void Start() {
    const PlayMode mode = kLocalModes[random_.Range(0, kLocalModes.size())];
    std::vector<bool> computers;
    if (CampaignLevel(mode) == 0) {
      computers.resize(random_.Range(IsTeamMode(mode) ? 3 : 2, kMaxSeats + 1), true);
      for (auto&& computer : computers) computer = !humans_ || random_.Range(0, 2) == 0;
      if (humans_) computers.front() = false;
    }
    if (!handset_.OpenLocal(mode)) throw Violation("the mode cannot be chosen");
    handset_.SetUpAndStart(computers);
    // The campaign always seats a human.
    for (const Seat seat : kSeats) {
      const GameState& state = handset_.state();
      if (!humans_ && state.chips.active[seat] && !state.match.ai[seat]) {
        handset_.game().computer().TakeOver(seat);
      }
    }
    Attach();
  }

  /// To a board scene that has just opened.
  void Attach() {
    referee_.emplace(handset_);
    referee_->Watch();
    if (options_.log) narrator_.emplace(handset_.game(), std::cout);
    handset_.game().computer().OnStep([this](AiProcess step) { steps_.insert(step); });
  }

  /// Says whether a turn has just begun.
  bool Observe() {
    if (narrator_) narrator_->Watch();
    const bool new_turn = referee_->Watch();
    if (options_.reload) NoteSaves(new_turn);
    return new_turn;
  }

  /// Keeps track of what each file should give back.
  void NoteSaves(bool new_turn) {
    const int counter = handset_.state().match.Campaign;
    const bool can_save = handset_.scene().Menu.SaveButton.shown();
    if (new_turn && (counter == 0 || CampaignSavesLeft(counter) > 0)) automatic_ = handset_.state();
    if (std::exchange(could_save_, can_save) && !can_save) manual_ = automatic_;
  }

  /// Each save is loaded once. Once a campaign level's saves run out, both files keep the turn of
  /// its last save, and a game sent back there again and again would never end.
  void MaybeReload() {
    const int roll = random_.Range(0, 2 * kTicksBetweenReloads);
    if (roll == 0 && automatic_) {
      handset_.Restart();
      handset_.OpenLocal(PlayMode::kContinueAutosave);
      ExpectLoaded(*std::exchange(automatic_, std::nullopt));
    } else if (roll == 1 && manual_ && TapInMenu(handset_.scene().Menu.LoadButton)) {
      handset_.Tick();
      ExpectLoaded(*std::exchange(manual_, std::nullopt));
    } else if (roll == 2 || roll == 3) {
      TapInMenu(handset_.scene().Menu.SaveButton);
      Observe();
    }
  }

  /// The menu does not open during a surrender.
  bool TapInMenu(Button& button) {
    const GameMenu& menu = handset_.scene().Menu;
    while (menu.shown()) handset_.device().Back();
    handset_.device().Back();
    const bool reached = button.Tap();
    if (menu.shown()) handset_.device().Back();
    return reached;
  }

  void ExpectLoaded(const SavedGame& saved) {
    if (!handset_.device().game()) throw Violation("a saved game is refused");
    if (Comparable(handset_.state()) != Comparable(saved)) {
      throw Violation("a load does not give back what was saved");
    }
    could_save_ = false;
    Attach();
  }

  const SimOptions& options_;
  bool humans_;
  Tally& tally_;
  std::set<AiProcess>& steps_;
  Random random_;
  RandomTapper tapper_;
  Handset handset_;
  std::optional<Referee> referee_;
  std::optional<Narrator> narrator_;
  std::optional<SavedGame> automatic_;
  std::optional<SavedGame> manual_;
  bool could_save_ = false;
};

}  // namespace

int RunLocal(const SimOptions& options) {
  Tally tally;
  std::set<AiProcess> steps;
  tally.PlayAll(options,
                [&](std::uint64_t seed) { return LocalGame(options, seed, tally, steps).Play(); });
  std::string codes;
  for (const AiProcess step : steps) {
    codes += (codes.empty() ? "" : ",") + std::to_string(static_cast<int>(step));
  }
  tally.Print(R"(,"computer_steps":[)" + codes + "]");
  return tally.clean() ? 0 : kExitFailure;
}

}  // namespace corvanta
