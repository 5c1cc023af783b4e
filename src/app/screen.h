#pragma once

#include "platform/clock.h"
#include "platform/scene.h"

namespace corvanta {

/// A running scene with its clock and its components. They are built together and die together,
/// so nothing of one scene can reach the next.
class Screen {
 public:
  virtual ~Screen() = default;

  virtual Scene& scene() = 0;
  virtual void Tick() = 0;
  /// Escape, or a phone's Back key.
  virtual void Back() = 0;
  float time_scale() const { return clock_.time_scale(); }

 protected:
  Clock clock_;
};

}  // namespace corvanta
