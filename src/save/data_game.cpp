/*
 * Saves the running game and loads a saved one. While a save is left, AutoSave copies the state
 * into snapshot_ and writes it to the automatic slot; a tap on Save writes that same copy to the
 * manual slot, so AutoSave has to run first. A tap on Load reads the manual slot and hands the
 * game to open_game_.
 */
#include "save/data_game.h"

#include <cassert>
#include <utility>

#include "save/game_file.h"

namespace corvanta {

DataGame::DataGame(const Stage& stage, Files& files,
                   std::function<void(const SavedGame&)> open_game)
    : Component(stage),
      files_(files),
      names_(files, kNamesFile, log_),
      open_game_(std::move(open_game)) {
  scene_.Menu.SaveButton.OnTap([this] { SaveGame(); });
  scene_.Menu.LoadButton.OnTap([this] { LoadGame(); });
}

bool DataGame::HasSaveLeft() const {
  return state_.match.Campaign == 0 || CampaignSavesLeft(state_.match.Campaign) > 0;
}

void DataGame::AutoSave() {
  // Also with no save left: the button's label is what tells the player so.
  scene_.Menu.SaveButton.Show();
  if (!HasSaveLeft()) return;
  snapshot_ = state_;
  if (!WriteGame(files_, SaveSlot::kAuto, *snapshot_))
    log_.Write("Cannot write the automatic save");
}

void DataGame::SaveGame() {
  if (!HasSaveLeft()) return audio_.Play(Sound::kAlert);
  assert(snapshot_);
  if (!WriteGame(files_, SaveSlot::kManual, *snapshot_)) {
    log_.Write("Cannot write the saved game");
    return audio_.Play(Sound::kAlert);
  }
  audio_.Play(Sound::kConfirm);
  scene_.Menu.SaveButton.Hide();
  // Only a save that was written is counted. A Campaign of 0 stays 0, which HasSaveLeft takes as
  // no limit.
  if (state_.match.Campaign > 0) ++state_.match.Campaign;
}

void DataGame::LoadGame() {
  const std::optional<SavedGame> game = ReadGame(files_, SaveSlot::kManual, state_, log_);
  if (game) return open_game_(*game);
  audio_.Play(Sound::kAlert);
  scene_.Menu.LoadButton.Trigger("Refused");
}

}  // namespace corvanta
