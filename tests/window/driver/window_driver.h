#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <optional>
#include <string_view>

#include "engine/qt/device_link.h"
#include "engine/qt/game_window.h"
#include "platform/scene.h"
#include "support/handset.h"
#include "ui/texts.h"
#include "window/driver/animation_clock.h"

namespace corvanta {

inline constexpr QSize kPhone{800, 360};
inline constexpr QSize kDesktop{1280, 720};

/// The real window, worked as a player would work it. Time passes only in `Run`, as fast as the
/// machine allows. Whatever goes wrong, a QML warning included, fails the test.
class WindowDriver {
 public:
  /// Shows the game of a `Table`, or of any handset that is not restarted meanwhile.
  explicit WindowDriver(Handset& handset, QSize size = kDesktop);
  /// Shows a scene that the test sets by hand.
  WindowDriver(Scene& scene, const Texts& texts, QSize size = kDesktop);

  /// Shows another scene that the test sets by hand, as a device shows its next one.
  WindowDriver& Show(Scene& scene);

  /// Lets real seconds pass.
  WindowDriver& Run(float seconds);
  /// Lets time pass until a human is asked to move.
  WindowDriver& Settle();
  WindowDriver& Resize(QSize size);
  /// Draws a frame, which lays out rows and columns, and lets tooltips follow their controls.
  WindowDriver& LayOut();

  /// Each of these fails if the object is not on screen, or lies under something else. `spot` is
  /// where to hit it, in fractions of its size.
  WindowDriver& Click(const Node& node, QPointF spot = {0.5, 0.5});
  WindowDriver& Drag(const Scrollbar& bar, float value);
  WindowDriver& Type(const InputField& input, std::string_view text);
  WindowDriver& Press(Qt::Key key);

  /// In pixels; none while the object is not drawn.
  std::optional<QRectF> PlaceOf(const Node& node);
  /// How strongly the object is drawn, from 0 to 1, with the items that it lies in; none while it
  /// is not drawn.
  std::optional<double> OpacityOf(const Node& node);
  /// What the item that stands for a label says.
  std::string TextOf(const Node& node);
  QImage Picture();

  QQuickWindow& window() { return game_window_.window(); }

 private:
  void Open();
  void Tick();
  QQuickItem* ItemFor(const Node& node);
  /// Presses the pointer on the object, and says where.
  std::optional<QPoint> PressOn(const Node& node, QPointF spot);

  AnimationClock animations_;
  GameWindow game_window_;
  Handset* handset_ = nullptr;
  std::optional<DeviceLink> link_;
};

}  // namespace corvanta
