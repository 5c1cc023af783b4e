#pragma once

#include <optional>

#include "ai/ai_manager.h"
#include "app/operations.h"
#include "app/screen.h"
#include "app/surroundings.h"
#include "core/managers.h"
#include "online/network_manager.h"
#include "save/data_game.h"
#include "ui/main_menu.h"

namespace corvanta {

/// The scene "game": one game, from its set-up or its save file to its end.
class Game final : public Screen, MainMenuHost, MatchHost {
 public:
  Game(const Surroundings& around, PlayMode mode, const std::optional<SavedGame>& saved);

  BoardScene& scene() override { return scene_; }
  void Tick() override;
  void Back() override { menu_.Back(); }

  GameState& state() { return state_; }
  Managers& managers() { return managers_; }
  ChancesManager& chances() { return chances_; }
  AIManager& computer() { return computer_; }
  Operations& operations() { return operations_; }

 private:
  void Leave() override { around_.navigator.OpenMenu(); }
  void Quit() override { around_.navigator.Quit(); }
  void Surrender() override { managers_.Inter.Surrender(); }
  void SendSpeed(float speed, bool turbo) override { network_->Events().GameSpeed(speed, turbo); }
  void SendPhrase(int phrase) override { network_->Events().DialogMessage(phrase); }

  bool Replay(const Operation& operation) override { return operations_.Replay(operation); }
  void TakeOver(Seat seat) override { computer_.TakeOver(seat); }
  void HandBack(Seat seat) override { computer_.HandBack(seat); }
  void ReciveDialog(int phrase) override { menu_.ReciveDialog(phrase); }

  // In the order in which they wake: the registry, the other components, and then the menu, which
  // applies the settings. The game starts when all of them stand.
  Surroundings around_;
  GameState state_;
  BoardScene scene_;
  Stage stage_;
  Managers managers_;
  FirmManager firm_{stage_, managers_};
  ChancesManager chances_{stage_, managers_};
  TradeManager trade_{stage_, managers_};
  AIManager computer_{stage_, managers_, firm_, chances_, trade_};
  Operations operations_{stage_, managers_, firm_, chances_, trade_};
  DataGame data_;
  MainMenu menu_{stage_, managers_.Help, *this};
  std::optional<NetworkManager> network_;  ///< Only online.
};

}  // namespace corvanta
