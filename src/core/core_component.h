#pragma once

#include "ui/stage.h"

namespace corvanta {

struct Managers;
class TurnFlow;

/// A component that takes part in the turn, and so may call the others.
class CoreComponent : public Component {
 public:
  /// The others may not be built yet: a constructor only binds its controls.
  CoreComponent(const Stage& stage, Managers& managers);

 protected:
  ~CoreComponent() = default;

  int cheques() const { return state_.bank.count[player()]; }
  PropertyPanel& panel() const { return scene_.Interface[player()]; }
  /// Plays the alert sound unless `allowed`.
  bool AllowOrAlert(bool allowed) const;

  Managers& managers_;
  TurnFlow& turn_;
};

}  // namespace corvanta
