#pragma once

namespace corvanta {

/// What the player chose on the first screen. The numbers travel between devices.
enum class PlayMode {
  kModeNotSet = 0,
  kLocalFreeGame = 1,
  kContinueAutosave = 2,
  kLoadSavedGame = 3,
  kLocalTeamGame = 4,
  kOnlineGame = 5,
  kOnlineVsTwoComputers = 6,
  kOnlineTeamGame = 7,
  kCampaignLevel1 = 8,
  kCampaignLevel2 = 9,
  kCampaignLevel3 = 10,
  kCampaignLevel4 = 11,
  kOnlineVsThreeComputers = 13,
  kOnlineWithAllies = 14,
  kRatingMatch = 15,
};

/// 1 to 4, or 0 outside the campaign.
constexpr int CampaignLevel(PlayMode mode) {
  const bool campaign = PlayMode::kCampaignLevel1 <= mode && mode <= PlayMode::kCampaignLevel4;
  return campaign ? static_cast<int>(mode) - static_cast<int>(PlayMode::kCampaignLevel1) + 1 : 0;
}

constexpr bool IsOnlineTeamMode(PlayMode mode) {
  return mode == PlayMode::kOnlineVsTwoComputers || mode == PlayMode::kOnlineTeamGame ||
         mode == PlayMode::kOnlineVsThreeComputers || mode == PlayMode::kOnlineWithAllies ||
         mode == PlayMode::kRatingMatch;
}

constexpr bool IsTeamMode(PlayMode mode) {
  return mode == PlayMode::kLocalTeamGame || CampaignLevel(mode) != 0 || IsOnlineTeamMode(mode);
}

/// The campaign counter tells both the level and the saves left: level 1 is 1, level 2 runs from 2
/// to 3, level 3 from 4 to 6 and level 4 from 7 to 10. It is 0 outside the campaign.
constexpr int CampaignCounterAtStart(int level) { return level * (level - 1) / 2 + 1; }

constexpr int LevelOfCampaignCounter(int counter) {
  int level = 0;
  while (CampaignCounterAtStart(level + 1) <= counter) ++level;
  return level;
}

/// Only for a counter above 0: outside the campaign, saving has no limit.
constexpr int CampaignSavesLeft(int counter) {
  return CampaignCounterAtStart(LevelOfCampaignCounter(counter) + 1) - 1 - counter;
}

}  // namespace corvanta
