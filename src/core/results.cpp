/*
 * Ends the game and fills the results table, winners first. Winner handles ordinary games and
 * passes a rating match to the network, while RatingWinner fills the table once both ratings are
 * known. Both stop the game first and open the end menu after a delay, during which the board
 * stays in view.
 */
#include "core/results.h"

#include "core/managers.h"
#include "model/rules.h"

namespace corvanta {
namespace {

constexpr float kEndMenuTimeScale = 1.5f;

}  // namespace

void Results::Winner() {
  if (state_.play.over) return;
  if (state_.play.mode == PlayMode::kRatingMatch) {
    managers_.Network->RatingMatchWon(player(), false);
    return;
  }
  StopGame();
  std::string names = state_.players.PlayerName[player()];
  int row = 0;
  FillRow(row++, player(), player(), 1);
  for (const Seat mate : kSeats) {
    if (mate == player() || !AreTeammates(state_, mate, player())) continue;
    names += ", " + state_.players.PlayerName[mate];
    // A teammate already out is named in the message, but gets a row from the result list below.
    if (state_.chips.active[mate]) FillRow(row++, mate, player(), 1);
  }
  // The active winners take the first rows, and players who left were stored from the back, so the
  // two meet without a gap. With one winner of three, row 0 is the winner and rows 1 and 2 come
  // from result.
  for (; row <= kMaxSeats; ++row) {
    if (state_.players.result[row] != kNobody) FillRow(row, state_.players.result[row], player());
  }
  managers_.Achieve.RecordEndOfGame();
  Announce("Victory", (state_.match.coop ? texts_.winners : texts_.winner) + names + " !");
  ShowEndMenuLater();
}

void Results::RatingWinner(Rated winner, Rated loser) {
  StopGame();
  int row = 0;
  // Adds the allies of one human that are still active, or those that are out, and moves row on.
  // The order is winner, active allies, loser, active allies, then the fallen of both sides.
  const auto add_allies = [&](Seat human, bool active) {
    for (const Seat ally : kSeats) {
      if (ally != human && AreTeammates(state_, ally, human) &&
          state_.chips.active[ally] == active) {
        FillRow(row++, ally, winner.seat);
      }
    }
  };
  for (const Rated& human : {winner, loser}) {
    FillRow(row++, human.seat, winner.seat).Rating.SetNumber(human.rating);
    add_allies(human.seat, true);
  }
  add_allies(winner.seat, false);
  add_allies(loser.seat, false);
  ShowEndMenuLater();
}

void Results::StopGame() {
  // This flag makes a later Winner call return at once and bars any surrender.
  state_.play.over = true;
  state_.turn.Ai = false;
  state_.turn.process = AiProcess::kStopped;
  managers_.Controller.CloseTurn();
  scene_.GlobalCover.Show();
  scene_.GlobalText.Hide();
  scene_.OnlineText.Hide();
  scene_.Menu.SurrenderButton.Hide();
}

void Results::Announce(std::string_view sprite, std::string_view message) {
  scene_.GlobalText.Hide();
  Notice& info = scene_.Info;
  info.SetSprite(sprite);
  // The colour is the current player's, so the message must be shown before the turn passes.
  info.SetTint(state_.players.color[player()]);
  info.label.SetText(message);
  info.Show();
  info.Trigger("GameOver");
}

ResultRow& Results::FillRow(int row, Seat seat, Seat winner, int extra_turns) {
  ResultRow& result = scene_.EndMenu.Result[row];
  result.SetSprite(seat == winner || AreTeammates(state_, seat, winner) ? "Victory" : "");
  result.SetTint(state_.players.color[seat]);
  result.ResultName.SetText(state_.players.PlayerName[seat]);
  // The table shows the highest capital reached, not the final one.
  result.Capital.SetNumber(state_.bank.capitalMax[seat]);
  result.Turns.SetNumber(state_.bank.turns[seat] + extra_turns);
  result.Show();
  return result;
}

void Results::ShowEndMenuLater() {
  clock_.After(kAnnouncementSeconds, [this] {
    for (Node* gone :
         std::initializer_list<Node*>{&scene_.Info, &scene_.MainMenuButton, &scene_.Menu,
                                      &scene_.ViewButton, &scene_.GameInterface, &scene_.Disconnect,
                                      &scene_.DialogButton, &scene_.DialogInterface}) {
      gone->Hide();
    }
    // Changed only now, so that the announcement runs its full time at the former scale.
    clock_.SetTimeScale(kEndMenuTimeScale);
    scene_.EndMenu.Show();
  });
}

}  // namespace corvanta
