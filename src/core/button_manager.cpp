/*
 * Keeps the table of action buttons and runs a press in two stages: Push checks and announces a
 * local tap, then PushA, which replayed moves enter directly, plays the press and schedules the
 * handler.
 */
#include "core/button_manager.h"

#include "core/turn_flow.h"

namespace corvanta {

void ButtonManager::Add(ActionButton action) {
  const OperationType type = action.type;
  // The tap keeps only the type and finds the action when pressed, because the action itself is
  // moved into the table next.
  action.button.OnTap([this, type] { Push(type); });
  actions_.emplace(type, std::move(action));
}

const ActionButton* ButtonManager::Find(OperationType type) const {
  const auto found = actions_.find(type);
  return found == actions_.end() ? nullptr : &found->second;
}

bool ButtonManager::MayPush(OperationType type) const {
  // The lookup throws for a type that was never added.
  const ActionButton& action = actions_.at(type);
  return action.button.Visible() && (!action.allowed || action.allowed());
}

void ButtonManager::Push(OperationType type) {
  if (!AllowOrAlert(MayPush(type))) return;
  if (type == OperationType::kRollDice) {
    // A throw is sent when the dice have come to rest.
    turn_.BeginStep();
  } else if (const AmountControl* amount = actions_.at(type).amount) {
    turn_.Send({.type = type, .int1 = amount->amount(), .float1 = amount->bar().value()});
  } else {
    turn_.Send({type});
  }
  PushA(type);
}

void ButtonManager::PushA(OperationType type) {
  const ActionButton& action = actions_.at(type);
  if (action.on_press) action.on_press();
  audio_.Play(action.sound);
  action.button.Trigger("pushButton");
  clock_.After(kPressSeconds, action.handler);
}

}  // namespace corvanta
