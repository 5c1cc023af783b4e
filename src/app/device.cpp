/*
 * Runs one scene at a time and swaps scenes only between ticks: a request just stores a builder in
 * open_next_, and the next Tick runs that builder instead of ticking the screen.
 */
#include "app/device.h"

#include <utility>

#include "app/game.h"
#include "app/start_menu.h"

namespace corvanta {

Device::Device(const Platform& platform, std::uint64_t seed)
    : platform_(platform), random_(seed), start_menu_(std::make_unique<StartMenu>(around_)) {}

Device::~Device() = default;

void Device::Tick() {
  if (open_next_) {
    ChangeScene();
    return;
  }
  platform_.rooms.Poll();
  screen().Tick();
}

void Device::SetScreenRatio(float ratio) {
  screen_ratio_ = ratio;
  if (game_) game_->managers().Camera.SetScreenRatio(ratio);
}

Screen& Device::screen() const {
  if (game_) return *game_;
  return *start_menu_;
}

void Device::ChangeScene() {
  start_menu_.reset();
  game_.reset();
  // The old scenes are already destroyed here, so a builder must own its data, as OpenBoard's
  // does. The exchange empties open_next_, so the scene is built once.
  std::exchange(open_next_, nullptr)();
  SetScreenRatio(screen_ratio_);
  if (on_scene_change_) on_scene_change_();
}

void Device::OpenMenu() {
  open_next_ = [this] { start_menu_ = std::make_unique<StartMenu>(around_); };
}

void Device::OpenBoard(PlayMode mode, std::optional<SavedGame> saved) {
  open_next_ = [this, mode, saved = std::move(saved)] {
    game_ = std::make_unique<Game>(around_, mode, saved);
  };
}

}  // namespace corvanta
