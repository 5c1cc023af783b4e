#pragma once

#include <functional>

#include "core/core_component.h"
#include "model/operation.h"

namespace corvanta {

/// What every step of a turn shares.
///
/// A step runs from a move to the moment when someone must act again, however many timed steps,
/// flights and cards lie between. It begins once and is handed off once. Meanwhile the screen is
/// covered, the computer waits, and no move of another device is replayed.
class TurnFlow : CoreComponent {
 public:
  using CoreComponent::CoreComponent;

  void BeginStep();
  /// Begins the step of a move made on this device, and tells the other devices of it.
  void Send(const Operation& operation);
  /// Begins the step of a move that every other device has been told of.
  void Follow(const Operation& operation);
  /// Ends the step: the current player must act next, or `actor`.
  void HandOff() { HandOff(player()); }
  void HandOff(Seat actor);
  /// Sets the covers and notices for whoever must act, after a seat has changed hands between a
  /// human and the computer.
  void ShowActor();
  /// Names the current player, while a step runs on that nobody is to act in any more: after the
  /// last bid, or as the turn passes. The next hand-off names whoever must act.
  void ShowPlayer();

  /// If the computer plays the seat, it takes this step after its usual pause and
  /// `extra_real_seconds` more.
  void ArmAiStep(AiProcess process, float extra_real_seconds = 0);
  void ArmAiStepFor(Seat actor, AiProcess process, float extra_real_seconds = 0);

  /// Changes a balance where the players see it.
  void ChangeBalance(Seat seat, int amount);
  void ShowBalance(Seat seat) { ChangeBalance(seat, 0); }

  /// Hears of every move made or replayed here, for the simulator's log.
  void OnMove(std::function<void(const Operation&)> listener) { listener_ = std::move(listener); }

 private:
  /// Shows who the game is waiting for, and covers the screen unless he is a human at it.
  void Name(Seat seat);

  std::function<void(const Operation&)> listener_;
};

}  // namespace corvanta
