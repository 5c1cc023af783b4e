#pragma once

#include "core/core_component.h"

namespace corvanta {

enum class TransferKind {
  kPurchase,  ///< From the Bank, by a buy-out or at an auction. It counts towards `fond`.
  kGoldBuyOut,
  kDeal,  ///< A pledged Field stays pledged.
};

/// The players: their panels and plates, what they own, and their coming and going.
class PlayersInterface : CoreComponent {
 public:
  PlayersInterface(const Stage& stage, Managers& managers);

  // Panels (players_interface.cpp)

  /// Brings plates, panels and the marks on the board into line with the state.
  void Redraw();
  /// Shows this seat's panel and balance, and no other.
  void ShowPanel(Seat seat);
  /// The panel cell of a held Field.
  Button& CellOf(Field field);
  /// Gives a small card the look of a Field as it stands.
  void PaintCard(Image& card, Field field);

  // Players (players.cpp)

  /// Every change of owner in play. The caller moves the price.
  void Spawn(Seat seat, Field field, TransferKind kind);
  /// Counts the turn that begins, and saves the game.
  void Next();
  /// Turns the screen and the camera to the player whose turn begins.
  void ShowCurrentPlayer();

  /// The game awaits the current player's tap, with no card or window open.
  bool MaySurrender() const;
  void Surrender();
  void SurrenderA();

 private:
  void BindPanel(PropertyPanel& panel);
  void RedrawPlate(Seat seat);
  void RedrawPanel(Seat seat);
  void RedrawBoard();

  void WaitSurrender();
};

}  // namespace corvanta
