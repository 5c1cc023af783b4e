#pragma once

#include "core/auction_manager.h"
#include "core/button_manager.h"
#include "core/dice.h"
#include "core/game_controller.h"
#include "core/main_card_manager.h"
#include "core/player_moving.h"
#include "core/players_interface.h"
#include "core/results.h"
#include "core/services.h"
#include "core/start_manager.h"
#include "core/stop_turn.h"
#include "core/turn_flow.h"
#include "core/valut_change.h"
#include "ui/achievements.h"
#include "ui/camera_follow.h"
#include "ui/help_manager.h"
#include "ui/text_manager.h"

namespace corvanta {

/// The registry of a board scene: it owns the components of the turn, and through it they reach
/// each other and the services from above.
struct Managers {
  Managers(const Stage& stage, DicePhysics& physics);

  TextManager Text;
  HelpManager Help;
  Achievements Achieve;
  CameraFollow Camera;
  Dice Di;

  TurnFlow Turn;
  ButtonManager Button;
  GameController Controller;
  PlayerMoving Moving;
  MainCardManager Card;
  PlayersInterface Inter;
  AuctionManager Auction;
  StopTurn Stop;
  ValutChange Cha;
  StartManager Start;
  Results End;

  // Connected before the game starts. `Network` stays null offline.
  CardTable* Chances = nullptr;
  Choices* Trade = nullptr;
  SaveStore* Data = nullptr;
  OnlineMatch* Network = nullptr;
};

}  // namespace corvanta
