#pragma once

#include "support/fakes.h"
#include "ui/stage.h"

namespace corvanta {

class MemorySettings : public SettingsStore {
 public:
  std::optional<Settings> LoadMenu() override { return stored; }
  void SaveMenu(const Settings& settings) override { stored = settings; }

  std::optional<Settings> stored;
};

/// Ticks until so many game seconds have passed. The clock must not be paused.
inline void Wait(Clock& clock, float seconds) {
  for (; seconds > 0; seconds -= clock.delta()) clock.Tick();
}

/// A board scene with no game on it, for trying one component alone.
struct BareStage {
  explicit BareStage(Language language = Language::kEn, std::uint64_t seed = 1)
      : settings{.language = language}, random(seed) {}

  GameState state;
  BoardScene scene;
  Clock clock;
  Settings settings;
  MemorySettings store;
  RecordedAudio output;
  AudioManager audio{output};
  Random random;
  RecordedLog log;
  Stage stage{state, scene, clock, settings, store, TextsOf(settings.language), audio, random, log};
};

}  // namespace corvanta
