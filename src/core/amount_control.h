#pragma once

#include "scene/board_scene.h"
#include "ui/audio_manager.h"

namespace corvanta {

/// An amount of cheques that a player sets on a bar: a bid, an exchange or a deal's payment.
class AmountControl {
 public:
  AmountControl(const AmountControl&) = delete;
  AmountControl& operator=(const AmountControl&) = delete;

  virtual int amount() const = 0;
  /// Puts the handle on this amount, or on the nearest one below it that the bar offers.
  virtual void MoveTo(int amount) = 0;
  const AmountBar& bar() const { return bar_; }

 protected:
  /// `step` is what one step to the right adds to the amount.
  AmountControl(AmountBar& bar, int step, AudioManager& audio);
  ~AmountControl() = default;

  /// Takes the amount from where the handle stands.
  virtual void Handle() = 0;

 private:
  AmountBar& bar_;
};

}  // namespace corvanta
