#include <gtest/gtest.h>

#include <QQuickItem>
#include <glm/gtc/quaternion.hpp>

#include "support/crowded_board.h"
#include "window/driver/window_driver.h"

namespace corvanta {
namespace {

constexpr glm::vec3 kUp{0, 1, 0};

/// Whitens the patch of dark pixels at a point, and says whether there was one.
bool ErasePatch(QImage& image, QPoint start) {
  const auto dark = [&](QPoint at) { return image.valid(at) && qGreen(image.pixel(at)) < 110; };
  if (!dark(start)) return false;
  for (std::vector open{start}; !open.empty();) {
    const QPoint at = open.back();
    open.pop_back();
    if (!dark(at)) continue;
    image.setPixelColor(at, Qt::white);
    open.insert(open.end(),
                {at + QPoint(1, 0), at - QPoint(1, 0), at + QPoint(0, 1), at - QPoint(0, 1)});
  }
  return true;
}

int DarkPatches(QImage image) {
  int patches = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) patches += ErasePatch(image, {x, y});
  }
  return patches;
}

struct World : testing::Test {
  /// A square of this edge, from straight above its centre.
  QImage CloseUp(glm::vec3 centre, float edge) {
    constexpr float kHeight = 5;
    constexpr int kPixels = 120;
    const float seen = edge * kPhone.height() / kPixels;
    board.scene.Camera.SetPose({centre + kHeight * kUp, glm::quat({0, 0, 1}, kUp)});
    board.scene.FieldOfView.SetValue(glm::degrees(2 * std::atan(seen / 2 / kHeight)));
    return driver.Picture().copy((kPhone.width() - kPixels) / 2, (kPhone.height() - kPixels) / 2,
                                 kPixels, kPixels);
  }

  /// On a Field, as seen from outside the board.
  QColor ColorAt(Field field, float right, float outward) {
    const Pose pose = FieldPose(field);
    const QImage spot = CloseUp(pose.position + pose.rotation * glm::vec3(right, 0, outward), 0.1f);
    return spot.pixelColor(spot.rect().center());
  }

  CrowdedBoard board;
  WindowDriver driver{board.scene, board.stage.texts, kPhone};
};

TEST_F(World, ADieShowsThePipsThatTheGameReadsAndLingersOnceItIsHidden) {
  Body& die = board.scene.Die[1];
  const auto top = [&] { return CloseUp(kUp, 0.76f); };
  for (int face = 1; face <= 6; ++face) {
    die.SetPose({0.5f * kUp, glm::quat(FaceNormal(face), kUp)});
    EXPECT_EQ(DarkPatches(top()), face);
  }

  const QImage lying = top();
  die.Hide();
  driver.Run(0.9f);
  EXPECT_EQ(top(), lying);
  driver.Run(1);
  EXPECT_NE(top(), lying);
}

TEST_F(World, TheFaceIsPrintedTheWayRoundThatTheChipsWalk) {
  const QColor water = ColorAt(5, 0, -1.2f);
  const QColor gold = ColorAt(22, 0, -1.2f);
  EXPECT_NEAR(water.hue(), 175, 15);
  EXPECT_NEAR(gold.hue(), 45, 15);
  EXPECT_GT(std::min(water.saturation(), gold.saturation()), 120);
}

TEST_F(World, AnOwnersPlaqueFollowsAPledgeAndANewOwner) {
  Image& own = board.scene.Fields[21].Own;
  const auto plaque = [&] { return ColorAt(21, 0.42f, 2); };
  const auto paper = [&] { return ColorAt(21, 0.68f, 0.8f); };
  own.SetTint(2);
  EXPECT_NEAR(plaque().hue(), 217, 15);
  const int clean = paper().value();

  own.SetSprite("Pledged");
  driver.Run(1);
  EXPECT_LT(plaque().value(), 50);
  EXPECT_LT(paper().value(), 0.8 * clean);
}

TEST(BoardFace, NoLetteringOverflowsItsPlaceInEitherLanguage) {
  for (const Language language : {Language::kEn, Language::kRu}) {
    CrowdedBoard board{language};
    WindowDriver driver{board.scene, board.stage.texts, kPhone};
    int letterings = 0;
    for (std::vector open{driver.window().contentItem()}; !open.empty();) {
      const QQuickItem* item = open.back();
      open.pop_back();
      for (QQuickItem* child : item->childItems()) open.push_back(child);
      if (auto* source = item->property("sourceItem").value<QQuickItem*>()) open.push_back(source);
      if (!QByteArray(item->metaObject()->className()).startsWith("Lettering")) continue;
      ++letterings;
      SCOPED_TRACE(item->property("text").toString().toStdString());
      EXPECT_LE(item->property("contentWidth").toReal(), item->width() + 1);
      EXPECT_LE(item->property("contentHeight").toReal(), item->height() + 1);
    }
    EXPECT_GT(letterings, kFieldCount);
  }
}

}  // namespace
}  // namespace corvanta
