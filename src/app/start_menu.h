#pragma once

#include "app/screen.h"
#include "app/surroundings.h"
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

  Surroundings around_;
  MenuScene scene_;
  FirstScreenManager first_screen_;
};

}  // namespace corvanta
