#pragma once

#include <functional>

#include "model/play_mode.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "scene/menu_scene.h"
#include "ui/audio_manager.h"
#include "ui/settings_store.h"
#include "ui/texts.h"

namespace corvanta {

/// What the first screen needs from above. The scene stays alive during these calls.
class FirstScreenHost {
 public:
  virtual ~FirstScreenHost() = default;

  /// Opens the board in an offline mode. If that continues or loads a game whose file is missing or
  /// refused, it plays the alert instead.
  virtual void StartGame(PlayMode mode) = 0;
  virtual void Quit() = 0;
};

/// What the first screen works on. All of it outlives the manager.
struct MenuStage {
  MenuScene& scene;
  Clock& clock;
  Settings& settings;
  SettingsStore& store;
  AudioManager& audio;
  Log& log;
};

/// The scene "startMenu", all but the lobby's own controls.
class FirstScreenManager {
 public:
  /// Reads the stored settings into `stage.settings`, and opens the title or the language picker.
  FirstScreenManager(const MenuStage& stage, FirstScreenHost& host);
  FirstScreenManager(const FirstScreenManager&) = delete;
  FirstScreenManager& operator=(const FirstScreenManager&) = delete;

  /// Escape: the Back button of the page that is shown.
  void Back();
  /// What the lobby's Back button does until the lobby binds it anew.
  void ReturnToTitle();

  const Settings& settings() const { return settings_; }
  /// They change with the language, so ask each time.
  const Texts& texts() const { return TextsOf(settings_.language); }
  const std::string& RankName(int rating) const { return corvanta::RankName(texts(), rating); }
  /// The share of the achievements that are unlocked, 0 to 100, rounded down.
  int AchievementPercent() const;

 private:
  void LoadMenu();
  void SaveMenu() const { store_.SaveMenu(settings_); }

  void Bind(Button& button, Sound sound, std::function<void()> action);
  void BindTitle();
  void BindLocalPage();
  void BindGallery();
  void BindStyles();
  void BindLobby();

  void Open(Node& page);
  void OpenMenu();
  void TravelTo(Page& page, std::string_view transition);

  void SetLanguage(Language language);
  void ChangeStyle(BoardStyle style);
  void FindAchiveText(int achievement);
  bool HasWon(int level) const;

  /// Makes every page show what the settings hold.
  void ShowSettings();
  void ShowGallery();
  void ShowStyles();

  MenuScene& scene_;
  Clock& clock_;
  Settings& settings_;
  SettingsStore& store_;
  AudioManager& audio_;
  Log& log_;
  FirstScreenHost& host_;
  Node* page_ = nullptr;
};

}  // namespace corvanta
