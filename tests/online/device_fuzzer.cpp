// Plays the other devices of a room against one real device, through the real service.
//
// Loading a board costs a thousand times what a message does, and the states worth attacking lie
// many moves deep, so one match lasts for many inputs. A finding is repeated by the run's -seed,
// not by its last input alone.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <numeric>

#include "online/hashtable_data.h"
#include "online/match_rules.h"
#include "support/party.h"
#include "support/random_tapper.h"

namespace corvanta {
namespace {

/// The arguments' types: int, float, bool, string, and a list of ints.
constexpr std::array<std::pair<const char*, std::string_view>, 16> kCalls{{
    {"StatisticToMaster", "iiis"},
    {"StatisticToClient", "iiis"},
    {"SetMode", "i"},
    {"StartReg", "iiiii"},
    {"AddMaster", "si"},
    {"AddOther", "sii"},
    {"Note", ""},
    {"SendRating", "ii"},
    {"GetChance", "ll"},
    {"ChangeStyle", "i"},
    {"StartGame", "ii"},
    {"Team", "l"},
    {"Speed", "fb"},
    {"Dialog", "i"},
    {"TimeDefeat", "iis"},
    {"Other", ""},
}};

constexpr std::array kModes{PlayMode::kOnlineGame,       PlayMode::kOnlineVsTwoComputers,
                            PlayMode::kOnlineTeamGame,   PlayMode::kOnlineVsThreeComputers,
                            PlayMode::kOnlineWithAllies, PlayMode::kRatingMatch};

/// In inputs. Until the first, the peers do nothing that is sure to end the match.
constexpr int kGraceAge = 400;
constexpr int kOldAge = 2000;

class Siege {
 public:
  /// The peers run their honest games up to some point of the start, and stand still from then on.
  explicit Siege(std::uint64_t seed) : party_(seed, {.rate_interval{0}}) {
    Random random(seed);
    const PlayMode mode = kModes[random.Range(0, kModes.size())];
    while (party_.size() < (CanSeat(mode, 3) ? 3 : 2)) party_.Add();
    victim_ = &party_[random.Range(0, party_.size())];
    party_.Meet(mode);
    const int stage = random.Range(0, 12);
    if (stage > 0) party_.LoadBoard();
    for (int tick = 1; tick < stage; ++tick) party_.Tick();
    if (stage > 6) party_.AwaitStart();
    if (stage > 8) Endow();
  }

  bool Spent() {
    const bool playing = IsPlaying(*victim_);
    return !victim_->rooms().room() || age_ > (playing ? kOldAge : kGraceAge + 50);
  }

  void Feed(FuzzedDataProvider& input) {
    ++age_;
    input_ = &input;
    while (input.remaining_bytes() > 0) {
      Act();
      Run(1);
    }
    victim_->Audit();
    victim_->log.lines.clear();
    victim_->audio.played.clear();
  }

 private:
  /// Opens the windows that a fresh game has no use for.
  void Endow() {
    for (Seat seat = 1; seat <= victim_->state().chips.activePlayers; ++seat) {
      victim_->GiveGroup(seat, seat).SetGold(seat, 60);
    }
  }

  int Below(int limit) { return input_->ConsumeIntegralInRange(0, limit - 1); }

  void Act() {
    const int action = Below(32);
    if (action < 20) {
      SendOperation();
    } else if (action < 26) {
      SendCall();
    } else if (action < 30) {
      Run(40);
      if (!IsPlaying(*victim_) || !victim_->AwaitsTap()) return;
      if (const auto ways = WaysOn(*victim_); !ways.empty()) {
        static_cast<Button*>(ways[Below(static_cast<int>(ways.size()))])->Tap();
      }
    } else if (action == 30) {
      Peer().LoadScene(age_ > kGraceAge ? "other" : "game");
    } else if (age_ > kGraceAge && Below(16) == 0) {
      Disrupt();
    }
  }

  void Disrupt() {
    switch (Below(4)) {
      case 0:
        return Peer().Disconnect();
      case 1:
        return Peer().CloseOut(Int());
      case 2:
        return Peer().SetProperties({{kWinnerKey, Value("ifs"[Below(3)])}});
      default:
        return Peer().SetProperties({{"CurrentOperation", Int()}});
    }
  }

  /// Moves are sent between steps: sent sooner, they would only wait their turn.
  void SendOperation() {
    for (int tick = 0; tick < 30 && IsPlaying(*victim_) && victim_->state().turn.action; ++tick) {
      Run(1);
    }
    Operation operation{OperationType{Below(36)}, Int(), Below(7), 0.5f};
    if (operation.type == OperationType::kRollDice) {
      operation.dice[0] = {{Float(), 0.5f, 0}, {Float(), 0, 0, 0}};
    }
    RoomProperties update = EncodeOperation(++number_, operation);
    // Any key but the first, which holds the number.
    if (const int spoiled = Below(64); 0 < spoiled && spoiled < std::ssize(update)) {
      std::next(update.begin(), spoiled)->second = Value("ifbslv"[Below(6)]);
    }
    Peer().SetProperties(std::move(update));
  }

  void SendCall() {
    const auto& [name, types] = kCalls[Below(kCalls.size())];
    RemoteCall call{name};
    for (const char type : types) call.arguments.push_back(Value(type));
    if (Below(8) == 7) call.arguments.resize(Below(6), Value("ifbslv"[Below(6)]));
    Peer().Call(CallTarget::kOthers, std::move(call));
  }

  int Int() {
    const int small = Below(256);
    if (small < 128) return small % 8;
    if (small < 200) return small - 130;
    return small < 248 ? (small - 215) * 25 : input_->ConsumeIntegral<int>();
  }

  float Float() {
    const int small = Below(32);
    return small < 30 ? static_cast<float>(small) / 10
                      : std::bit_cast<float>(input_->ConsumeIntegral<std::uint32_t>());
  }

  RoomValue Value(char type) {
    switch (type) {
      case 'i':
        return Int();
      case 'f':
        return Float();
      case 'b':
        return input_->ConsumeBool();
      case 's':
        return std::string(Below(200), " \n7x"[Below(4)]);
      case 'v':
        return std::vector<float>(Below(16), Float());
      default: {
        std::vector<int> list(input_->ConsumeBool() ? kDeckSize : Below(30));
        std::iota(list.begin(), list.end(), 0);
        if (!list.empty()) list[Below(static_cast<int>(list.size()))] = Int();
        return list;
      }
    }
  }

  RoomClient& Peer() {
    Table* peer = &party_[Below(party_.size())];
    if (peer == victim_) peer = &party_[victim_ == &party_[0] ? 1 : 0];
    return peer->rooms();
  }

  void Run(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
      party_.network.Tick();
      victim_->Tick();
    }
    // The victim's own moves use up numbers too.
    if (const Room* room = victim_->rooms().room()) {
      const int* newest = FindProperty<int>(room->properties, "CurrentOperation");
      if (newest && *newest < number_ + 100) number_ = std::max(number_, *newest);
    }
  }

  Party party_;
  Table* victim_ = nullptr;
  FuzzedDataProvider* input_ = nullptr;
  int age_ = 0;
  int number_ = 0;
};

}  // namespace
}  // namespace corvanta

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::uint64_t matches = 0;
  static std::unique_ptr<corvanta::Siege> siege;
  if (!siege || siege->Spent()) siege = std::make_unique<corvanta::Siege>(++matches);
  FuzzedDataProvider input(data, size);
  siege->Feed(input);
  return 0;
}
