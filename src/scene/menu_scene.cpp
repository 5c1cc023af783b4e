/*
 * Gives the tiles, icons and toggles of the start menu the sprites and numbers that tell them
 * apart, once, when the scene is built. The numbers are data as well: the first screen later uses
 * an icon's number as the index of its achievement.
 */
#include "scene/menu_scene.h"

#include <array>
#include <utility>

#include "model/play_mode.h"

namespace corvanta {
namespace {

constexpr std::array kLevelLabels{"TwoByTwo", "Hardcore", "Duskmoor", "YouDoNotPass"};
constexpr std::array kStyleLabels{"Alternative", "OldMetal", "LoftStudio", "SportCarStyle",
                                  "Depression"};
constexpr std::array kMatchTypes{
    std::pair{"ClassicGame", PlayMode::kOnlineGame},
    std::pair{"CoopForTwo", PlayMode::kOnlineVsTwoComputers},
    std::pair{"TwoOnTwo", PlayMode::kOnlineTeamGame},
    std::pair{"CoopHardcore", PlayMode::kOnlineVsThreeComputers},
    std::pair{"Duel", PlayMode::kOnlineWithAllies},
};

}  // namespace

MenuScene::MenuScene() : Scene("startMenu") {
  for (int level = 1; level <= kCampaignLevels; ++level) {
    LocalEnter.Level[level].Play.SetSprite(kLevelLabels[level - 1]);
  }
  for (int style = 1; style <= kBoardStyles; ++style) {
    Styles.Style[style].SetSprite(kStyleLabels[style - 1]);
  }
  for (int achievement = 1; achievement <= kAchievementCount; ++achievement) {
    Gallery.AchiveIcon[achievement].SetNumber(achievement);
  }
  // Toggles are filled in table order, so the first pair lands on index 0. The table must not
  // outgrow the family, whose indices run from 0 to 4.
  for (int type = 0; const auto& [label, mode] : kMatchTypes) {
    Toggle& toggle = LobbyEnter.controlPanel.MatchType[type++];
    toggle.SetSprite(label);
    toggle.SetNumber(static_cast<int>(mode));
  }
  for (int players = 2; Toggle & toggle : LobbyEnter.controlPanel.count)
    toggle.SetNumber(players++);
}

MenuScene::~MenuScene() = default;

}  // namespace corvanta
