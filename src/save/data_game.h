#pragma once

#include <functional>
#include <optional>

#include "core/services.h"
#include "save/kept_file.h"
#include "ui/stage.h"

namespace corvanta {

/// The board scene's saves: the automatic one, the menu's Save and Load, and the default names.
class DataGame : Component, public SaveStore {
 public:
  /// `open_game` replaces the whole board scene with one that plays on from a loaded game.
  DataGame(const Stage& stage, Files& files, std::function<void(const SavedGame&)> open_game);

  void AutoSave() override;
  std::optional<Names> LoadName() override { return names_.Load(); }
  void SaveName(const Names& names) override { names_.Save(names); }

 private:
  bool HasSaveLeft() const;
  void SaveGame();
  void LoadGame();

  Files& files_;
  KeptFile<Names> names_;
  std::function<void(const SavedGame&)> open_game_;
  /// The game at the start of this turn, which is what Save writes. The button stays hidden until
  /// the first turn change, so it never has an empty or an abandoned game to write.
  std::optional<SavedGame> snapshot_;
};

}  // namespace corvanta
