/*
 * Builds the list of entries in the set-up menu, turns them into seats, and opens a new or a saved
 * game. The menu widgets themselves hold the choices: an entry's tint is its colour, its number
 * the team, its toggle the computer flag, and StartGame copies them into the state. Entries are
 * added and removed only at the end, so num_ is both their count and the index of the one being
 * edited. New and saved games meet in OpenGame.
 */
#include "core/start_manager.h"

#include <numeric>
#include <utility>

#include "core/managers.h"
#include "model/rules.h"
#include "ui/board_style.h"

namespace corvanta {
namespace {

/// How slowly the camera glides to the player of a saved game.
constexpr int kContinueDistanceClass = 10;

/// In the last two campaign levels the human plays alone.
bool PlaysAlone(PlayMode mode) { return CampaignLevel(mode) >= 3; }

// Team 0 means no teams. Otherwise entries 1 and 2 form team 1 and the rest team 2, but when the
// human plays alone entry 2 is already an opponent.
int TeamOfEntry(PlayMode mode, int entry) {
  if (!IsTeamMode(mode)) return 0;
  return entry <= (PlaysAlone(mode) ? 1 : 2) ? 1 : 2;
}

bool IsBlank(std::string_view name) { return name.find_first_not_of(' ') == name.npos; }

// Checks the default of both languages, so that a name stored under one language still counts as
// generic under the other.
bool IsGenericName(std::string_view name) {
  return IsBlank(name) || name == TextsOf(Language::kRu).defaultName ||
         name == TextsOf(Language::kEn).defaultName;
}

}  // namespace

StartManager::StartManager(const Stage& stage, Managers& managers)
    : CoreComponent(stage, managers) {
  SetupMenu& menu = scene_.StartMenu;
  for (SetupEntry& entry : menu.Entry) BindEntry(entry);
  for (int color = 1; color <= kMaxSeats; ++color) {
    menu.colorButton[color].SetTint(color);
    menu.colorButton[color].OnTap([this, color] {
      audio_.Play(Sound::kClick);
      ChangeColor(color);
    });
  }
  menu.EnterButton.OnTap([this] {
    audio_.Play(Sound::kMachine);
    AddPlayer();
    if (num_ == 2) managers_.Help.toHelp(Tip::kSecondEntry);
  });
  menu.DeleteButton.OnTap([this] { DeletePlayer(); });
  menu.StartButton.OnTap([this] {
    audio_.Play(Sound::kConfirm);
    SaveNames();
    StartGame(DrawSeatOrder(num_));
  });
}

void StartManager::BindEntry(SetupEntry& entry) {
  entry.AIToggle.OnTap([this, &entry] {
    audio_.Play(Sound::kToggle);
    entry.AIToggle.SetOn(!entry.AIToggle.on());
  });
  entry.Input.OnEdit([this, &entry, length = std::size_t{0}]() mutable {
    // The lambda keeps the previous length between edits, hence mutable. Only a shorter text
    // sounds like erasing; replacing a character with another of equal length sounds like writing.
    const std::size_t before = std::exchange(length, entry.Input.text().size());
    audio_.Play(length < before ? Sound::kErase : Sound::kPen);
  });
}

// Order matters: ShowChoices, reached through AddPlayer, reads coop, and AddPlayer copies the
// default names that LoadNames prepares. It relies on num_ still being 0, so that the entry added
// is the first.
void StartManager::StartMode() {
  const PlayMode mode = state_.play.mode;
  const int level = CampaignLevel(mode);
  state_.match.coop = IsTeamMode(mode);
  state_.decks.chance = ShuffledDeck(random_);
  state_.decks.shtraf = ShuffledDeck(random_);
  scene_.StartMenu.TeamText.SetShown(state_.match.coop && level == 0);
  scene_.StartMenu.Show();
  LoadNames();
  AddPlayer();
  if (level != 0) {
    StartCampaign(level);
  } else if (!state_.play.online) {
    ChangeStyle(scene_, ChosenStyle(settings_));
  }
}

void StartManager::StartCampaign(int level) {
  constexpr std::array kComputersByLevel{0, 3, 4, 2, 3};
  const std::array names{texts_.ally, texts_.enemy, texts_.rival, texts_.opponent};
  // A lone human has no ally, so the first name and one colour are passed over. On level 3 the two
  // computers are entries 2 and 3, with colours 3 and 4 and the names enemy and rival; on level 1
  // entry 2 is the ally with colour 2.
  const int skipped = PlaysAlone(state_.play.mode) ? 1 : 0;
  for (int computer = 0; computer < kComputersByLevel[level]; ++computer) {
    // The entry must be added first, as the three calls after it act on the last one.
    AddPlayer();
    ChangeColor(num_ + skipped);
    SetName(names[computer + skipped]);
    SetComputer();
  }
  state_.match.Campaign = CampaignCounterAtStart(level);
  ChangeStyle(scene_, CampaignStyle(level));
}

void StartManager::AddPlayer() {
  assert(num_ < kMaxSeats);
  ++num_;
  SetupEntry& entry = last_entry();
  const bool is_free = !state_.play.online && CampaignLevel(state_.play.mode) == 0;
  entry.AIToggle.SetInteractable(is_free);
  entry.SetNumber(TeamOfEntry(state_.play.mode, num_));
  entry.defaultName.SetText(default_names_[num_]);
  entry.Show();
  // The search ends within range: at most four earlier entries hold a colour, so one of the five
  // is free.
  int color = 1;
  while (IsTaken(color)) ++color;
  ChangeColor(color);
}

void StartManager::DeletePlayer() {
  audio_.Play(Sound::kMinus);
  last_entry().Hide();
  // Only the last entry can go, which keeps the entries numbered from 1 without gaps. ShowChoices
  // then follows the new last entry.
  --num_;
  ShowChoices();
}

void StartManager::ChangeColor(int color) {
  last_entry().SetTint(color);
  ShowChoices();
}

void StartManager::SetName(std::string_view name) {
  // The name goes into the default, which NameOf uses while the input is blank. Locking the input
  // keeps it that way, and SaveNames, which takes only typed text, leaves it out.
  last_entry().defaultName.SetText(name);
  last_entry().Input.SetInteractable(false);
}

void StartManager::SetComputer() { last_entry().AIToggle.SetOn(true); }

/// By an entry before the last.
bool StartManager::IsTaken(int color) const {
  for (int entry = 1; entry < num_; ++entry) {
    if (scene_.StartMenu.Entry[entry].tint() == color) return true;
  }
  return false;
}

void StartManager::ShowChoices() {
  if (state_.play.online) return;
  SetupMenu& menu = scene_.StartMenu;
  const bool is_free = CampaignLevel(state_.play.mode) == 0;
  for (int color = 1; color <= kMaxSeats; ++color) {
    // IsTaken skips the last entry, so its own colour stays on show and is the one marked as on.
    // In the campaign all the colours are hidden.
    menu.colorButton[color].SetShown(is_free && !IsTaken(color));
    menu.colorButton[color].SetOn(color == last_entry().tint());
  }
  menu.EnterButton.SetShown(is_free && num_ < kMaxSeats);
  menu.DeleteButton.SetShown(is_free && num_ > 1);
  // A team game needs a third entry, because the first two may be on the same side.
  menu.StartButton.SetShown(num_ >= (state_.match.coop ? 3 : 2));
}

void StartManager::LoadNames() {
  // With nothing stored, the names already held are kept.
  if (!state_.play.online) default_names_ = managers_.Data->LoadName().value_or(default_names_);
  for (const int entry : kSeats) {
    // Blank names and defaults of either language become the default of the current one.
    if (IsGenericName(default_names_[entry])) default_names_[entry] = texts_.defaultName;
  }
}

/// A typed name is the entry's default from now on. Those of the campaign's computers are not.
void StartManager::SaveNames() {
  for (const int entry : kSeats) {
    const std::string& typed = scene_.StartMenu.Entry[entry].Input.text();
    if (!IsBlank(typed)) default_names_[entry] = typed;
  }
  managers_.Data->SaveName(default_names_);
}

std::string StartManager::NameOf(const SetupEntry& entry, Seat seat) const {
  const std::string& name =
      IsBlank(entry.Input.text()) ? entry.defaultName.text() : entry.Input.text();
  // A generic name is numbered by seat, not by entry: if entry 1 draws seat 3, the player is
  // number 3.
  return IsGenericName(name) ? texts_.Player + std::to_string(seat) : name;
}

StartManager::SeatOrder StartManager::DrawSeatOrder(int entries) {
  SeatOrder order{};
  std::iota(order.begin(), order.end(), 0);
  for (Seat seat = 1; seat <= entries; ++seat) {
    // A Fisher-Yates shuffle: each seat swaps with itself or a later one. With three entries, seat
    // 1 draws from 1 to 3, seat 2 from 2 to 3, and seat 3 keeps what is left. Index 0 and the
    // seats beyond the entries are untouched.
    std::swap(order[seat], order[random_.Range(seat, entries + 1)]);
  }
  return order;
}

void StartManager::StartGame(const SeatOrder& order) {
  // Online only the master device marks seats as computers, so the others do not play them too.
  const bool plays_computers = !state_.play.online || state_.play.isMaster;
  for (const Seat seat : kSeats) {
    if (seat > num_) {
      // Seats without an entry still get a name, but are not made active.
      state_.players.PlayerName[seat] = texts_.Player + std::to_string(seat);
      continue;
    }
    const SetupEntry& entry = scene_.StartMenu.Entry[order[seat]];
    state_.players.PlayerName[seat] = NameOf(entry, seat);
    state_.players.color[seat] = entry.tint();
    state_.players.team[seat] = entry.number();
    state_.match.ai[seat] = entry.AIToggle.on() && plays_computers;
    state_.chips.active[seat] = true;
  }
  // WaitSurrender counts down from this number to place those who leave, so it must match the
  // seats made active above.
  state_.chips.activePlayers = num_;
  scene_.StartMenu.Hide();
  OpenGame();
}

void StartManager::ContinueGame() {
  int& counter = state_.match.Campaign;
  // A counter of 0 means that the saved game is not a campaign one.
  if (counter == 0) {
    ChangeStyle(scene_, ChosenStyle(settings_));
  } else {
    ChangeStyle(scene_, CampaignStyle(LevelOfCampaignCounter(counter)));
    // The file was written before its own save was counted.
    if (CampaignSavesLeft(counter) > 0) ++counter;
  }
  // No throw led to this turn, so the target Field and the distance are filled in by hand. Both
  // must be set before OpenGame moves the camera.
  state_.chips.endTurn = CurrentField(state_);
  state_.turn.result = kContinueDistanceClass;
  OpenGame();
}

void StartManager::OpenGame() {
  state_.play.started = true;
  scene_.GameInterface.Show();
  scene_.Menu.LoadButton.SetShown(!state_.play.online);
  managers_.Moving.PlaceChips();
  managers_.Inter.Redraw();
  managers_.Camera.SetView(settings_.view);
  managers_.Inter.ShowCurrentPlayer();
  // Comes last, so that the turn starts on a board with its chips, panels and camera already in
  // place.
  managers_.Controller.TurnOn();
}

}  // namespace corvanta
