#pragma once

#include <optional>

#include "core/core_component.h"
#include "core/dice.h"
#include "model/cards.h"

namespace corvanta {

/// Moves the current player's chip, and passes the turn on.
class PlayerMoving : CoreComponent {
 public:
  using CoreComponent::CoreComponent;

  // The chip (player_moving.cpp)

  /// Stands every chip where the state says, in its colour.
  void PlaceChips();
  /// Once a tick.
  void Update();
  /// The chip has a Field to reach.
  bool UnderWay() const;
  /// Flies the chip where a drawn card sends it.
  void MoveByCard(CardEffect effect);
  /// Frees the lane that the chip stands on.
  void LeaveField();

  // The throw and the turn change (throw.cpp)

  void Throw();
  /// The next throw shows this one, made on another device.
  void ExpectReplay(const ThrowResult& result) { replay_ = result; }
  void Change1();

 private:
  struct Flight {
    Pose from;
    Pose to;
    /// Shrinks while the progress grows; the chip lands where the two meet.
    float PlayerMovementSpeed = 0;
    float PlayerMovement = 0;
  };

  void Step();
  void FlyTo(Field destination, float length, float camera_pace = 1);
  void TakeOff(float length);
  int FreePoint() const;
  void MovePlayer();
  void Arrive();

  void DicesStop(const ThrowResult& result);
  void MoveByDice();
  void WaitChange();

  std::optional<Flight> flight_;
  std::optional<ThrowResult> replay_;
};

}  // namespace corvanta
