#include <gtest/gtest.h>

#include <vector>

#include "support/table.h"
#include "window/driver/window_driver.h"

namespace corvanta {
namespace {

/// The buttons that make a move now. The cards of a folded panel are not among them.
std::vector<Button*> Moves(BoardScene& scene) {
  const auto folded_away = [&](const Node& node) {
    return node.layer() == kPanelLayer && std::ranges::any_of(scene.Interface, [&](auto& panel) {
             return node.IsInside(panel) && !panel.PlayerButton.on();
           });
  };
  std::vector<Button*> moves;
  for (Node* node : scene.nodes()) {
    auto* button = dynamic_cast<Button*>(node);
    if (!button || dynamic_cast<Cover*>(node) || node->layer() >= kMenuLayer) continue;
    if (button->InReach() && !folded_away(*node)) moves.push_back(button);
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
