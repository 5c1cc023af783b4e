/*
 * Wires a bar's drag and its two buttons to the amount; a drag plays the scroll sound only when
 * the amount has really changed.
 */
#include "core/amount_control.h"

namespace corvanta {

AmountControl::AmountControl(AmountBar& bar, int step, AudioManager& audio) : bar_(bar) {
  bar.OnDrag([this, &audio] {
    const int before = amount();
    Handle();
    if (amount() != before) audio.Play(Sound::kScroll);
  });
  const auto nudge = [this, &audio](int change) {
    audio.Play(Sound::kScroll);
    MoveTo(amount() + change);
  };
  bar.Less.OnTap([=] { nudge(-step); });
  bar.More.OnTap([=] { nudge(step); });
}

}  // namespace corvanta
