/*
 * Carries a chip to its destination, by steps or in one flight, and starts the business of the
 * Field it reaches. MoveByDice and MoveByCard set the destination in state_.chips, and Update does
 * the rest tick by tick: rest, fly, land, and step again until position equals endTurn, when
 * Arrive takes over. The position changes at take-off, so the state is ahead of the chip on screen
 * during a flight.
 */
#include "core/player_moving.h"

#include <algorithm>
#include <cstdlib>

#include "core/managers.h"
#include "model/rules.h"
#include "scene/geometry.h"

namespace corvanta {
namespace {

/// A chip rests this long before each flight, and so on each Field of a walk.
constexpr float kRestSeconds = 0.2f;
constexpr float kProgressPerSecond = 4;
constexpr float kShrinkPerTick = 0.99f;

// Flight lengths, and the distance classes that slow the camera to match.
constexpr float kStepLength = 2;
constexpr float kTaxiLength = 80;
constexpr int kTaxiClass = 7;
constexpr float kLengthPerClass = 10;
constexpr float kShortCardMoveLength = 20;
constexpr float kJumpCameraPace = 2.4f;

/// 1, 4 or 7, by the sides of the board that lie between two Fields.
int ClassToCorner(Field from, Field corner) {
  const int apart = std::abs(from - corner);
  // The shorter way round counts. With 16 Fields to a side and 64 in all, Fields 60 and 0 are 4
  // apart and give class 1; a distance of 8 gives 4, and 24 gives 7.
  const int distance = std::min(apart, kFieldCount - apart);
  return 1 + 3 * ((distance + kFieldsPerSide / 2) / kFieldsPerSide);
}

int ClassToHolidays(Field from) {
  struct Stretch {
    Field last;
    int distance_class;
  };
  constexpr std::array<Stretch, 8> kStretches{
      {{3, 3}, {8, 2}, {22, 1}, {27, 2}, {32, 3}, {39, 4}, {56, 5}, {63, 4}}};
  // Finds the first stretch that ends at or after the Field: 8 gives class 2 and 9 gives class 1.
  // A Field above 63 would have no stretch.
  return std::ranges::lower_bound(kStretches, from, {}, &Stretch::last)->distance_class;
}

struct CardMove {
  Field destination;
  int distance_class;
  float length;
};

CardMove MoveOf(CardEffect effect, Field from) {
  const auto to_corner = [](Field corner, int distance_class) {
    return CardMove{corner, distance_class, kLengthPerClass * static_cast<float>(distance_class)};
  };
  switch (effect) {
    case CardEffect::kToParking:
      return to_corner(kParkingField, ClassToCorner(from, kParkingField));
    case CardEffect::kToStart:
      return to_corner(kStartField, ClassToCorner(from, kStartField));
    case CardEffect::kToCrash:
      return to_corner(kCrashField, ClassToCorner(from, kCrashField));
    case CardEffect::kToHolidays:
      return to_corner(kHolidaysField, ClassToHolidays(from));
    case CardEffect::kFiveForward:
      return {Advance(from, 5), 2, kShortCardMoveLength};
    case CardEffect::kFiveBack:
      return {Advance(from, -5), 2, kShortCardMoveLength};
    default:
      assert(effect == CardEffect::kEightBack);
      return {Advance(from, -8), 4, kShortCardMoveLength};
  }
}

}  // namespace

void PlayerMoving::PlaceChips() {
  for (const Seat seat : kSeats) {
    const int lane = state_.chips.nextField[seat];
    const Field field = state_.chips.position[seat];
    // Landing assigns lanes from 1 up, so lane 0 marks a chip that has not landed yet.
    const bool waiting = lane == 0 && field == kStartField;
    Body& chip = scene_.Player[seat];
    chip.SetPose(waiting ? StartingPose(seat) : LanePose(field, std::max(lane, 1)));
    chip.SetTint(state_.players.color[seat]);
    chip.SetShown(state_.chips.active[seat]);
  }
}

void PlayerMoving::Update() {
  if (state_.play.over) return;
  if (!flight_ && UnderWay()) Step();
  state_.turn.timer += clock_.delta();
  if (flight_ && state_.turn.timer >= kRestSeconds) MovePlayer();
}

bool PlayerMoving::UnderWay() const {
  return flight_ || CurrentField(state_) != state_.chips.endTurn;
}

void PlayerMoving::Step() {
  Field& position = state_.chips.position[player()];
  position = Advance(position, 1);
  if (position == kStartField) managers_.Controller.StartField();
  TakeOff(kStepLength);
}

void PlayerMoving::MoveByDice() {
  const Field from = CurrentField(state_);
  const Field destination = Advance(from, state_.turn.result);
  state_.stops.pay[player()] = false;
  // Has to run while position still names the old Field, or the wrong lane is freed.
  LeaveField();
  if (state_.play.turbo) {
    // A lower number means that the chip has wrapped past Start: 60 plus 7 ends on 3. On a walk,
    // Step notices Start itself.
    if (destination < from) managers_.Controller.StartField();
    FlyTo(destination, kStepLength * static_cast<float>(state_.turn.result), kJumpCameraPace);
  } else {
    state_.chips.endTurn = state_.chips.mode = destination;
    managers_.Camera.MoveCamera();
  }
}

void PlayerMoving::MoveByCard(CardEffect effect) {
  const Field from = CurrentField(state_);
  const CardMove move = MoveOf(effect, from);
  // Chance moves forward and pays at Start; Penalty never pays.
  const bool by_chance = KindOf(from) == FieldKind::kChance && effect != CardEffect::kToHolidays;
  if (by_chance && move.destination < from) managers_.Controller.StartField();
  if (move.destination == kCrashField || move.destination == kHolidaysField) {
    // Without twins EndMove offers no further throw.
    state_.turn.twins = false;
    state_.turn.combo = 0;
  }
  LeaveField();
  // The distance class takes the place of the dice sum, and has to be set before FlyTo starts the
  // camera.
  state_.turn.result = move.distance_class;
  FlyTo(move.destination, move.length);
}

void PlayerMoving::LeaveField() {
  state_.chips.field[state_.chips.nextField[player()]][CurrentField(state_)] = false;
}

void PlayerMoving::FlyTo(Field destination, float length, float camera_pace) {
  // With position and endTurn equal, UnderWay ends with the flight, and the landing leads straight
  // to Arrive.
  state_.chips.position[player()] = state_.chips.endTurn = state_.chips.mode = destination;
  state_.turn.timer = 0;
  managers_.Camera.MoveCamera(camera_pace);
  TakeOff(length);
}

void PlayerMoving::TakeOff(float length) {
  flight_ = {scene_.Player[player()].pose(), LanePose(CurrentField(state_), FreePoint()), length};
}

/// The first free lane of the chip's Field. On a full Field it shares the lane that it had.
int PlayerMoving::FreePoint() const {
  for (int lane = 1; lane <= kLanes; ++lane) {
    if (!state_.chips.field[lane][CurrentField(state_)]) return lane;
  }
  return std::max(state_.chips.nextField[player()], 1);
}

void PlayerMoving::MovePlayer() {
  Body& chip = scene_.Player[player()];
  // These names refer into flight_, so the changes below last until the next tick, and none of
  // them may be used after the reset.
  auto& [from, to, length, progress] = *flight_;
  // Only a step of a walk has this exact length, and only before its first shrink.
  if (progress == 0 && length == kStepLength) {
    audio_.Play(Sound::kStep);
    chip.Trigger("Step");
  }
  progress += kProgressPerSecond * clock_.delta();
  // Shrinking the length on each tick ends the flight early: a step of 2 at 4 per second would
  // otherwise take half a second.
  length *= kShrinkPerTick;
  if (progress < length) {
    chip.SetPose(FlightPose(from, to, progress / length));
    return;
  }
  chip.SetPose(to);
  flight_.reset();
  state_.turn.timer = 0;
  if (!UnderWay()) Arrive();
}

void PlayerMoving::Arrive() {
  const Field field = CurrentField(state_);
  if (KindOf(field) == FieldKind::kTaxi) {
    audio_.Play(Sound::kTaxi);
    state_.turn.result = kTaxiClass;
    FlyTo(TaxiDestination(field), kTaxiLength);
    if (TaxiDestination(field) == kStartField) managers_.Controller.StartField();
    // No card opens on a taxi Field; Arrive runs again where the ride ends.
    return;
  }
  const int lane = state_.chips.nextField[player()] = FreePoint();
  state_.chips.field[lane][field] = true;
  managers_.Camera.ChangePoint();
  // OpenCard resets state_.card, so it comes before BuyOn chooses the offer.
  managers_.Card.OpenCard();
  managers_.Controller.BuyOn();
}

}  // namespace corvanta
