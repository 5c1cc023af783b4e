/*
 * Checks how a view mirrors a scene into objects that can be watched. Changes to the scene are
 * gathered and reach those objects together, either on Flush or when events are processed, so the
 * tests make their changes first and look afterwards. The objects belong to paths in the view and
 * stay valid when another scene is shown.
 */
#include "engine/qt/scene_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <QSignalSpy>
#include <memory>

#include "scene/board_scene.h"

namespace corvanta {
namespace {

TEST(SceneView, ReachFollowsCoversAndParentsThatNobodyWatches) {
  BoardScene scene;
  SceneView view;
  view.Show(scene);
  const SceneObject* buy = view.node("BuyInterface.Buy");
  // A node's own flag says shown although its parent is hidden; visible takes the parents into
  // account.
  EXPECT_TRUE(buy->shown());
  EXPECT_FALSE(buy->visible());

  scene.BuyInterface.Show();
  view.Flush();
  EXPECT_TRUE(buy->inReach());

  scene.ButtonCover.Show();
  view.Flush();
  EXPECT_TRUE(buy->visible());
  EXPECT_FALSE(buy->inReach());
}

TEST(SceneView, PassesOnAWholeStepWithItsTriggersLast) {
  BoardScene scene;
  SceneView view;
  view.Show(scene);
  const SceneObject* banner = view.node("ChangeTurn");
  // The watchers are attached before the changes, or they would miss them.
  const QSignalSpy flickers(banner, &SceneObject::shownChanged);
  std::vector<int> tints_at_trigger;
  QObject::connect(banner, &SceneObject::triggered,
                   [&] { tints_at_trigger.push_back(banner->tint()); });

  scene.ChangeTurn.Hide();
  // The tint is set after this call, yet the trigger must find it at 3. Hiding and reappearing
  // within one step cancel out, so no change of shown is reported.
  scene.ChangeTurn.Reappear();
  scene.ChangeTurn.SetTint(3);
  QCoreApplication::processEvents();

  EXPECT_THAT(tints_at_trigger, testing::ElementsAre(3));
  EXPECT_TRUE(flickers.empty());
}

TEST(SceneView, ObjectsOutliveAReplacedSceneAndDropItsPendingChanges) {
  auto scene = std::make_unique<BoardScene>();
  SceneView view;
  view.Show(*scene);
  SceneObject* end = view.node("End");
  const QSignalSpy triggers(end, &SceneObject::triggered);
  const QSignalSpy screen_swaps(&view, &SceneView::nameChanged);
  scene->End.Trigger("pushButton");
  scene->End.SetTint(2);

  // The old scene is destroyed here while the view still shows it, with a trigger and a tint of 2
  // not yet passed on. Neither may reach the object afterwards.
  scene = std::make_unique<BoardScene>();
  scene->End.Show();
  int taps = 0;
  scene->End.OnTap([&] { ++taps; });
  view.Show(*scene);
  // The object was obtained under the old scene, but its tap has to run the handler of the new
  // one.
  end->tap();

  EXPECT_TRUE(end->shown());
  EXPECT_EQ(end->tint(), 0);
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(triggers.empty());
  EXPECT_TRUE(screen_swaps.empty());
}

TEST(SceneView, AnUnknownPathFailsTheTest) {
  BoardScene scene;
  SceneView view;
  view.Show(scene);
  // The expected failure is caught by the macro, which itself fails unless exactly one non-fatal
  // failure with this text occurs.
  EXPECT_NONFATAL_FAILURE(view.node("Interface[6]"), "Unknown scene object \"Interface[6]\"");
}

}  // namespace
}  // namespace corvanta
