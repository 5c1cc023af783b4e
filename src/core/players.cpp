/*
 * Moves Fields between owners, keeps the figures of the player whose turn begins, and takes a
 * surrendering player out of the game. Spawn changes the state first and redraws afterwards, so
 * that the panel cell exists when it is animated. A surrender runs in two halves: SurrenderA
 * strips the player and announces it, then the clock fires WaitSurrender, which removes the chip
 * and passes the turn. Both halves work on player(), so the turn must not move in between.
 */
#include "core/players_interface.h"

#include <algorithm>

#include "core/managers.h"
#include "model/holdings.h"
#include "model/rules.h"

namespace corvanta {
namespace {

constexpr int kRatingTurnLimit = 100;

std::optional<Achievement> AchievementForCollecting(Group group) {
  switch (group) {
    case kResourcesGroup:
      return Achievement::kAllResources;
    case kTransportGroup:
      return Achievement::kAllTransport;
    case kGoldGroup:
      return Achievement::kAllGold;
    default:
      return std::nullopt;
  }
}

}  // namespace

void PlayersInterface::Spawn(Seat seat, Field field, TransferKind kind) {
  Bank& bank = state_.bank;
  if (const Seat giver = state_.fields.owned[field]; giver != kNobody) {
    // The card leaves the giver first, so that TopPrice below is worked out without it.
    DeleteCard(state_, field);
    if (kind != TransferKind::kDeal) state_.fields.rent[field] = RentNominal(field);
    bank.fond[giver] -= Price(field);
    // The maximum needs working out again only when a Field that sets it goes: with Fields of 200
    // and 350, losing the 200 leaves topprice at 350.
    if (bank.topprice[giver] == Price(field)) bank.topprice[giver] = TopPrice(state_, giver);
  }
  SpawnCard(state_, seat, field);
  if (kind == TransferKind::kPurchase) {
    bank.fond[seat] += Price(field);
    bank.topprice[seat] = std::max(bank.topprice[seat], Price(field));
  }
  Redraw();
  // CellOf finds the cell through the owner, so this has to follow SpawnCard.
  CellOf(field).Trigger("Spawn");

  const auto achievement = AchievementForCollecting(GroupOf(field));
  if (achievement && HoldsWholeGroup(state_, GroupOf(field), seat)) {
    managers_.Achieve.Grant(*achievement, seat);
  }
}

void PlayersInterface::Next() {
  Turn& turn = state_.turn;
  turn.twins = turn.crash = false;
  turn.combo = 0;

  Bank& bank = state_.bank;
  const Seat seat = player();
  ++bank.turns[seat];
  bank.capital[seat] = bank.count[seat] + bank.valut[seat] + bank.property[seat];
  bank.capitalMax[seat] = std::max(bank.capitalMax[seat], bank.capital[seat]);

  // The match stops when a player begins turn 101. The counter goes back to 100, since the results
  // table shows it.
  if (state_.play.mode == PlayMode::kRatingMatch && bank.turns[seat] > kRatingTurnLimit) {
    bank.turns[seat] = kRatingTurnLimit;
    managers_.Network->RatingMatchWon(LeaderByCapital(state_), true);
  } else if (!state_.play.online && !OneSideIsLeft(state_)) {
    managers_.Data->AutoSave();
  }
}

void PlayersInterface::ShowCurrentPlayer() {
  ShowPanel(player());
  managers_.Stop.ShowMarks();
  managers_.Camera.MoveCamera();
  managers_.Camera.ChangePoint();
}

bool PlayersInterface::MaySurrender() const {
  const bool window_is_open = state_.card.cardIsOpen || state_.trade.mode != ChoiceMode::kClosed ||
                              scene_.FirmInterface.shown() || scene_.ValutChangeInterface.shown();
  return state_.play.started && !state_.play.over && !state_.turn.action && !window_is_open;
}

void PlayersInterface::Surrender() {
  if (!AllowOrAlert(MaySurrender())) return;
  turn_.Send({OperationType::kPlayerSurrender});
  SurrenderA();
}

// Does the surrender without checking or sending it; Surrender does both beforehand.
void PlayersInterface::SurrenderA() {
  state_.turn.change = false;
  state_.turn.deaht = true;
  managers_.Controller.CloseTurn();
  managers_.Chances->ChanceBack();
  Dispossess(state_, player());
  Redraw();

  audio_.Play(Sound::kGameover);
  scene_.Player[player()].Trigger("GameOver");
  managers_.End.Announce("Surrender", state_.players.PlayerName[player()] + texts_.surrender);
  clock_.After(Results::kAnnouncementSeconds, [this] { WaitSurrender(); });
}

void PlayersInterface::WaitSurrender() {
  scene_.Info.Hide();
  scene_.Player[player()].SetTint(0);
  managers_.Moving.LeaveField();
  state_.chips.active[player()] = false;
  // Fills the places from the back: of 4 active players the first to leave gets result[3], the
  // next result[2]. Row 0 is left for the winner.
  state_.players.result[--state_.chips.activePlayers] = player();
  state_.turn.deaht = false;
  managers_.Moving.Change1();
}

}  // namespace corvanta
