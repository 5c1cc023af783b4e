#include <gtest/gtest.h>

#include <cstdlib>

#include "window/online/window_player.h"

namespace corvanta {
namespace {

/// Bob joins the room at $ROOMS_URL, and plays until he is killed.
TEST(Guest, Plays) {
  ASSERT_TRUE(std::getenv("ROOMS_URL"));
  WindowPlayer bob(std::getenv("ROOMS_URL"), "Bob", 2);
  bob.driver.Click(bob.lobby().controlPanel.ConnectMatch);
  EXPECT_TRUE(bob.PlayUntil([] { return false; }));
}

}  // namespace
}  // namespace corvanta
