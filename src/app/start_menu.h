/*
 * Holds the start menu's scene and routes the choices made on its first screen or by its launcher
 * to the navigator.
 */
#pragma once

#include "app/screen.h"
#include "app/surroundings.h"
#include "online/launcher.h"
#include "scene/menu_scene.h"
#include "ui/first_screen.h"

namespace corvanta {

/// The scene "startMenu".
class StartMenu final : public Screen, FirstScreenHost {
 public:
  explicit StartMenu(const Surroundings& around);

  MenuScene& scene() override { return scene_; }
  void Tick() override;
  void Back() override { first_screen_.Back(); }

 private:
  void StartGame(PlayMode mode) override;
  void Quit() override { around_.navigator.Quit(); }

  // Members are built in this order, and it matters: the stage takes references from around_ and
  // scene_, and the two components below take the stage.
  Surroundings around_;
  MenuScene scene_;
  MenuStage stage_{scene_,        clock_,        around_.settings,
                   around_.store, around_.audio, around_.platform.log};
  FirstScreenManager first_screen_{stage_, *this};
  Launcher launcher_;
};

}  // namespace corvanta
