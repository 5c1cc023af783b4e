#pragma once

#include "model/settings.h"
#include "model/state.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "scene/board_scene.h"
#include "ui/audio_manager.h"
#include "ui/settings_store.h"
#include "ui/texts.h"

namespace corvanta {

/// What every component of the board scene works on. All of it outlives the components.
struct Stage {
  GameState& state;
  BoardScene& scene;
  Clock& clock;
  Settings& settings;
  SettingsStore& store;
  const Texts& texts;
  AudioManager& audio;
  Random& random;
  Log& log;
};

/// A piece of the board scene's behaviour. Timed steps and tap handlers point back at it, so it
/// stays where it is built.
class Component {
 public:
  explicit Component(const Stage& stage)
      : state_(stage.state),
        scene_(stage.scene),
        clock_(stage.clock),
        settings_(stage.settings),
        store_(stage.store),
        texts_(stage.texts),
        audio_(stage.audio),
        random_(stage.random),
        log_(stage.log) {}
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

 protected:
  ~Component() = default;

  /// Whose turn it is.
  Seat player() const { return state_.players.player; }
  void SaveMenu() const { store_.SaveMenu(settings_); }

  GameState& state_;
  BoardScene& scene_;
  Clock& clock_;
  Settings& settings_;
  SettingsStore& store_;
  const Texts& texts_;
  AudioManager& audio_;
  Random& random_;
  Log& log_;
};

}  // namespace corvanta
