/*
 * Assembles one board scene and drives it: the constructor links the components and then joins the
 * online match, continues a save or starts the mode, and Tick updates the components in a fixed
 * order.
 */
#include "app/game.h"

namespace corvanta {

Game::Game(const Surroundings& around, PlayMode mode, const std::optional<SavedGame>& saved)
    : around_(around),
      state_{saved.value_or(SavedGame()), Play{.mode = mode,
                                               .online = around.platform.rooms.room() != nullptr,
                                               .isMaster = around.platform.rooms.is_master()}},
      stage_{state_,          scene_,        clock_,
             around.settings, around.store,  TextsOf(around.settings.language),
             around.audio,    around.random, around.platform.log},
      managers_(stage_, around.platform.physics),
      data_(stage_, around.platform.files, [this](const SavedGame& loaded) {
        menu_.Resume();
        around_.navigator.OpenBoard(PlayMode::kLoadSavedGame, loaded);
      }) {
  if (!around.store.LoadMenu()) around.platform.log.Write("Data Error!");
  // These three are members built after managers_, so their addresses are filled in here, before
  // the game starts below and can reach them through managers_.
  managers_.Chances = &chances_;
  managers_.Trade = &trade_;
  managers_.Data = &data_;
  if (state_.play.online) {
    managers_.Network =
        &network_.emplace(stage_, managers_, around.platform.rooms, static_cast<MatchHost&>(*this));
  } else if (saved) {
    managers_.Start.ContinueGame();
  } else {
    managers_.Start.StartMode();
  }
}

void Game::Tick() {
  managers_.Help.Update();
  // While paused, neither the clock nor the components below advance; only Help is still updated.
  if (time_scale() == 0) return;
  clock_.Tick();
  managers_.Di.Update();
  managers_.Moving.Update();
  if (network_) network_->Update();
  computer_.Update();
  managers_.Card.Update();
  managers_.Camera.Update();
}

}  // namespace corvanta
