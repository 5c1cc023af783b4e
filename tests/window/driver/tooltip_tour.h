#pragma once

#include <functional>

#include "window/driver/window_driver.h"

namespace corvanta {

/// Plays as a newcomer on a new device, against the computer, until all the tooltips have come
/// up; in the top view if asked. `visit` is called at each stop, with the stop's tooltips due.
void TourTooltips(Language language, QSize size, bool top_view,
                  const std::function<void(WindowDriver&, BoardScene&)>& visit);

}  // namespace corvanta
