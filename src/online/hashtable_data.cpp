/*
 * Carries the moves of a game through room properties. A written operation takes the next number
 * and is encoded into the slot of that number modulo 8; a received one is checked against the last
 * number known, decoded and queued until it is taken for replay. Writing and receiving advance the
 * same counter, so every device must count the same operations. Encoder and decoder ask the same
 * predicates which arguments a type carries, which keeps the two in step.
 */
#include "online/hashtable_data.h"

#include <algorithm>
#include <cmath>

#include "online/match_rules.h"
#include "online/remote_calls.h"

namespace corvanta {
namespace {

using enum OperationType;

constexpr int kSlots = 8;
constexpr std::size_t kFloatsPerDie = 7;

constexpr char kCurrentOperation[] = "CurrentOperation";
// These are followed by the slot's digit.
constexpr char kNumber[] = "OperationNum-";
constexpr char kType[] = "OperationType-";
constexpr char kInt1[] = "Int1-";
constexpr char kInt2[] = "Int2-";
constexpr char kFloat1[] = "Float1-";
constexpr char kDiceTransform[] = "DiceTransform-";

// Operations 1 and 9 both map to slot 1, so the later one replaces the earlier.
std::string Key(const char* prefix, int number) { return prefix + std::to_string(number % kSlots); }

bool HasFloat1(OperationType type) {
  return type == kAuctionBid || type == kCloseGoldExchange || type == kOfferDeal;
}

bool HasInt2(OperationType type) {
  return type == kRollDice || type == kPlayHeldCard || type == kOpenFirmCard;
}

// A type listed in either predicate above carries the first integer as well, so adding one there
// also makes Int1 required.
bool HasInt1(OperationType type) {
  return HasFloat1(type) || HasInt2(type) || type == kChooseField || type == kOpenManagement ||
         type == kChoosePartner;
}

std::vector<float> DiceTransform(const std::array<Pose, 2>& dice) {
  std::vector<float> floats;
  for (const auto& [at, turn] : dice) {
    floats.insert(floats.end(), {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w});
  }
  return floats;
}

bool ReadDice(const std::vector<float>& floats, std::array<Pose, 2>& dice) {
  if (floats.size() != dice.size() * kFloatsPerDie) return false;
  for (std::size_t die = 0; die < dice.size(); ++die) {
    const float* const f = &floats[die * kFloatsPerDie];
    // The rotation travels as x, y, z, w but is built with w first, so f[6] leads.
    dice[die] = {{f[0], f[1], f[2]}, {f[6], f[3], f[4], f[5]}};
  }
  // One NaN or infinity rejects the whole roll; the poses already filled in are then dropped by
  // the caller.
  return std::ranges::all_of(floats, [](float value) { return std::isfinite(value); });
}

/// Nothing unless the update has every key of the operation's type, each with a value of its kind.
/// Whether the move can be made is for the game to say, when its time has come.
std::optional<Operation> DecodeOperation(int number, const RoomProperties& update) {
  const auto read = [&]<class Value>(const char* prefix, Value& value) {
    const Value* found = FindProperty<Value>(update, Key(prefix, number));
    if (found) value = *found;
    return found != nullptr;
  };
  int slot_number = 0;
  int code = 0;
  // The slot's own number must agree with the expected one, so arguments left from operation 1
  // cannot pass for those of 9.
  if (!read(kNumber, slot_number) || slot_number != number || !read(kType, code)) return {};

  Operation operation{static_cast<OperationType>(code)};
  const OperationType type = operation.type;
  float& bar = operation.float1;
  std::vector<float> floats;
  if (HasInt1(type) && !read(kInt1, operation.int1)) return {};
  if (HasInt2(type) && !read(kInt2, operation.int2)) return {};
  // Phrased as a positive range test, this also refuses NaN, which fails both comparisons.
  if (HasFloat1(type) && !(read(kFloat1, bar) && 0 <= bar && bar <= 1)) return {};
  if (type == kRollDice && !(read(kDiceTransform, floats) && ReadDice(floats, operation.dice))) {
    return {};
  }
  return operation;
}

}  // namespace

RoomProperties EmptyChannel() {
  // Zero stands for no operation yet, since the first one written is number 1.
  RoomProperties properties{{kCurrentOperation, 0}};
  for (int slot = 0; slot < kSlots; ++slot) {
    for (const char* prefix : {kNumber, kType, kInt1, kInt2, kFloat1, kDiceTransform}) {
      properties[Key(prefix, slot)] = 0;
    }
  }
  return properties;
}

RoomProperties EncodeOperation(int number, const Operation& operation) {
  const OperationType type = operation.type;
  RoomProperties update{{kCurrentOperation, number},
                        {Key(kNumber, number), number},
                        {Key(kType, number), static_cast<int>(type)}};
  if (HasInt1(type)) update[Key(kInt1, number)] = operation.int1;
  if (HasInt2(type)) update[Key(kInt2, number)] = operation.int2;
  if (HasFloat1(type)) update[Key(kFloat1, number)] = operation.float1;
  if (type == kRollDice) update[Key(kDiceTransform, number)] = DiceTransform(operation.dice);
  return update;
}

void HashtableData::Write(const Operation& operation) {
  // The counter moves before the update is sent, so an update coming back with this number counts
  // as old.
  rooms_.SetProperties(EncodeOperation(++newest_, operation));
}

bool HashtableData::Receive(const RoomProperties& update, RoomSender sender) {
  const int* number = FindProperty<int>(update, kCurrentOperation);
  if (!number || *number <= newest_) {
    LogDropped(log_, "an update with no new operation", sender);
    return true;
  }
  // With 4 as the newest, 5 is accepted and 6 is refused because 5 was missed; the size of the gap
  // only selects the message.
  if (const int ahead = *number - newest_; ahead > 1) {
    log_.Write(ahead >= kSlots ? "Bad Connection !" : "Wrong Operation Num !");
    return false;
  }
  // One that cannot be read has used up its number all the same, on every device alike.
  waiting_.push_back({DecodeOperation(++newest_, update), sender});
  return true;
}

std::optional<HashtableData::Received> HashtableData::Take() {
  if (waiting_.empty()) return std::nullopt;
  // Copied before the pop, which destroys the element at the front.
  const Received oldest = waiting_.front();
  waiting_.pop_front();
  return oldest;
}

}  // namespace corvanta
