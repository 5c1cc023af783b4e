/*
 * Works the real window from a test: it moves the clock on tick by tick, sends mouse and key
 * events, and reads places, opacities and texts back from the drawn items. A node is found by its
 * path through ItemFor, which first draws a frame, so what is read is up to date. The game's clock
 * moves on only in Tick, which Run and Settle call; clicks, looks and LayOut move at most the
 * animations. A test therefore lets the game play on by calling Run or Settle.
 */
#include "window/driver/window_driver.h"

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

namespace corvanta {
namespace {

/// Long enough for whatever has just been shown to slide into place.
constexpr float kEntranceSeconds = 0.5f;
/// Tooltips take their places once the screen has been still for two of their looks, 30 ms apart.
constexpr int kFollowTicks = 8;
constexpr int kSettleLimitTicks = 600 * Clock::kTicksPerSecond;

bool StandsFor(const QQuickItem* item, const QString& path) {
  return item && (item->objectName() == path || StandsFor(item->parentItem(), path));
}

std::string Describe(const QQuickItem* item) {
  if (!item) return "nothing";
  if (!item->objectName().isEmpty()) return item->objectName().toStdString();
  return item->metaObject()->className() + (" in " + Describe(item->parentItem()));
}

}  // namespace

WindowDriver::WindowDriver(Handset& handset, QSize size) : handset_(&handset) {
  window().resize(size);
  link_.emplace(handset.device(), game_window_);
  Open();
}

// Leaves the handset null and the link empty: Tick then moves only the window, and Settle, which
// asks the handset, needs the other constructor.
WindowDriver::WindowDriver(Scene& scene, const Texts& texts, QSize size) {
  window().resize(size);
  game_window_.labels().Show(texts);
  game_window_.view().Show(scene);
  Open();
}

WindowDriver& WindowDriver::Show(Scene& scene) {
  game_window_.view().Show(scene);
  return *this;
}

void WindowDriver::Open() {
  window().show();
  window().requestActivate();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
  Run(kEntranceSeconds);
}

WindowDriver& WindowDriver::Run(float seconds) {
  for (long tick = std::lround(seconds * Clock::kTicksPerSecond); tick > 0; --tick) Tick();
  return *this;
}

WindowDriver& WindowDriver::Settle() {
  Tick();
  for (int ticks = 0; !handset_->AwaitsTap(); ++ticks) {
    if (ticks == kSettleLimitTicks) throw Stall("no human is asked to move");
    Tick();
  }
  return *this;
}

// The game moves first, then the link brings the window up to date with it, and the animations
// come last, so that they start from this tick's state.
void WindowDriver::Tick() {
  if (link_) {
    handset_->Tick();
    link_->Sync();
  }
  // The world stands at once, so that the animations run as they would after its build.
  game_window_.Settle();
  animations_.Tick();
}

// The window system resizes in its own time, so it waits until both the content and a grabbed
// picture have the new size.
WindowDriver& WindowDriver::Resize(QSize size) {
  window().resize(size);
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return window().contentItem()->size() == size && window().grabWindow().size() == size;
  }));
  return *this;
}

WindowDriver& WindowDriver::LayOut() {
  Picture();
  for (int tick = 0; tick < kFollowTicks; ++tick) animations_.Tick();
  return *this;
}

WindowDriver& WindowDriver::Click(const Node& node, QPointF spot) {
  if (const auto at = PressOn(node, spot)) QTest::mouseRelease(&window(), Qt::LeftButton, {}, *at);
  return *this;
}

WindowDriver& WindowDriver::Drag(const Scrollbar& bar, float value) {
  if (!PressOn(bar, {0.5, 0.5})) return *this;
  const QQuickItem* slider = ItemFor(bar);
  const qreal travel = slider->property("travel").toReal();
  // Value 0.5 is the middle of the slider: with a width of 300 and a travel of 200, value 1 ends
  // at 150 + 0.5 * 200 = 250.
  const QPointF end{slider->width() / 2 + (value - 0.5) * travel, slider->height() / 2};
  QTest::mouseMove(&window(), slider->mapToScene(end).toPoint());
  QTest::mouseRelease(&window(), Qt::LeftButton, {}, slider->mapToScene(end).toPoint());
  return *this;
}

WindowDriver& WindowDriver::Type(const InputField& input, std::string_view text) {
  Click(input);
  for (const QChar character : QString::fromStdString(std::string(text))) {
    QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, QString(character), {});
  }
  return *this;
}

WindowDriver& WindowDriver::Press(Qt::Key key) {
  QTest::keyClick(&window(), key);
  return *this;
}

std::optional<QRectF> WindowDriver::PlaceOf(const Node& node) {
  const QQuickItem* item = ItemFor(node);
  if (!item) return std::nullopt;
  return item->mapRectToScene({{0, 0}, item->size()});
}

std::optional<double> WindowDriver::OpacityOf(const Node& node) {
  const QQuickItem* item = ItemFor(node);
  if (!item) return std::nullopt;
  double opacity = 1;
  // The opacities multiply up the parents: 0.5 inside 0.8 is drawn at 0.4.
  for (; item; item = item->parentItem()) opacity *= item->opacity();
  return opacity;
}

std::string WindowDriver::TextOf(const Node& node) {
  const QQuickItem* item = ItemFor(node);
  return item ? item->property("text").toString().toStdString() : "";
}

QImage WindowDriver::Picture() {
  if (link_) link_->Sync();
  game_window_.view().Flush();
  game_window_.Settle();
  return window().grabWindow();
}

QQuickItem* WindowDriver::ItemFor(const Node& node) {
  Picture();  // Rows and columns are laid out only for a frame.
  return game_window_.view().itemFor(QString::fromStdString(node.Path()), window().contentItem());
}

std::optional<QPoint> WindowDriver::PressOn(const Node& node, QPointF spot) {
  // Only the animations move on, so that the game is still as the test found it.
  for (int tick = 0; tick < kEntranceSeconds * Clock::kTicksPerSecond; ++tick) animations_.Tick();
  const std::optional<QRectF> place = PlaceOf(node);
  // One pixel of slack on each side allows for rounding; the whole object has to lie inside, not
  // just the spot.
  const QRectF screen = QRectF({0, 0}, window().size()).adjusted(-1, -1, 1, 1);
  if (!place || !screen.contains(*place)) {
    ADD_FAILURE() << node.Path() << " is not on screen";
    return std::nullopt;
  }

  const QPoint at =
      QPointF(place->x() + spot.x() * place->width(), place->y() + spot.y() * place->height())
          .toPoint();
  QTest::mouseMove(&window(), at);
  QTest::mousePress(&window(), Qt::LeftButton, {}, at);
  // The press may be taken by the object's item or one inside it. A wrong hit fails the test, but
  // the point is still returned so that the caller releases the button.
  const QQuickItem* hit = window().mouseGrabberItem();
  EXPECT_TRUE(StandsFor(hit, QString::fromStdString(node.Path())))
      << "A click on " << node.Path() << " lands on " << Describe(hit);
  return at;
}

}  // namespace corvanta
