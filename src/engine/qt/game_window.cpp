#include "engine/qt/game_window.h"

#include <malloc.h>

#include <QIcon>
#include <QScreen>

#include "engine/qt/emoji_provider.h"

namespace corvanta {
namespace {

template <class Singleton>
Singleton* InstanceOf(QQmlEngine& engine, const char* name) {
  return engine.singletonInstance<Singleton*>(qmlTypeId("Corvanta", 1, 0, name));
}

}  // namespace

Incubation::Incubation() {
  // Long enough to build the world in about a second, short enough for the game's clock and sound
  // to keep their pace. In shorter slices it took longer; in slices of 150 ms its peak was higher.
  constexpr int kSliceMilliseconds = 50;
  slices_.setInterval(0);
  QObject::connect(&slices_, &QTimer::timeout, [this] {
    incubateFor(kSliceMilliseconds);
    if (incubatingObjectCount() == 0) slices_.stop();
  });
}

void Incubation::incubatingObjectCountChanged(int count) {
  if (count > 0 && !slices_.isActive()) slices_.start();
}

void GameWindow::Prepare() {
  // Subpixel antialiasing leaves coloured fringes on text that moves, fades or turns.
  qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
#ifdef M_MMAP_THRESHOLD
  // Left to itself, glibc keeps the memory of freed pictures: 60 MB by the time the board shows.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

GameWindow::GameWindow() {
  engine_.setIncubationController(&incubation_);
  engine_.addImportPath("qrc:/");
  engine_.addImageProvider("emoji", new EmojiProvider);
  engine_.load("qrc:/Corvanta/Main.qml");
  window_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().value(0));
  if (!window_) qFatal("The game's QML does not load");
  window_->setIcon(QIcon(":/icon.png"));
  world_ = window_->findChild<QObject*>("World");
  if (!world_) qFatal("The game's QML has no place for the world");
  view_ = InstanceOf<SceneView>(engine_, "Scene");
  labels_ = InstanceOf<Labels>(engine_, "Labels");
}

bool GameWindow::settled() const { return !world_->property("building").toBool(); }

void GameWindow::Settle() {
  // A Loader told to stop loading in the background finishes the load there and then.
  if (!settled()) world_->setProperty("asynchronous", false);
}

void GameWindow::Open() {
  const QRect room = window_->screen()->availableGeometry();
  QRect place({}, window_->size().boundedTo(room.size()));
  place.moveCenter(room.center());
  // A screen smaller than the game is laid out for still gets the whole window.
  window_->setMinimumSize(window_->minimumSize().boundedTo(place.size()));
  window_->setGeometry(place);
  window_->show();
}

}  // namespace corvanta
