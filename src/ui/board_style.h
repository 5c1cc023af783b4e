#pragma once

#include "model/settings.h"
#include "scene/board_scene.h"

namespace corvanta {

/// The style that the player chose on the first screen.
BoardStyle ChosenStyle(const Settings& settings);
/// At most one style is chosen; `kDefault` chooses none.
void ChooseStyle(Settings& settings, BoardStyle style);
/// Level 1 to 4.
BoardStyle CampaignStyle(int level);
void ChangeStyle(BoardScene& scene, BoardStyle style);

}  // namespace corvanta
