/*
 * Moves a phase forward from kLoaded to kStarted, driven by calls that arrive through the room
 * service and by one timer. RandTurn sends SetMode and StartReg, each device answers with
 * AddMaster, and the master passes the registration on as AddOther. The last to register sends
 * Note, which fills the menu and the roster and starts the timer. When that runs out, Update on
 * the master sends the decks, the style and StartGame. The handlers check the phase before they
 * write, so a call at the wrong moment returns false and changes nothing.
 */
#include "online/start_connection.h"

#include <algorithm>
#include <utility>

#include "core/managers.h"
#include "model/cards.h"
#include "ui/board_style.h"

namespace corvanta {
namespace {

// Game seconds, counted by each device's own clock from the moment it hears "Note".
constexpr float kWaitStartSeconds = 10;
/// In a rating match every device shows the other side's human and computer in these colours.
constexpr int kEnemyColor = 5;
constexpr int kEnemyAllyColor = 4;

bool Has(const std::vector<RoomPlayer>& players, int actor) {
  return std::ranges::count(players, actor, &RoomPlayer::actor) > 0;
}

std::optional<DeckOrder> AsDeck(const std::vector<int>& cards) {
  DeckOrder deck{};
  // The deck has a fixed size, so a longer list would be copied past its end.
  if (cards.size() != deck.size()) return std::nullopt;
  std::ranges::copy(cards, deck.begin());
  return IsWholeDeck(deck) ? std::optional(deck) : std::nullopt;
}

std::vector<int> AsList(const DeckOrder& deck) { return {deck.begin(), deck.end()}; }

}  // namespace

// The device must be in a room here. The list of players is copied and never changed, so humans()
// and seats() stay the same when someone leaves. The handlers hold a bare pointer to this object,
// which must outlive the last dispatch.
StartConnection::StartConnection(const MatchStage& match, std::function<void()> on_seated,
                                 std::function<void()> on_started)
    : MatchComponent(match),
      on_seated_(std::move(on_seated)),
      on_started_(std::move(on_started)),
      my_id_(rooms_.room()->me),
      invited_(rooms_.room()->players) {
  match.calls.Add("SetMode", From::kMaster, this, &StartConnection::SetMode);
  match.calls.Add("StartReg", From::kMaster, this, &StartConnection::StartReg);
  match.calls.Add("AddMaster", From::kAnyone, this, &StartConnection::AddMaster);
  match.calls.Add("AddOther", From::kMaster, this, &StartConnection::AddOther);
  match.calls.Add("Note", From::kAnyone, this, &StartConnection::Note);
  match.calls.Add("GetChance", From::kMaster, this, &StartConnection::GetChance);
  match.calls.Add("ChangeStyle", From::kMaster, this, &StartConnection::ChangeStyle);
  match.calls.Add("StartGame", From::kMaster, this, &StartConnection::StartGame);
}

bool StartConnection::RandTurn() {
  if (!CanSeat(state_.play.mode, humans())) return false;
  // A call to all runs this device's own handler before it returns, so the master is already at
  // kModeSet when "StartReg" goes out.
  Announce(CallTarget::kAll, {"SetMode", {static_cast<int>(state_.play.mode)}});
  const StartManager::SeatOrder b = managers_.Start.DrawSeatOrder(seats());
  Announce(CallTarget::kAll, {"StartReg", {b[1], b[2], b[3], b[4], b[5]}});
  return true;
}

/// Every device counts the pause, so that a new master can start the game in the old one's place.
void StartConnection::Update() {
  // "StartGame" also runs here before SendStart returns and sets kStarted, so the next tick does
  // not send it again.
  if (phase_ == Phase::kDue && rooms_.is_master()) SendStart();
}

bool StartConnection::IsInvited(int actor) const { return Has(invited_, actor); }

bool StartConnection::CanGoOn() const {
  const auto present = [this](const RoomPlayer& human) { return rooms_.room()->Find(human.actor); };
  // Before kSeated the game still needs a registration from everyone invited, which one who has
  // left may never send.
  return waiting() && std::ranges::count_if(invited_, present) >= 2;
}

bool StartConnection::SetMode(RoomSender, int mode) {
  if (phase_ != Phase::kLoaded || !CanSeat(PlayMode{mode}, humans())) return false;
  phase_ = Phase::kModeSet;
  state_.play.mode = PlayMode{mode};
  return true;
}

bool StartConnection::StartReg(RoomSender, int b1, int b2, int b3, int b4, int b5) {
  if (phase_ != Phase::kModeSet) return false;
  const std::array drawn{b1, b2, b3, b4, b5};
  // Only the first seats() numbers count: with three seats, b1 to b3 must be a permutation and b4
  // and b5 are ignored. They are stored from index 1, so that a seat number indexes order_
  // directly.
  if (!std::is_permutation(kSeats.begin(), kSeats.begin() + seats(), drawn.begin())) return false;
  phase_ = Phase::kRegistering;
  std::copy_n(drawn.begin(), seats(), order_.begin() + 1);
  const std::string name = std::ranges::find(invited_, my_id_, &RoomPlayer::actor)->nickname;
  rooms_.Call(CallTarget::kMaster, {"AddMaster", {name, my_id_}});
  return true;
}

bool StartConnection::AddMaster(RoomSender sender, const std::string& name, int id) {
  // Comparing the id with the sender's keeps a peer from registering somebody else.
  if (!rooms_.is_master() || id != sender.actor || !Register(name, id)) return false;
  const int join_index = static_cast<int>(registered_.size());
  Announce(CallTarget::kOthers, {"AddOther", {registered_.back().nickname, id, join_index}});
  return true;
}

bool StartConnection::AddOther(RoomSender, const std::string& name, int id, int join_index) {
  // The index must be the next free place, so every device's list grows in the master's order:
  // with one player registered, only index 2 is taken. Entries() relies on that shared order.
  if (join_index != std::ssize(registered_) + 1 || !Register(name, id)) return false;
  if (join_index == humans() && id == my_id_) Announce(CallTarget::kAll, {"Note"});
  return true;
}

bool StartConnection::Register(const std::string& name, int id) {
  if (phase_ != Phase::kRegistering || !IsInvited(id) || Has(registered_, id)) return false;
  registered_.push_back({id, PlainName(name)});
  return true;
}

bool StartConnection::Note(RoomSender) {
  if (phase_ != Phase::kRegistering || registered_.size() != invited_.size()) return false;
  phase_ = Phase::kSeated;
  const std::vector<RoomPlayer> entries = Entries();
  FillSetupMenu(entries);
  for (Seat seat = 1; seat <= seats(); ++seat) {
    // The order maps a seat to a menu entry counted from 1: if order_[2] is 3, seat 2 goes to
    // entries[2]. A computer's actor number 0 marks the seat as unmanned.
    roster_.ID[seat] = entries[order_[seat] - 1].actor;
    state_.play.unmanned[seat] = roster_.ID[seat] == 0;
  }
  state_.play.myNum = roster_.SeatOf(my_id_);
  // The master's clock may run ahead, so "StartGame" can arrive before this step falls due. Taking
  // the larger phase keeps kStarted from falling back to kDue.
  clock_.After(kWaitStartSeconds, [this] { phase_ = std::max(phase_, Phase::kDue); });
  on_seated_();
  return true;
}

std::vector<RoomPlayer> StartConnection::Entries() const {
  if (HasAllies(state_.play.mode)) {
    const auto ally_of = [this](const RoomPlayer& human) {
      return RoomPlayer{.nickname = human.actor == my_id_ ? texts_.ally : texts_.enemy};
    };
    // Each human is followed by his own computer. The names differ from device to device, but the
    // order must not, since the seats are drawn over it.
    return {registered_[0], ally_of(registered_[0]), registered_[1], ally_of(registered_[1])};
  }
  std::vector<RoomPlayer> entries = registered_;
  for (const std::string& name : {texts_.enemy, texts_.rival, texts_.opponent}) {
    if (std::ssize(entries) < seats()) entries.push_back({.nickname = name});
  }
  return entries;
}

void StartConnection::FillSetupMenu(const std::vector<RoomPlayer>& entries) {
  StartManager& menu = managers_.Start;
  menu.StartMode();
  int last_human = 0;
  for (const RoomPlayer& entry : entries) {
    const bool computer = entry.actor == 0;
    if (last_human != 0) menu.AddPlayer();
    if (!computer) last_human = entry.actor;
    if (computer) menu.SetComputer();
    menu.SetName(entry.nickname.empty() ? texts_.defaultName : entry.nickname);
    // A computer belongs to the human before it. With actors 1, 0, 2, 0 and this device as 2, the
    // first two entries are recoloured and the last two keep their colours.
    if (rated() && last_human != my_id_) menu.ChangeColor(computer ? kEnemyAllyColor : kEnemyColor);
  }
}

/// "StartGame" goes last: whoever hears it has the decks, even if the master is cut off just then.
void StartConnection::SendStart() {
  const Decks& decks = state_.decks;
  Announce(CallTarget::kOthers, {"GetChance", {AsList(decks.chance), AsList(decks.shtraf)}});
  // The default style is not sent, because the handler would refuse it.
  if (const BoardStyle style = ChosenStyle(settings_); style != BoardStyle::kDefault) {
    Announce(CallTarget::kAll, {"ChangeStyle", {static_cast<int>(style)}});
  }
  Announce(CallTarget::kAll, {"StartGame", {humans(), invited_.back().actor}});
}

bool StartConnection::GetChance(RoomSender, const std::vector<int>& chance,
                                const std::vector<int>& shtraf) {
  const auto chance_deck = AsDeck(chance);
  const auto shtraf_deck = AsDeck(shtraf);
  // Both decks are checked before either is stored, so a bad second one leaves the first
  // untouched.
  if (!waiting() || !chance_deck || !shtraf_deck) return false;
  state_.decks.chance = *chance_deck;
  state_.decks.shtraf = *shtraf_deck;
  return true;
}

bool StartConnection::ChangeStyle(RoomSender, int number) {
  const BoardStyle style{number};
  if (!waiting() || style <= BoardStyle::kDefault || style > BoardStyle::kDepression) return false;
  corvanta::ChangeStyle(scene_, style);
  return true;
}

bool StartConnection::StartGame(RoomSender, int players, int max_id) {
  // Players are listed in order of entering, so the last has the highest actor number. A device
  // that loaded the board with other players refuses to start.
  if (!waiting() || players != humans() || max_id != invited_.back().actor) return false;
  phase_ = Phase::kStarted;
  state_.play.isMaster = rooms_.is_master();
  managers_.Start.StartGame(order_);
  on_started_();
  return true;
}

void StartConnection::Announce(CallTarget target, RemoteCall call) {
  rooms_.Call(target, std::move(call), Buffered::kYes);
}

}  // namespace corvanta
