/*
 * Takes a player from typed names and toggles through a connection into a room, and opens the
 * board once the game's scene is announced. Connect records the request, and the room client's
 * events carry it on: OnConnected joins or creates, OnFailed draws another rating room or gives
 * the reason, and OnJoinedRoom fills the page. Arrivals, departures and new tokens end in
 * ShowRoom, which derives the page from the room anew. LeaveRoom is the shared way back from
 * failure, cancelling and a lost room.
 */
#include "online/launcher.h"

#include <algorithm>
#include <utility>

#include "online/hashtable_data.h"
#include "online/match_rules.h"

namespace corvanta {
namespace {

constexpr char kBoardScene[] = "game";
constexpr char kToken[] = "LobbyToken";
/// All who look for a rating match must reach the same server.
constexpr char kRatingRoutingKey[] = "rating";
constexpr int kRatingRoomNames = 5000;
/// If so many names in a row are taken, the server is as good as full.
constexpr int kMaxNamesDrawn = 20;
/// Typing that stops for so long has ended, for the while.
constexpr float kTypingPauseSeconds = 1;

constexpr int kOwnColumn = 1;
constexpr int kOpponentsColumn = 2;

// The text comes from another device. Up to two digits or exactly 100 will do: "7" and "42" pass,
// "101" and "-1" do not.
bool IsPercent(std::string_view text) {
  return text == "100" || (text.size() <= 2 && text.find_first_not_of("0123456789") == text.npos);
}

}  // namespace

Launcher::Launcher(const MenuStage& stage, FirstScreenManager& first_screen, RoomClient& rooms,
                   Preferences& preferences, Random& random, OpenBoard open_board)
    : page_(stage.scene.LobbyEnter),
      audio_(stage.audio),
      clock_(stage.clock),
      log_(stage.log),
      first_screen_(first_screen),
      rooms_(rooms),
      preferences_(preferences),
      random_(random),
      open_board_(std::move(open_board)) {
  Remember(controls_.PlayerName, "PlayerName");
  Remember(controls_.Rating.PlayerNick, "PlayerNick");
  Remember(controls_.MatchName, "RoomName");

  // The lambda refers to the toggle itself, not to the loop variable, so the reference outlives
  // the loop.
  for (Toggle& type : controls_.MatchType) {
    Bind(type, Sound::kToggle, [this, &type] { ChangeMatchType(PlayMode{type.number()}); });
  }
  for (Toggle& size : controls_.count) {
    Bind(size, Sound::kToggle, [this, &size] { ChangePlayersCount(size.number()); });
  }
  Bind(controls_.ConnectMatch, Sound::kClick, [this] { Connect(Request::kJoin); });
  Bind(controls_.CreateMatch, Sound::kClick, [this] { Connect(Request::kCreate); });
  Bind(controls_.Rating.RatingButton, Sound::kClick, [this] { Connect(Request::kRating); });
  Bind(page_.StartButton, Sound::kConfirm, [this] { StartGame(); });
  Bind(page_.Back, Sound::kClick, [this] { Back(); });

  calls_.Add("StatisticToMaster", RemoteCalls::From::kAnyone, this, &Launcher::StatisticToMaster);
  calls_.Add("StatisticToClient", RemoteCalls::From::kMaster, this, &Launcher::StatisticToClient);

  ChangeMatchType(mode_);
  rooms_.Listen(*this);
  LeaveRoom();
}

Launcher::~Launcher() {
  rooms_.StopListening(*this);
  StoreNames();
}

void Launcher::Remember(InputField& field, std::string key) {
  field.SetText(PlainName(preferences_.Get(key).value_or("")));
  field.OnEdit([this, &field, key = std::move(key)] {
    unstored_[key] = &field;
    // Each edit starts a timer with its own number. After edits 1, 2 and 3 in quick succession,
    // the first two timers find edits_ at 3 and do nothing; the third stores. All fields share the
    // count, so typing in one also puts off storing another.
    clock_.After(kTypingPauseSeconds, [this, edit = ++edits_] {
      if (edit == edits_) StoreNames();
    });
  });
}

void Launcher::StoreNames() {
  for (const auto& [key, field] : unstored_) preferences_.Set(key, field->text());
  unstored_.clear();
}

void Launcher::Bind(Button& button, Sound sound, std::function<void()> action) {
  button.OnTap([this, sound, action = std::move(action)] {
    audio_.Play(sound);
    action();
  });
}

// Keeps the number of players if the new mode can seat it, or else takes the usual one. With 2
// chosen, a change to kOnlineTeamGame, which needs at least 3, gives 4.
void Launcher::ChangeMatchType(PlayMode mode) {
  mode_ = mode;
  for (Toggle& type : controls_.MatchType) type.SetOn(PlayMode{type.number()} == mode);
  for (Toggle& size : controls_.count) size.SetInteractable(CanSeat(mode, size.number()));
  const int usual = mode == PlayMode::kOnlineTeamGame ? 4 : 2;
  ChangePlayersCount(CanSeat(mode, players_count_) ? players_count_ : usual);
}

void Launcher::ChangePlayersCount(int players) {
  players_count_ = players;
  for (Toggle& size : controls_.count) size.SetOn(size.number() == players);
}

std::string Launcher::MatchName() const { return PlainName(controls_.MatchName.text()); }

void Launcher::Connect(Request request) {
  // OnConnected and OnFailed go by request_, so it must be set before the connection is asked for.
  request_ = request;
  names_drawn_ = 0;
  StoreNames();
  controls_.Hide();
  page_.progressLabel.Show();
  page_.Connecting.SetText(texts().connect);
  if (request == Request::kRating) {
    rooms_.Connect(kRatingRoutingKey, PlainName(controls_.Rating.PlayerNick.text()));
  } else {
    rooms_.Connect(MatchName(), PlainName(controls_.PlayerName.text()));
  }
}

void Launcher::OnConnected() {
  switch (request_) {
    case Request::kJoin:
      return rooms_.JoinRoom(MatchName());
    case Request::kCreate:
      return rooms_.CreateRoom(MatchName(),
                               {.max_players = players_count_, .properties = EmptyChannel()});
    case Request::kRating:
      return rooms_.JoinRandomRoom();
  }
}

void Launcher::OnFailed(RoomFailure failure) {
  switch (failure) {
    case RoomFailure::kUnreachable:
      return LeaveRoom(texts().unreachable);
    case RoomFailure::kServerFull:
      return LeaveRoom(texts().server);
    case RoomFailure::kNotFound:
    case RoomFailure::kRoomFull:
      return LeaveRoom(texts().lost);
    case RoomFailure::kNameTaken:
      return request_ == Request::kRating ? CreateRatingRoom() : LeaveRoom(texts().busy);
    case RoomFailure::kNoRandomRoom:
      return CreateRatingRoom();
  }
}

void Launcher::CreateRatingRoom() {
  // Connect sets the count to 0, so calls 1 to 20 each try a name and call 21 gives up.
  if (++names_drawn_ > kMaxNamesDrawn) return LeaveRoom(texts().server);
  RoomOptions options{.max_players = 2, .visible = true, .properties = EmptyChannel()};
  options.properties[kWinnerKey] = kNobody;
  options.properties[kEchoKey] = 0;
  rooms_.CreateRoom("Match " + std::to_string(random_.Range(0, kRatingRoomNames)), options);
}

void Launcher::OnJoinedRoom() {
  // A place that a leaver has freed belongs to the computer.
  if (!rooms_.room()->scene.empty()) return LeaveRoom(texts().lost);
  page_.progressLabel.Hide();
  page_.Connecting.SetText("");
  rooms_.CreateToken(kToken);
  ShowRoom();
  if (request_ != Request::kRating) return;

  const Settings& own = first_screen_.settings();
  ShowStatistics(kOwnColumn, own.rating, own.turns, own.capital,
                 std::to_string(first_screen_.AchievementPercent()));
  // The founder is still alone here and sends nothing. The second to arrive finds the room full
  // and begins the exchange.
  if (rooms_.room()->full()) SendStatistics("StatisticToMaster");
}

void Launcher::OnPlayerLeft(const RoomPlayer&) {
  // StatisticToClient accepts the next opponent only if this column's Rank is empty.
  ClearStatistics(kOpponentsColumn);
  ShowRoom();
}

void Launcher::OnLeftRoom(LeaveReason reason) {
  if (reason != LeaveReason::kDisconnected) LeaveRoom(texts().connectionLost);
}

void Launcher::StartGame() {
  // Any state but kNo makes ShowRoom hide the start button, so the scene is not asked for twice.
  // The board itself opens in OnLoadScene.
  loading_ = Loading::kAsked;
  ShowRoom();
  rooms_.LoadScene(kBoardScene);
}

void Launcher::OnLoadScene(std::string_view scene) {
  if (scene != kBoardScene) {
    log_.Write("The master has loaded an unknown scene");
    rooms_.Listen(*this);
    return LeaveRoom(texts().connectionLost);
  }
  loading_ = Loading::kAnnounced;
  // A rating search leaves mode_ as the toggles have it, so request_ must decide first. For other
  // rooms the mode must fit: kOnlineTeamGame in a room for 2 falls back to kOnlineGame.
  if (request_ == Request::kRating) return open_board_(PlayMode::kRatingMatch);
  // Who has inherited the room from its founder may have picked a match that does not fit it.
  open_board_(CanSeat(mode_, rooms_.room()->max_players) ? mode_ : PlayMode::kOnlineGame);
}

void Launcher::Back() {
  if (loading_ == Loading::kAnnounced) return;
  if (controls_.shown()) first_screen_.ReturnToTitle();
  LeaveRoom();
}

void Launcher::LeaveRoom(std::string_view reason) {
  // Comes first so that ShowRoom, at the end, finds no room. The columns are emptied too, or the
  // next opponent would pass for one already known.
  rooms_.Disconnect();
  loading_ = Loading::kNo;
  page_.progressLabel.Hide();
  page_.Connecting.SetText(reason);
  if (!reason.empty()) audio_.Play(Sound::kAlert);
  controls_.Show();
  ClearStatistics(kOwnColumn);
  ClearStatistics(kOpponentsColumn);
  ShowRoom();
}

void Launcher::ShowRoom() {
  const Room* room = rooms_.room();
  page_.Room.SetShown(room != nullptr);
  page_.StatisticList.SetShown(room && request_ == Request::kRating);
  page_.waitLabel.SetShown(room && !room->full());
  // The room may be null, and is looked into only past is_master(): this counts on a master being
  // in a room.
  const bool may_start = rooms_.is_master() && room->full() && loading_ == Loading::kNo;
  if (may_start && !page_.StartButton.shown()) audio_.Play(Sound::kConnect);
  page_.StartButton.SetShown(may_start);

  // Counts the slots filled, which start at 1. A player without a token is passed over: of three
  // players with one still lacking it, slots 1 and 2 are shown and the rest hidden.
  int shown = 0;
  if (room) {
    page_.Room.SetNumber(std::min(room->max_players, kMaxSeats));
    for (const RoomPlayer& player : room->players) {
      const bool has_token = std::ranges::count(room->tokens, player.actor, &RoomToken::owner) > 0;
      if (!has_token || shown == kMaxSeats) continue;
      const std::string name = PlainName(player.nickname);
      page_.PlayerSlot[++shown].SetText(name.empty() ? texts().defaultName : name);
    }
  }
  for (const int slot : kSeats) page_.PlayerSlot[slot].SetShown(slot <= shown);
}

void Launcher::SendStatistics(std::string call) {
  const Settings& own = first_screen_.settings();
  const std::string percent = std::to_string(first_screen_.AchievementPercent());
  rooms_.Call(CallTarget::kOthers,
              {std::move(call), {own.rating, own.turns, own.capital, percent}});
}

/// Answered only once for each opponent, or he could have this device flood the server.
bool Launcher::StatisticToMaster(RoomSender sender, int rating, int turns, int capital,
                                 const std::string& percent) {
  if (!StatisticToClient(sender, rating, turns, capital, percent)) return false;
  // StatisticToClient sends nothing back, so the exchange ends after one message each way.
  SendStatistics("StatisticToClient");
  return true;
}

bool Launcher::StatisticToClient(RoomSender, int rating, int turns, int capital,
                                 const std::string& percent) {
  // Rank marks a known opponent because ShowStatistics may leave the other three labels blank.
  // This counts on RankName giving some text for the rating.
  const bool known = !page_.StatisticList.Column[kOpponentsColumn].Rank.text().empty();
  if (request_ != Request::kRating || known || !IsPercent(percent)) return false;
  ShowStatistics(kOpponentsColumn, rating, turns, capital, percent);
  return true;
}

void Launcher::ShowStatistics(int column, int rating, int turns, int capital,
                              std::string_view percent) {
  const auto record = [](int value) { return value > 0 ? std::to_string(value) : ""; };
  Statistics& statistics = page_.StatisticList.Column[column];
  statistics.Rank.SetText(first_screen_.RankName(rating));
  statistics.Turn.SetText(record(turns));
  statistics.Capital.SetText(record(capital));
  statistics.Percent.SetText(percent == "0" ? "" : percent);
}

void Launcher::ClearStatistics(int column) {
  Statistics& statistics = page_.StatisticList.Column[column];
  for (Label* label :
       {&statistics.Rank, &statistics.Turn, &statistics.Capital, &statistics.Percent}) {
    label->SetText("");
  }
}

}  // namespace corvanta
