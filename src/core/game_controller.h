#pragma once

#include "core/core_component.h"

namespace corvanta {

/// The phases of a turn, and the business of the Field where a move ends.
class GameController : CoreComponent {
 public:
  using CoreComponent::CoreComponent;

  // The phases (game_controller.cpp)

  /// Opens the current player's turn, or ends the game if his side is the last.
  void TurnOn();
  /// Takes away the deal button and the money operations as the throw begins.
  void TurnOff();
  /// The move's business is done: on to the debt, another throw, or the End button.
  void ChangeOn();
  /// Puts the turn aside while a money window is open.
  void SuspendTurn();
  /// Returns to wherever the turn stands now that the money window has closed.
  void ResumeTurn();
  /// A held card has ended a Crash: the turn is played after all.
  void CancelMissedTurn();
  /// Takes all the controls of the turn off the screen.
  void CloseTurn();
  /// The current player's panel takes taps for pledges, Organizations and gold.
  bool MoneyOperationsAreOpen() const { return !panel().Cover.shown(); }

  // Arrival and purchases (arrival.cpp)

  /// Chooses the offer of the Field that the chip has reached.
  void BuyOn();
  void Buying1();
  void CloseRepur1();
  void StartField();

  // Rent and Gold Fields (rent.cpp)

  void Renting();
  void ValutBuying1();
  void FinishTurn();

 private:
  void OpenTurn();
  void EndMove();
  void OfferThrow();
  void OfferEnd();
  void OfferDebt();

  void OfferPurchase();
  void OfferBuyOut(Field field);
  void BuyOff();

  void RentOn(Field field);
  bool OfferGoldField(Field field, float extra_real_seconds);
};

}  // namespace corvanta
