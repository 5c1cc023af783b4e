#pragma once

#include <optional>

#include "model/settings.h"

namespace corvanta {

/// Where the settings are kept between starts.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  /// Nothing if there are none, or none that can be read. Every value is within its range: one that
  /// was not, or was never chosen, has its default.
  virtual std::optional<Settings> LoadMenu() = 0;
  virtual void SaveMenu(const Settings& settings) = 0;
};

}  // namespace corvanta
