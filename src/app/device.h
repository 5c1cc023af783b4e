#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/screen.h"
#include "app/surroundings.h"
#include "save/settings_file.h"
#include "ui/texts.h"

namespace corvanta {

class Game;
class StartMenu;

/// One copy of the game, as one player holds it in his hands. It opens on the first screen.
class Device final : Navigator {
 public:
  Device(const Platform& platform, std::uint64_t seed);
  ~Device() override;

  /// Call it `Clock::kTicksPerSecond` times a real second. Scenes change only in here.
  void Tick();

  /// "startMenu" or "game".
  Scene& scene() { return screen().scene(); }
  /// One of these two is null.
  StartMenu* start_menu() { return start_menu_.get(); }
  Game* game() { return game_.get(); }
  /// Runs once a new scene has replaced the old one, whose objects are then gone. A load replaces
  /// the scene "game" with another of the same name.
  void OnSceneChange(std::function<void()> handler) { on_scene_change_ = std::move(handler); }
  const Settings& settings() const { return settings_; }
  const Texts& texts() const { return TextsOf(settings_.language); }
  /// Game seconds per real second, for animations that keep step with the game; 0 while paused.
  float time_scale() const { return screen().time_scale(); }
  bool wants_to_quit() const { return wants_to_quit_; }

  /// Width over height.
  void SetScreenRatio(float ratio);
  /// Escape, or a phone's Back key.
  void Back() { screen().Back(); }

 private:
  Screen& screen() const;
  void ChangeScene();

  void OpenMenu() override;
  void OpenBoard(PlayMode mode, std::optional<SavedGame> saved) override;
  void Quit() override { wants_to_quit_ = true; }

  Platform platform_;
  Settings settings_;
  SettingsFile store_{platform_.files, platform_.log};
  AudioManager audio_{platform_.audio};
  Random random_;
  Surroundings around_{platform_, *this, settings_, store_, audio_, random_};

  std::unique_ptr<StartMenu> start_menu_;
  std::unique_ptr<Game> game_;
  /// Builds the scene that has been asked for.
  std::function<void()> open_next_;
  std::function<void()> on_scene_change_;
  float screen_ratio_ = 16.0f / 9;
  bool wants_to_quit_ = false;
};

}  // namespace corvanta
