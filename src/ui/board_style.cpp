/*
 * Keeps the chosen board style as one flag per style in the settings, and dresses the board from
 * the same table. Choosing rewrites the flag of each row, and reading takes the first that is set.
 */
#include "ui/board_style.h"

#include <array>
#include <cassert>

namespace corvanta {
namespace {

struct StyleRow {
  BoardStyle style;
  OptionFlag flag;
  std::string_view sprite;
  bool has_back_panel;
};

constexpr std::array<StyleRow, 5> kStyles{{
    {BoardStyle::kAlternative, kAlternativeChosen, "alternative", false},
    {BoardStyle::kOldMetal, kOldMetalChosen, "old-metal", true},
    {BoardStyle::kLoftStudio, kLoftStudioChosen, "loft-studio", false},
    {BoardStyle::kSport, kSportChosen, "sport", true},
    {BoardStyle::kDepression, kDepressionChosen, "depression", true},
}};

}  // namespace

BoardStyle ChosenStyle(const Settings& settings) {
  for (const StyleRow& row : kStyles) {
    if (settings.achivment[row.flag]) return row.style;
  }
  return BoardStyle::kDefault;
}

void ChooseStyle(Settings& settings, BoardStyle style) {
  for (const StyleRow& row : kStyles) settings.achivment[row.flag] = row.style == style;
}

BoardStyle CampaignStyle(int level) {
  assert(1 <= level && level <= 4);
  // Row order matters here: level 1 gets the first row, level 4 the fourth, and the fifth belongs
  // to no level.
  return kStyles[level - 1].style;
}

void ChangeStyle(BoardScene& scene, BoardStyle style) {
  // `kDefault` has no row, so it leaves the scene as it is.
  for (const StyleRow& row : kStyles) {
    if (row.style != style) continue;
    scene.Style.SetSprite(row.sprite);
    scene.PoleBack.SetShown(row.has_back_panel);
  }
}

}  // namespace corvanta
