#include "scene/bubble_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace corvanta {
namespace {

constexpr Box kScreen{0, 0, 800, 360};
const std::vector<BubbleSize> kSizes{{0, 224, 58}, {1, 156, 78}, {2, 380, 48}, {3, 120, 98}};

bool Meet(const Box& a, const Box& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Whether the bubble or its pointer, which narrows from 9 on each side to its tip, hides the box.
bool Hides(const BubblePlace& place, const Box& box) {
  if (Meet(place.box, box)) return true;
  const double length = std::hypot(place.tip_x - place.base_x, place.tip_y - place.base_y);
  for (double along = 0; along <= length; along += 1) {
    const double share = along / length;
    const double half = 9 * (1 - share);
    const double x = place.base_x + (place.tip_x - place.base_x) * share;
    const double y = place.base_y + (place.tip_y - place.base_y) * share;
    if (Meet({x - half, y - half, 2 * half, 2 * half}, box)) return true;
  }
  return false;
}

BubbleWish WishFor(Box target) { return {target, kSizes, {}}; }

TEST(BubblePlacement, ABubbleStandsBesideItsControlAndHidesNothingKept) {
  const Box button{600, 250, 120, 48};
  const std::vector<Box> kept{{590, 190, 140, 40}, {480, 250, 110, 48}};
  const auto places = ArrangeBubbles({WishFor(button)}, 0, kScreen, kept, {});
  ASSERT_TRUE(places[0]);
  for (const Box& box : kept) EXPECT_FALSE(Hides(*places[0], box));
  EXPECT_FALSE(Meet(places[0]->box, button));
  // The pointer ends just short of the button.
  EXPECT_LE(std::abs(places[0]->tip_x - std::clamp(places[0]->tip_x, 600.0, 720.0)), 4);
  EXPECT_LE(std::abs(places[0]->tip_y - std::clamp(places[0]->tip_y, 250.0, 298.0)), 4);
}

TEST(BubblePlacement, APointerFindsTheGapBetweenWhatItMustNotHide) {
  // The only free room is above, and straight down from it lies a text: the pointer takes the
  // button's near end instead.
  const Box button{300, 200, 130, 48};
  const std::vector<Box> kept{{0, 0, 300, 360},
                              {300, 250, 500, 110},
                              {436, 150, 364, 100},
                              {330, 160, 100, 30},
                              {300, 0, 500, 40}};
  const auto places = ArrangeBubbles({WishFor(button)}, 0, kScreen, kept, {});
  ASSERT_TRUE(places[0]);
  for (const Box& box : kept) EXPECT_FALSE(Hides(*places[0], box));
}

TEST(BubblePlacement, WhereThereIsRoomForOneTheOtherWaits) {
  // Two buttons side by side under a wall of kept boxes, with room for a single bubble below.
  const Box first{300, 150, 100, 48};
  const Box second{410, 150, 100, 48};
  const std::vector<Box> kept{
      {0, 0, 800, 140}, {0, 140, 290, 220}, {540, 140, 260, 220}, {290, 270, 250, 90}};
  const auto together = ArrangeBubbles({WishFor(first), WishFor(second)}, 0, kScreen, kept, {});
  EXPECT_EQ(std::ranges::count_if(together, [](const auto& place) { return !!place; }), 1);

  // A bubble already on the screen keeps its place, and the newcomer waits.
  const auto settled = ArrangeBubbles({WishFor(second), WishFor(first)}, 1, kScreen, kept, {});
  EXPECT_TRUE(settled[0]);
  EXPECT_FALSE(settled[1]);

  // Walled in on every side, even a lone bubble waits.
  const std::vector<Box> walls{
      {0, 0, 800, 148}, {0, 148, 298, 212}, {402, 148, 398, 212}, {298, 200, 104, 160}};
  EXPECT_FALSE(ArrangeBubbles({WishFor(first)}, 0, kScreen, walls, {})[0]);
}

/// Whether the pointer leaves the bubble at an edge and runs away from it, so that no part of it
/// crosses the bubble, and ends within reach of the target.
bool PointsOutTo(const BubblePlace& place, const Box& target) {
  const Box& box = place.box;
  const double dx = place.tip_x - place.base_x;
  const double dy = place.tip_y - place.base_y;
  const bool outward =
      (place.base_x == box.x && dx <= -1) || (place.base_x == box.x + box.width && dx >= 1) ||
      (place.base_y == box.y && dy <= -1) || (place.base_y == box.y + box.height && dy >= 1);
  const double off_x =
      std::max({0.0, target.x - place.tip_x, place.tip_x - target.x - target.width});
  const double off_y =
      std::max({0.0, target.y - place.tip_y, place.tip_y - target.y - target.height});
  return outward && std::hypot(off_x, off_y) <= 4;
}

TEST(BubblePlacement, APointerLeavesItsBubbleOnTheSideThatFacesItsTarget) {
  // A deed on a phone with five plates down the left, the sale window on its right and the
  // status above: below it, the screen's edge presses the widest bubble against the deed.
  const Box deed{174, 56, 220, 242};
  const BubbleWish explained{deed, {{0, 224, 98}, {1, 156, 136}, {2, 380, 58}, {3, 120, 174}}, {}};
  const std::vector<Box> kept{{8, 8, 160, 216},   {8, 300, 160, 52}, {228, 8, 220, 44},
                              {452, 8, 120, 44},  {688, 8, 104, 48}, {406, 71, 264, 154},
                              {406, 235, 264, 48}};
  const auto places = ArrangeBubbles({explained}, 0, kScreen, kept, {});
  if (places[0]) {
    EXPECT_TRUE(PointsOutTo(*places[0], deed));
    for (const Box& box : kept) EXPECT_FALSE(Hides(*places[0], box));
  }

  // Buttons all over the screen, walled in on all sides but one by kept boxes, among them those
  // at the screen's edges and corners.
  for (double x = 4; x <= 676; x += 48) {
    for (double y = 4; y <= 312; y += 22) {
      const Box button{x, y, 120, 44};
      for (int open = 0; open < 4; ++open) {
        std::vector<Box> walls{{x - 300, y - 200, 720, 188},
                               {x - 300, y + 56, 720, 200},
                               {x - 400, y - 12, 388, 68},
                               {x + 132, y - 12, 400, 68}};
        walls.erase(walls.begin() + open);
        const auto place = ArrangeBubbles({WishFor(button)}, 0, kScreen, walls, {})[0];
        if (place) {
          EXPECT_TRUE(PointsOutTo(*place, button)) << x << ", " << y << ", open on side " << open;
        }
      }
    }
  }
}

}  // namespace
}  // namespace corvanta
