#pragma once

#include <optional>
#include <vector>

/// Where tooltip bubbles stand near the controls that they point at, in the canvas's units. A
/// bubble and its pointer hide nothing that must stay readable; a bubble that finds no such place
/// waits.
namespace corvanta {

struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

/// One shape that a bubble's text can take.
struct BubbleSize {
  int shape = 0;
  double width = 0;
  double height = 0;
};

/// What a bubble wants: to point at `target`, in one of its `sizes` (the best first), and to hide
/// the `kept` boxes no more than the boxes kept for every bubble.
struct BubbleWish {
  Box target;
  std::vector<BubbleSize> sizes;
  std::vector<Box> kept;
};

/// A bubble's box and its pointer, which runs from `base` on the bubble's edge to `tip`. `turn`
/// counts the bubbles that chose before it.
struct BubblePlace {
  Box box;
  int shape = 0;
  int turn = 0;
  double base_x = 0;
  double base_y = 0;
  double tip_x = 0;
  double tip_y = 0;
};

/// A place for each wish, or none for one that waits. The first `settled` wishes are bubbles
/// already on the screen: they keep their turn and choose first. The others choose one after
/// another, each tried as the first of them, and the plan that leaves the fewest waiting wins.
/// Nothing may hide `kept`; hiding `avoided` costs a little.
std::vector<std::optional<BubblePlace>> ArrangeBubbles(const std::vector<BubbleWish>& wishes,
                                                       int settled, Box screen,
                                                       const std::vector<Box>& kept,
                                                       const std::vector<Box>& avoided);

}  // namespace corvanta
