#pragma once

#include "model/cards.h"
#include "model/holdings.h"
#include "model/rules.h"

namespace corvanta {

/// Late in a game of five, at the start of seat 2's turn. Seat 1 has an equipped Organization, seat
/// 2 a pledged Field and a Gold Field, seat 3 is on Holidays with a card that ends them, seat 4 has
/// left, and seat 5 is the computer's.
inline SavedGame SampleGame() {
  GameState game;
  game.players.player = 2;
  game.players.color = {0, 3, 1, 5, 2, 4};
  game.players.PlayerName = {"", "Ada", "Игрок", "Игрок", "\"Bo\" 🎲", ""};
  game.chips.position = {0, 5, 32, kHolidaysField, 9, 0};
  game.chips.nextField = {0, 1, 2, 1, 3, 0};
  for (const Seat seat : {1, 2, 3}) {
    game.chips.field[game.chips.nextField[seat]][game.chips.position[seat]] = true;
  }
  game.chips.mode = 5;
  game.chips.endTurn = 32;
  game.stops.stop[3] = 2;
  game.match.ai[5] = true;
  game.match.h[4] = game.match.h[25] = true;
  game.bank.count = {0, 1250, 730, -40, -900, 3100};
  game.bank.valut[2] = 60;
  game.bank.turns = {0, 21, 20, 19, 12, 18};

  for (const Field field : FieldsOf(1)) SpawnCard(game, 1, field);
  game.firms.union_[1] = 1;
  game.firms.x[1] = 2;
  game.firms.y[1] = game.firms.z[1] = 1;
  game.bank.machine[1] = 4;
  RefreshRents(game, 1);
  game.fields.rent[12] = 0;
  for (const Field field : {12, 13, 22, 5, 21}) SpawnCard(game, 2, field);
  for (const Field field : {8, 44}) SpawnCard(game, 3, field);
  for (const Field field : {33, 34, 24}) SpawnCard(game, 4, field);
  for (const Field field : {60, 61, 63, 54}) SpawnCard(game, 5, field);

  Dispossess(game, 4);
  game.chips.active = {false, true, true, true, false, true};
  game.chips.activePlayers = 4;
  game.players.result[4] = 4;

  game.decks.chMix = 20;
  game.decks.shMix = 7;
  game.players.player = 3;
  HoldDrawnCard(game);
  game.players.player = 2;
  return game;
}

}  // namespace corvanta
