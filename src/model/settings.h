#pragma once

#include <array>

namespace corvanta {

/// A settings file whose language is below 1 has never been completed.
enum class Language { kNone = 0, kRu = 1, kEn = 2 };

enum class CameraView { kFollowView = 0, kTopView = 1, kStaticView = 2 };

enum class BoardStyle { kDefault, kAlternative, kOldMetal, kLoftStudio, kSport, kDepression };

inline constexpr int kAchievementCount = 32;

/// The entries of `Settings::achivment` that are options rather than achievements.
enum OptionFlag {
  kLevel1WonLegacy = 51,
  kLevel2WonLegacy = 52,
  kLevel3WonLegacy = 53,
  kLevel4WonLegacy = 54,
  kSportChosen = 55,
  kTurboOn = 56,
  kCoverDeleted = 57,
  kAlternativeChosen = 61,
  kOldMetalChosen = 62,
  kLoftStudioChosen = 63,
  kDepressionChosen = 65,
};

/// What the device remembers of its player, member for member as the settings file holds it.
struct Settings {
  static constexpr float kMinSpeed = 1.2f;
  static constexpr float kMaxSpeed = 2.2f;
  static constexpr float kDefaultSpeed = 1.7f;
  static constexpr float kDefaultVolume = 0.5f;
  static constexpr float kMinLight = 0.05f;
  static constexpr float kMaxLight = 2.4f;
  static constexpr float kDefaultLight = 1.6f;
  static constexpr int kDefaultRating = 1000;
  static constexpr int kMaxRating = 1'000'000'000;

  bool sp = false;  ///< `speed` was chosen on the board.
  bool vl = false;  ///< `volume` was chosen on the board.
  float speed = kDefaultSpeed;
  float volume = kDefaultVolume;  ///< The position of the volume bar, 0 to 1.
  bool nh = false;                ///< No help: tooltips are off.
  std::array<bool, 100> achivment{};
  int capital = 0;  ///< The best capital of a campaign game.
  int turns = 0;    ///< The fewest turns of a won campaign game; 0 for none.
  int rating = kDefaultRating;
  CameraView view = CameraView::kFollowView;
  float light = kDefaultLight;
  Language language = Language::kNone;

  bool operator==(const Settings&) const = default;
};

}  // namespace corvanta
