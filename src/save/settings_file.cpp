/*
 * Screens the stored menu settings before use: Checked starts from default Settings, and a number
 * outside its range is dropped, not clamped, so one bad value falls back alone without spoiling
 * the rest.
 */
#include "save/settings_file.h"

namespace corvanta {
namespace {

constexpr int kMinRating = 10;
/// Leaves room for a lifetime of wins.
constexpr int kMaxScore = 1'000'000'000;

/// Not-a-number is within no range.
template <class T>
void TakeIfWithin(T& setting, T stored, T low, T high) {
  if (low <= stored && stored <= high) setting = stored;
}

Settings Checked(const Settings& stored) {
  Settings settings{.sp = stored.sp, .vl = stored.vl, .nh = stored.nh};
  if (stored.sp)
    TakeIfWithin(settings.speed, stored.speed, Settings::kMinSpeed, Settings::kMaxSpeed);
  if (stored.vl) TakeIfWithin(settings.volume, stored.volume, 0.0f, 1.0f);
  TakeIfWithin(settings.light, stored.light, Settings::kMinLight, Settings::kMaxLight);
  // Without a chosen language the rest is ignored: achivment, capital, turns, rating and view keep
  // their defaults.
  if (stored.language <= Language::kNone) return settings;

  // Any other value above kNone becomes kRu, so an unknown number does not get through.
  settings.language = stored.language == Language::kEn ? Language::kEn : Language::kRu;
  settings.achivment = stored.achivment;
  TakeIfWithin(settings.capital, stored.capital, 0, kMaxScore);
  TakeIfWithin(settings.turns, stored.turns, 0, kMaxScore);
  TakeIfWithin(settings.rating, stored.rating, kMinRating, Settings::kMaxRating);
  TakeIfWithin(settings.view, stored.view, CameraView::kFollowView, CameraView::kStaticView);
  return settings;
}

}  // namespace

std::optional<Settings> SettingsFile::LoadMenu() {
  const std::optional<Settings> stored = file_.Load();
  return stored ? std::optional(Checked(*stored)) : std::nullopt;
}

}  // namespace corvanta
