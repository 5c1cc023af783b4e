#include <gtest/gtest.h>

#include <vector>

#include "support/table.h"
#include "window/driver/window_driver.h"

namespace corvanta {
namespace {

/// What the view hides on purpose: the Deal button while it would be refused, the panel under an
/// offered deal, and the cards of a folded panel.
bool IsPutAway(const BoardScene& scene, const Node& node) {
  if (&node == &scene.TradeButton) {
    return scene.MainCard.shown() || scene.ValutChangeInterface.shown() ||
           scene.FirmInterface.shown();
  }
  return std::ranges::any_of(scene.Interface, [&](const PropertyPanel& panel) {
    const bool folded = node.layer() == kPanelLayer && !panel.PlayerButton.on();
    return node.IsInside(panel) && (folded || scene.TradeInterface.Confirm.Visible());
  });
}

/// The buttons that make a move now.
std::vector<Button*> Moves(BoardScene& scene) {
  std::vector<Button*> moves;
  for (Node* node : scene.nodes()) {
    auto* button = dynamic_cast<Button*>(node);
    if (!button || dynamic_cast<Cover*>(node) || node->layer() >= kMenuLayer) continue;
    if (button->InReach() && !IsPutAway(scene, *node)) moves.push_back(button);
  }
  return moves;
}

TEST(RandomPlay, WhateverIsInReachIsDrawnAndNothingWarns) {
  constexpr int kTaps = 150;
  Table table{WithComputers(Humans(3), {3})};
  table.Found(1, 2, 1).GiveGroup(1, 7).GiveGroup(2, 4).Give(2, {22}).SetGold(2, 60).Found(3, 5, 2);
  WindowDriver driver{table, kPhone};
  Random random{1};

  for (int tap = 0; tap < kTaps; ++tap) {
    const std::vector<Button*> moves = Moves(table.scene());
    Button& move = *moves[random.Range(0, static_cast<int>(moves.size()))];
    ASSERT_TRUE(driver.PlaceOf(move)) << move.Path() << " at tap " << tap;
    move.Tap();
    driver.Settle();
  }
}

}  // namespace
}  // namespace corvanta
