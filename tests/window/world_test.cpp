/*
 * Renders the board through a WindowDriver and checks what a player would see, by two methods. The
 * picture tests point the scene's camera at a small square, grab the frame, and count dark patches
 * or read a pixel's hue and brightness. The layout tests walk the QQuickItem tree, collect the
 * rectangles that the controls paint, and compare them with Fields and chips projected through the
 * same camera. Animated changes need driver.Run to pass some seconds before the next sample.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "scene/menu_scene.h"
#include "support/crowded_board.h"
#include "support/table.h"
#include "window/driver/window_driver.h"

namespace corvanta {
namespace {

constexpr glm::vec3 kUp{0, 1, 0};

/// Whitens the patch of dark pixels at a point, and says whether there was one.
bool ErasePatch(QImage& image, QPoint start) {
  // Bounds are tested before the pixel is read, so the fill may step off the edge of the image.
  const auto dark = [&](QPoint at) { return image.valid(at) && qGreen(image.pixel(at)) < 110; };
  if (!dark(start)) return false;
  for (std::vector open{start}; !open.empty();) {
    const QPoint at = open.back();
    open.pop_back();
    // A pixel can be pushed by several neighbours before it is whitened. This second look skips
    // the repeats, and whitening is what makes the loop end.
    if (!dark(at)) continue;
    image.setPixelColor(at, Qt::white);
    open.insert(open.end(),
                {at + QPoint(1, 0), at - QPoint(1, 0), at + QPoint(0, 1), at - QPoint(0, 1)});
  }
  return true;
}

// Takes the image by value, since counting erases it. A patch is counted at its first pixel in
// scan order and is gone before the scan reaches the rest. Patches that touch only at a corner
// count as two.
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
    // The full window height must span this much of the world for the middle 120 pixels to span
    // edge. With a window 840 pixels high and an edge of 0.76, seen is 5.32, so the angle is 2 *
    // atan(2.66 / 5), about 56 degrees. The scale holds at the height of centre; nearer things
    // look larger.
    const float seen = edge * kPhone.height() / kPixels;
    // The rotation carries the camera's +z to world up, so its view along -z points straight down.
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

  // Declared before the driver, which is built from its scene and texts and is destroyed first.
  CrowdedBoard board;
  WindowDriver driver{board.scene, board.stage.texts, kPhone};
};

TEST_F(World, ADieShowsThePipsThatTheGameReadsAndLingersOnceItIsHidden) {
  Body& die = board.scene.Die[1];
  const auto top = [&] { return CloseUp(kUp, 0.76f); };
  for (int face = 1; face <= 6; ++face) {
    // Turns the normal of this face to point up, so the pips seen from above must number face.
    die.SetPose({0.5f * kUp, glm::quat(FaceNormal(face), kUp)});
    EXPECT_EQ(DarkPatches(top()), face);
  }

  const QImage lying = top();
  die.Hide();
  // The two runs add up: the picture must be unchanged 0.9 seconds after Hide and different after
  // 1.9.
  driver.Run(0.9f);
  EXPECT_EQ(top(), lying);
  driver.Run(1);
  EXPECT_NE(top(), lying);
}

TEST_F(World, TheFaceIsPrintedTheWayRoundThatTheChipsWalk) {
  // A negative outward samples the side of the Field nearer the middle of the board.
  const QColor water = ColorAt(5, 0, -1.2f);
  const QColor gold = ColorAt(22, 0, -1.2f);
  EXPECT_NEAR(water.hue(), 175, 15);
  EXPECT_NEAR(gold.hue(), 45, 15);
  // The hue of a nearly grey pixel means little, so the weaker of the two saturations must pass as
  // well.
  EXPECT_GT(std::min(water.saturation(), gold.saturation()), 120);
}

TEST_F(World, AnOwnersPlaqueFollowsAPledgeAndANewOwner) {
  Image& own = board.scene.Fields[21].Own;
  const auto plaque = [&] { return ColorAt(21, 0.42f, 2); };
  const auto paper = [&] { return ColorAt(21, 0.68f, 0.8f); };
  own.SetTint(2);
  EXPECT_NEAR(plaque().hue(), 217, 15);
  // Both lambdas take a new picture at every call, so the unpledged brightness has to be kept
  // before the sprite changes.
  const int clean = paper().value();

  own.SetSprite("Pledged");
  driver.Run(1);
  EXPECT_LT(plaque().value(), 50);
  EXPECT_LT(paper().value(), 0.8 * clean);
}

TEST(KeptWorld, TheNextGameOpensOnAWorldThatShowsNothingOfTheLast) {
  BareStage next;
  // The temporary driver is gone at the end of this statement, before the second driver shows the
  // same scene.
  const QImage expected = WindowDriver{next.scene, next.stage.texts, kPhone}.Run(3).Picture();

  CrowdedBoard last;
  MenuScene menu;
  WindowDriver driver{last.scene, last.stage.texts, kPhone};
  driver.Run(1).Show(menu).Run(1).Show(next.scene).Run(3);
  EXPECT_EQ(driver.Picture(), expected);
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
      // An item drawn through a texture source need not be a child of anything in the walk, so the
      // link is followed too. Items without the property yield null. No visited set is kept, so
      // such links must not form a loop.
      if (auto* source = item->property("sourceItem").value<QQuickItem*>()) open.push_back(source);
      if (!QByteArray(item->metaObject()->className()).startsWith("Lettering")) continue;
      ++letterings;
      SCOPED_TRACE(item->property("text").toString().toStdString());
      EXPECT_LE(item->property("contentWidth").toReal(), item->width() + 1);
      EXPECT_LE(item->property("contentHeight").toReal(), item->height() + 1);
    }
    // Without this, a renamed Lettering type would match nothing and the test would pass
    // unchecked.
    EXPECT_GT(letterings, kFieldCount);
  }
}

/// Where a box of the board shows in the window, in pixels.
QRectF OnScreen(const BoardScene& scene, QSizeF window, glm::vec3 low, glm::vec3 high) {
  const Pose& eye = scene.Camera.pose();
  const float ratio = static_cast<float>(window.width() / window.height());
  const glm::mat4 lens =
      glm::perspective(glm::radians(scene.FieldOfView.value()), ratio, 1.0f, 500.0f);
  glm::vec2 least(std::numeric_limits<float>::max());
  // lowest() is the most negative float; min() would be the smallest positive one and spoil the
  // maximum.
  glm::vec2 most(std::numeric_limits<float>::lowest());
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of corner pick the high or low side of each axis: 5 is binary 101, giving high x,
    // low y, high z.
    const glm::vec3 point{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                          corner & 4 ? high.z : low.z};
    const glm::vec4 clip = lens * glm::vec4(glm::inverse(eye.rotation) * (point - eye.position), 1);
    // Divides by w, flips y because window rows grow downwards, and maps -1..1 to pixels. A
    // divided point of (0.5, 0.5) in a 1000 by 800 window lands at (750, 200). Corners must lie in
    // front of the camera, where w is positive.
    const glm::vec2 at = (glm::vec2(1, -1) * glm::vec2(clip) / clip.w + 1.0f) / 2.0f *
                         glm::vec2(window.width(), window.height());
    least = glm::min(least, at);
    most = glm::max(most, at);
  }
  return {QPointF(least.x, least.y), QPointF(most.x, most.y)};
}

using Painted = std::vector<std::pair<QString, QRectF>>;

/// What a layer of the board screen paints, each with its place in the window as far as nothing
/// cuts it off, and named by the objects that it stands for.
Painted PaintedBy(QQuickItem* root) {
  Painted painted;
  for (std::vector open{root}; !open.empty();) {
    QQuickItem* item = open.back();
    open.pop_back();
    // Skipping before the children are pushed drops the whole subtree of a hidden or transparent
    // item.
    if (!item->isVisible() || item->opacity() < 0.01) continue;
    for (QQuickItem* child : item->childItems()) open.push_back(child);
    // Children are already pushed here, since an item that paints nothing itself may hold some
    // that do.
    if (!(item->flags() & QQuickItem::ItemHasContents) || item->size().isEmpty()) continue;
    QRectF place = item->mapRectToScene({{0, 0}, item->size()});
    QString name = item->metaObject()->className();
    // Starts at the item itself and climbs past root to the top, so clips outside the layer count
    // and names run from innermost to outermost.
    for (const QQuickItem* above = item; above; above = above->parentItem()) {
      if (above->clip()) place &= above->mapRectToScene({{0, 0}, above->size()});
      if (!above->objectName().isEmpty()) name += " in " + above->objectName();
    }
    if (!place.isEmpty()) painted.emplace_back(name, place);
  }
  return painted;
}

/// The layer whose object has that name, or whose type has.
QQuickItem* Layer(QQuickItem* root, const QString& name) {
  for (std::vector open{root}; !open.empty();) {
    QQuickItem* item = open.back();
    open.pop_back();
    // QML adds a generated suffix to a component's class name, so only the part before it can be
    // compared.
    if (item->objectName() == name ||
        QString(item->metaObject()->className()).startsWith(name + "_QMLTYPE")) {
      return item;
    }
    for (QQuickItem* child : item->childItems()) open.push_back(child);
  }
  return nullptr;
}

void ExpectClear(const Painted& controls, const std::string& what, const QRectF& place) {
  for (const auto& [name, control] : controls) {
    // Shrinking by half a pixel forgives rounding: a place ending at 140 does not clash with a
    // control starting at 139.6.
    EXPECT_FALSE(control.intersects(place.adjusted(0.5, 0.5, -0.5, -0.5)))
        << name.toStdString() << " over " << what;
  }
}

/// Every Field and chip, as the turn passes to a player on holidays who holds a card and another
/// player leaves. The notices over the board keep inside its ring of Fields.
void ExpectTheBoardClearFromAbove(QSize size, Language language) {
  Seating seating = Humans(5);
  seating.settings.view = CameraView::kTopView;
  seating.settings.language = language;
  Table table{seating};
  table.Place(2, kHolidaysField, 3).Hold(2, 19).Place(3, 40).Place(4, 40).Place(5, 63);
  BoardScene& scene = table.scene();
  WindowDriver driver{table, size};
  table.SkipTurn();
  // The last throw stays in words until the next.
  scene.dicesText.SetText("6 + 5 = 11");
  const Texts& texts = table.device().texts();
  scene.Disconnect.SetText(texts.Player + "Константин Вышеславцевич" + texts.diconnect);
  scene.Disconnect.Show();
  driver.Run(0.45f);

  Painted controls;
  for (const char* layer : {"GameInterface", "TopButtons", "Disconnect"}) {
    QQuickItem* root = Layer(driver.window().contentItem(), layer);
    // A fatal assertion leaves only this function, which must therefore return void; the caller
    // goes on to its next size.
    ASSERT_TRUE(root) << layer;
    std::ranges::move(PaintedBy(root), std::back_inserter(controls));
  }
  for (const char* name :
       {"ChangeTurn", "Stopturn", "Disconnect", "Interface[2].ChanceCard[0]", "dicesText"}) {
    EXPECT_TRUE(std::ranges::any_of(
        controls,
        [&](const auto& control) {
          // The separators on both sides make the match cover a whole object name, so ChangeTurn
          // would not be found inside a longer name. The leading class name can't match.
          return (control.first + " in ").contains(QString(" in ") + name + " in ");
        }))
        << name << " is not shown";
  }

  const QSizeF window = driver.window().size();
  for (Field field = 0; field < kFieldCount; ++field) {
    const Pose pose = FieldPose(field);
    // Corner Fields, at multiples of kFieldsPerSide, are as wide as they are deep.
    const float width = field % kFieldsPerSide == 0 ? kFieldDepth : kFieldWidth;
    // Rotation can swap which of the two opposite corners is lower on an axis, hence the min and
    // max when they are passed on.
    const glm::vec3 one = pose.position + pose.rotation * glm::vec3(-width, 0, -kFieldDepth) / 2.0f;
    const glm::vec3 other = pose.position + pose.rotation * glm::vec3(width, 0, kFieldDepth) / 2.0f;
    ExpectClear(controls, "Field " + std::to_string(field),
                OnScreen(scene, window, glm::min(one, other), glm::max(one, other)));
  }
  for (const Seat seat : kSeats) {
    constexpr glm::vec3 kReach{0.5f, 0, 0.5f};
    const glm::vec3 foot = scene.Player[seat].pose().position;
    ExpectClear(controls, "chip " + std::to_string(seat),
                OnScreen(scene, window, foot - kReach, foot + kReach + kChipHeight * kUp));
  }
  const QRectF middle = OnScreen(scene, window, {-kInnerHalfSide, 0, -kInnerHalfSide},
                                 {kInnerHalfSide, 0, kInnerHalfSide});
  for (const Node* notice :
       std::initializer_list<const Node*>{&scene.Stopturn, &scene.Disconnect}) {
    const std::optional<QRectF> place = driver.PlaceOf(*notice);
    ASSERT_TRUE(place) << notice->Path();
    EXPECT_TRUE(middle.contains(*place)) << notice->Path();
  }
}

TEST(TopView, ShowsEveryFieldAndChipClearOfTheControlsTheBannerAndTheNotices) {
  for (const Language language : {Language::kEn, Language::kRu}) {
    for (const QSize size : {kPhone, kDesktop, QSize(1920, 1080), QSize(1024, 768)}) {
      // Failures are reported at lines inside the helper, so the trace tells which of the eight
      // combinations broke.
      SCOPED_TRACE(testing::Message() << size.width() << " by " << size.height() << " in "
                                      << (language == Language::kRu ? "Russian" : "English"));
      ExpectTheBoardClearFromAbove(size, language);
    }
  }
}

}  // namespace
}  // namespace corvanta
