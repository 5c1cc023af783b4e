/*
 * Leads several devices through the lobby into one match and runs their clocks together. Add boots
 * a device and fills in its names, Meet brings them into a room, LoadBoard taps Start and
 * AwaitStart waits for play to begin; each step works on the page that the one before has left.
 * The waits after Add go through RunUntil, which ticks the network and every device and throws a
 * Stall when the time is up.
 */
#include "support/party.h"

#include <algorithm>

namespace corvanta {
namespace {

constexpr std::array kNames{"Ann", "Bob", "Cid", "Dan", "Eve", "Fay"};

void MustTap(Button& button) {
  if (!button.Tap()) throw Violation(button.Path() + " is out of reach");
}

}  // namespace

// Meet takes the size of the match from size(), so all the humans are added before it is called.
Party::Party(PlayMode mode, int humans, std::uint64_t seed) : Party(seed) {
  while (size() < humans) Add();
  Meet(mode).LoadBoard().AwaitStart();
}

Table& Party::Add(const Settings& settings) {
  // There are six names, and at() throws for a seventh device.
  const char* name = kNames.at(size());
  // Parties with different seeds share none between their devices: seed 1 gives 6 to 11, and seed
  // 2 starts at 12.
  const std::uint64_t seed = seed_ * kNames.size() + size();
  // The deque keeps this reference valid when more devices are added.
  Table& handset =
      handsets_.emplace_back(settings, seed, Handset::Parts{.rooms = &network.AddClient()});
  MustTap(handset.menu().Title.MultiGame);
  while (!handset.menu().LobbyEnter.shown()) handset.Tick();
  LobbyControls& controls = handset.menu().LobbyEnter.controlPanel;
  // Unlike the taps through MustTap, this one may fail without stopping the test.
  controls.Rating.RatingCover.CoverButton.Tap();
  controls.Rating.PlayerNick.Type(name);
  controls.PlayerName.Type(name);
  controls.MatchName.Type(kMatchName);
  return handset;
}

Party& Party::Meet(PlayMode mode) {
  for (Handset& handset : handsets_) {
    if (&handset == &handsets_.front() || mode == PlayMode::kRatingMatch) {
      CreateMatch(handset, mode, size());
    } else {
      MustTap(handset.menu().LobbyEnter.controlPanel.ConnectMatch);
    }
    // The next device waits until this one shows its first slot, which keeps the joining in the
    // order of adding.
    RunUntil([&] { return handset.menu().LobbyEnter.PlayerSlot[1].shown(); });
  }
  return RunUntil([&] { return network.quiet(); });
}

Party& Party::LoadBoard() {
  MustTap(handsets_.front().menu().LobbyEnter.StartButton);
  return RunUntil([&] {
    return std::ranges::all_of(handsets_, [](Handset& each) { return each.device().game(); });
  });
}

Party& Party::AwaitStart() {
  return RunUntil([&] {
    return std::ranges::all_of(handsets_, [](Handset& each) {
      // A device without a game does not hold up the others.
      return !each.device().game() || each.state().play.started;
    });
  });
}

void Party::Tick() {
  // The network moves first, so that a text due now can be polled by the devices in the same tick.
  network.Tick();
  for (Handset& handset : handsets_) handset.Tick();
}

Party& Party::Wait(float real_seconds) {
  const auto ticks = static_cast<int>(real_seconds * Clock::kTicksPerSecond);
  for (int tick = 0; tick < ticks; ++tick) Tick();
  return *this;
}

Party& Party::RunUntil(const std::function<bool()>& done, float real_seconds) {
  // The condition is asked before the first tick, so one that already holds costs no time. A limit
  // of one second at 60 ticks allows 60 ticks and asks 61 times.
  for (auto ticks = static_cast<int>(real_seconds * Clock::kTicksPerSecond); !done(); Tick()) {
    if (--ticks < 0) throw Stall("what the party waits for does not happen");
  }
  return *this;
}

Table& Party::At(Seat seat) {
  for (Table& handset : handsets_) {
    if (handset.device().game() && handset.state().play.myNum == seat) return handset;
  }
  throw Violation("no human has that seat");
}

void CreateMatch(Handset& handset, PlayMode mode, int humans) {
  LobbyControls& controls = handset.menu().LobbyEnter.controlPanel;
  if (mode == PlayMode::kRatingMatch) return MustTap(controls.Rating.RatingButton);
  for (Toggle& type : controls.MatchType) {
    if (PlayMode{type.number()} == mode) MustTap(type);
  }
  // The buttons begin at two players, so four humans tap count[2]; `humans` must be at least 2.
  MustTap(controls.count[humans - 2]);
  MustTap(controls.CreateMatch);
}

void LeaveBoard(Handset& handset) {
  BoardScene& scene = handset.scene();
  while (scene.Menu.shown()) handset.device().Back();
  MustTap(scene.MainMenuButton);
  MustTap(scene.Menu.Leave);
  handset.Tick();
}

bool IsPlaying(Handset& handset) {
  return handset.device().game() && handset.state().play.started && !handset.state().play.over;
}

/// Each device names the computers in its own language, has its own side's colours in a rating
/// match, and marks only the seats that it plays itself.
SavedGame SharedState(Handset& handset) {
  SavedGame game = handset.state();
  game.players.PlayerName = {};
  game.players.color = {};
  game.match.ai = {};
  return game;
}

}  // namespace corvanta
