#pragma once

#include <functional>
#include <map>

#include "core/amount_control.h"
#include "core/core_component.h"
#include "model/operation.h"

namespace corvanta {

struct ActionButton {
  OperationType type;
  Button& button;
  Sound sound;
  /// Runs when the press animation has played, and sees the step to its end.
  std::function<void()> handler;
  /// A further condition of the press, if there is one.
  std::function<bool()> allowed = nullptr;
  /// What goes away with the press itself.
  std::function<void()> on_press = nullptr;
  /// The amount that travels with the move.
  AmountControl* amount = nullptr;
};

/// The one road of the numbered action buttons, for humans, the computer and replays alike.
class ButtonManager : CoreComponent {
 public:
  /// Game seconds from a press to its handler.
  static constexpr float kPressSeconds = 1.2f;

  using CoreComponent::CoreComponent;

  void Add(ActionButton action);
  /// Null unless the type is an action button.
  const ActionButton* Find(OperationType type) const;

  bool MayPush(OperationType type) const;
  void Push(OperationType type);
  void PushA(OperationType type);

 private:
  std::map<OperationType, ActionButton> actions_;
};

}  // namespace corvanta
