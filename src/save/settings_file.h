/*
 * Keeps the menu settings in kSettingsFile through a KeptFile; values are checked on loading,
 * while saving passes them on unchanged.
 */
#pragma once

#include "save/kept_file.h"
#include "ui/settings_store.h"

namespace corvanta {

class SettingsFile : public SettingsStore {
 public:
  SettingsFile(Files& files, Log& log) : file_(files, kSettingsFile, log) {}

  std::optional<Settings> LoadMenu() override;
  void SaveMenu(const Settings& settings) override { file_.Save(settings); }

 private:
  KeptFile<Settings> file_;
};

}  // namespace corvanta
