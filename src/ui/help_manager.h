#pragma once

#include <array>
#include <functional>

#include "ui/stage.h"

namespace corvanta {

/// The tooltips that the game asks for at the moment they explain.
enum class Tip {
  kSecondEntry = 4,
  kThrow = 7,
  kBuyOffer = 8,
  kRent = 11,
  kDrawnCard = 12,
  kTurnedCard = 13,
  kCornerCard = 14,
  kOwnField = 15,
  kBuyOut = 16,
  kGoldBuyOut = 17,
  kEndTurn = 18,
  kHeldCard = 22,
  kHolidaysFee = 25,
  kManagementCard = 26,
};

/// The first-time tooltips and the help covers. Silent online and while switched off.
class HelpManager : Component {
 public:
  /// Binds the help covers and the set-up's help button.
  explicit HelpManager(const Stage& stage);

  /// Begins the introduction to the set-up menu.
  void toHelp();
  /// Shows a tooltip at its control, once a game and never for a computer seat. `kHeldCard` is
  /// shown only if the player holds a card that ends his stop.
  void toHelp(Tip tip);
  /// The tooltips of a turn that opens with the throw button.
  void ExplainTurn();
  /// Once a tick: removes the tooltips whose time or subject has gone.
  void Update();

 private:
  /// A tooltip on the screen.
  struct Showing {
    const Node* anchor = nullptr;
    float seconds_left = 0;
  };

  bool Enabled() const;
  bool InCampaign() const;
  /// Whether the tooltip is due: it is the first time, and a human's turn. It is then never again.
  bool Claim(int tooltip);
  /// Runs a step after about as many real seconds, whatever the game speed.
  void Later(float seconds, std::function<void()> step);
  void Show(int tooltip, const Node& anchor);
  bool StillApplies(int tooltip) const;
  const Node& AnchorOf(Tip tip) const;

  void ExplainFirstEntry();
  void ExplainSecondEntry();
  void ExplainBuyOffer();
  void ExplainHeldCard();
  void ExplainPanel();
  void ExplainPanelButton();
  void ExplainIndicator();
  void HelpOpen(Seat seat);

  std::array<Showing, kTooltipCount + 1> showing_{};
};

}  // namespace corvanta
