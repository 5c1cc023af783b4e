#pragma once

#include <functional>

#include "window/driver/window_driver.h"

namespace corvanta {

using Visit = std::function<void(WindowDriver&, BoardScene&)>;

/// Plays as a newcomer on a new device, against the computers of the other `seats`, until all the
/// tooltips have come up; in the top view if asked. `visit` is called at each stop, with the
/// stop's tooltips due. Where `frame` is given, the tour draws every frame as it waits for the
/// tooltips, the throws and the computers, and calls it on each.
void TourTooltips(Language language, QSize size, bool top_view, int seats, const Visit& visit,
                  const Visit& frame = {});

}  // namespace corvanta
