#pragma once

#include "core/core_component.h"

namespace corvanta {

/// The large card in the middle of the screen.
class MainCardManager : CoreComponent {
 public:
  /// Game seconds from an arrival until the card lies still and its offer opens.
  static constexpr float kOpeningSeconds = 1.1f;
  /// How much longer the computer leaves an offer on screen for the others to read.
  static constexpr float kReadingRealSeconds = 0.5f;

  MainCardManager(const Stage& stage, Managers& managers);

  // Opening and closing (main_card_manager.cpp)

  /// Shows the Field that the chip has reached, drawing a card on a card Field.
  void OpenCard();
  /// Shows the Field picked on the choice screen.
  void TradeOpen(Field field);
  void CloseCard();
  /// Turns a declined Field back from its half-price side, and then runs `then`.
  void CardFace(std::function<void()> then);
  /// Ends the step once a card that has just been opened by hand lies still.
  void HandOffWhenOpen();

  // Taps (card_taps.cpp)

  bool MayRevers() const;
  void Revers();
  void ReversA();
  /// Keeps the card's prompt in line with what a tap would do.
  void Update();

  // The management card (management.cpp)

  bool MayOpenManagment(Field field) const;
  /// A tap on a card of the player's panel. In a deal it adds the Field to his side instead.
  void ManagmentOpen(Field field);
  void ManagmentOpenA(Field field);
  /// Settles the pledges and redemptions, and goes on with the turn.
  void ManagmentClose();

 private:
  static constexpr float kHalfFlipSeconds = 0.35f;
  static constexpr float kSettlingSeconds = 1;

  void Open(Field field, std::string_view animation);
  void PaintDeed();
  void SetPrice(int price);
  void TurnOver(std::function<void()> halfway);

  std::string_view Prompt() const;
  std::string_view ReasonToClose() const;
  void MainCardReverse();
  void TurnDrawnCard();
  void ChanceReverse();
  void ResolveDrawnCard();

  bool MayFlipManagment() const;
  void FlipManagment();
};

}  // namespace corvanta
