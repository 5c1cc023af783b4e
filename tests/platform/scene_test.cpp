/*
 * Builds a desk with two drawers and checks which object a tap or a drag reaches. Layers decide
 * between objects, a cover blocks only inside its own parent, and hiding a parent disables what it
 * holds. The bar and the input field are tested for the bounds they put on values.
 */
#include "platform/scene.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

struct Drawer : Node {
  using Node::Node;
  Button card{*this, "card"};
  // The lock lies above the card and below the handle on layer 2, so one drawer shows both
  // outcomes.
  Cover lock{*this, "lock", HiddenOn(1)};
  Button handle{*this, "handle", On(2)};
};

struct Desk : Scene {
  Desk() : Scene("desk") {}
  Family<Drawer, 1, 2> drawer{*this, "drawer"};
  Cover sheet{*this, "sheet", HiddenOn(3)};
  Scrollbar bar{*this, "bar"};
  InputField input{*this, "input"};
};

TEST(Scene, FindsAnObjectByTheExpressionThatReachesIt) {
  Desk desk;
  EXPECT_EQ(desk.Find("drawer[2].card"), &desk.drawer[2].card);
  EXPECT_EQ(desk.Find("card"), nullptr);
}

TEST(Scene, ACoverTakesTheTapsOfLowerLayersInsideItsParent) {
  Desk desk;
  int knocks = 0;
  desk.drawer[1].lock.OnTap([&] { ++knocks; });
  desk.drawer[1].lock.Show();
  EXPECT_FALSE(desk.drawer[1].card.Tap());
  EXPECT_EQ(knocks, 1);
  EXPECT_TRUE(desk.drawer[1].handle.Tap());
  EXPECT_TRUE(desk.drawer[2].card.Tap());

  desk.sheet.Show();
  EXPECT_FALSE(desk.drawer[1].card.Tap());
  // Still 1: the sheet on layer 3 took the tap, so the lock beneath it heard nothing.
  EXPECT_EQ(knocks, 1);
  EXPECT_FALSE(desk.drawer[1].handle.Tap());
  EXPECT_FALSE(desk.bar.Drag(1));
}

TEST(Scene, AButtonInsideAHiddenParentTakesNoTap) {
  Desk desk;
  desk.drawer[1].Hide();
  EXPECT_FALSE(desk.drawer[1].card.Tap());
}

TEST(Scene, ABarSnapsToItsStepsAndReportsOnlyRealMoves) {
  Desk desk;
  int moves = 0;
  desk.bar.OnDrag([&] { ++moves; });
  desk.bar.SetSteps(4);
  desk.bar.Drag(0.3f);
  // With four steps both 0.3 and 0.2 snap to 0.25, so the second drag changes nothing and is not
  // reported.
  desk.bar.Drag(0.2f);
  EXPECT_EQ(desk.bar.value(), 0.25f);
  EXPECT_EQ(moves, 1);
  desk.bar.Drag(7);
  EXPECT_EQ(desk.bar.step(), 4);
}

TEST(Scene, LongInputIsCutBetweenCharacters) {
  Desk desk;
  std::string full;
  // This letter takes two bytes in UTF-8, so a limit counted in bytes would cut the text too
  // early.
  for (int count = 0; count < InputField::kMaxCharacters; ++count) full += "Ж";
  desk.input.Type(full + "Ж");
  EXPECT_EQ(desk.input.text(), full);
}

}  // namespace
}  // namespace corvanta
