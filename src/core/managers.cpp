/*
 * Builds the registry and gives each turn component its references to the registry and to
 * TurnFlow.
 */
#include "core/managers.h"

namespace corvanta {

CoreComponent::CoreComponent(const Stage& stage, Managers& managers)
    : Component(stage), managers_(managers), turn_(managers.Turn) {}

bool CoreComponent::AllowOrAlert(bool allowed) const {
  if (!allowed) audio_.Play(Sound::kAlert);
  return allowed;
}

// Components from Turn onwards receive *this while later members do not exist yet, so their
// constructors may keep the reference but not use those members.
Managers::Managers(const Stage& stage, DicePhysics& physics)
    : Text(stage),
      Help(stage),
      Achieve(stage),
      Camera(stage),
      Di(stage, physics),
      Turn(stage, *this),
      Button(stage, *this),
      Controller(stage, *this),
      Moving(stage, *this),
      Card(stage, *this),
      Inter(stage, *this),
      Auction(stage, *this),
      Stop(stage, *this),
      Cha(stage, *this),
      Start(stage, *this),
      End(stage, *this) {}

}  // namespace corvanta
