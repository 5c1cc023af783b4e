/*
 * Advances the menu's clock and turns a chosen mode into a request to open the board, reading the
 * save first for the two modes that need one.
 */
#include "app/start_menu.h"

#include "save/game_file.h"

namespace corvanta {

StartMenu::StartMenu(const Surroundings& around)
    : around_(around),
      launcher_(stage_, first_screen_, around.platform.rooms, around.platform.preferences,
                around.random,
                [this](PlayMode mode) { around_.navigator.OpenBoard(mode, std::nullopt); }) {}

void StartMenu::Tick() { clock_.Tick(); }

void StartMenu::StartGame(PlayMode mode) {
  if (mode != PlayMode::kContinueAutosave && mode != PlayMode::kLoadSavedGame) {
    around_.navigator.OpenBoard(mode, std::nullopt);
    return;
  }
  const SaveSlot slot = mode == PlayMode::kContinueAutosave ? SaveSlot::kAuto : SaveSlot::kManual;
  if (auto saved = ReadGame(around_.platform.files, slot, SavedGame(), around_.platform.log)) {
    around_.navigator.OpenBoard(mode, std::move(saved));
  } else {
    // Without a saved game no board is requested and the menu stays; the refusal shows on the
    // button that belongs to the slot, Continue for the autosave and Load otherwise.
    around_.audio.Play(Sound::kAlert);
    (slot == SaveSlot::kAuto ? scene_.LocalEnter.Continue : scene_.LocalEnter.Load)
        .Trigger("Refused");
  }
}

}  // namespace corvanta
