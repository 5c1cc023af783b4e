#pragma once

#include <functional>

#include "window/driver/window_driver.h"

namespace corvanta {

/// Plays as a newcomer until all the tooltips have come up. `visit` is called at each stop, with
/// the stop's tooltips on the screen.
void TourTooltips(Language language, QSize size,
                  const std::function<void(WindowDriver&, BoardScene&)>& visit);

}  // namespace corvanta
