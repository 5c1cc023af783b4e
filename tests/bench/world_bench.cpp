// The fullest board there can be, at 1280 x 720 under software OpenGL.

#include <sys/resource.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <ctime>

#include "engine/qt/game_window.h"
#include "figure.h"
#include "support/crowded_board.h"
#include "window/driver/virtual_display.h"

namespace corvanta {
namespace {

constexpr int kTourSeconds = 8;

// A nested event loop runs while the caller waits, so the window goes on drawing and its signals
// arrive. A sleep would stop both.
void Wait(int seconds) {
  QEventLoop loop;
  QTimer::singleShot(1000 * seconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, as the highest value so far, so the result covers
  // everything done before the call.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

bool Measure(const QElapsedTimer& since_start) {
  CrowdedBoard board;
  board.Look(CameraView::kFollowView, kStartField);
  GameWindow game;
  QQuickWindow& window = game.window();
  game.labels().Show(board.stage.texts);
  game.view().Show(board.scene);

  int frames = 0;
  double first_picture = 0;
  QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
    if (frames++ == 0) first_picture = static_cast<double>(since_start.elapsed()) / 1000;
  });
  window.show();
  Wait(4);
  bool met = Report("world: first picture, s", first_picture, Bar::kUnder, 1.5);

  // The camera goes once round the board, and moves for every frame that can be drawn.
  QElapsedTimer tour;
  const auto steering = QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [&] {
    // Whole milliseconds pick the field: after 4000 of the 8000 ms the index is half of
    // kFieldCount. The remainder wraps it to 0 if the wait runs over.
    board.state.chips.mode = tour.elapsed() * kFieldCount / (1000 * kTourSeconds) % kFieldCount;
    board.camera.MoveCamera();
    board.camera.Update();
    game.view().Flush();
    // Each frame asks for the next, which keeps the tour going until the disconnect.
    window.update();
  });
  frames = 0;
  tour.start();
  const std::clock_t cpu = std::clock();
  window.update();
  Wait(kTourSeconds);
  QObject::disconnect(steering);
  // `&=` lets the later figures be reported even after one has missed its bar.
  met &= Report("world: frames a second", 1.0 * frames / kTourSeconds, Bar::kAtLeast, 45);
  std::printf("world: processor time for a frame, all cores, ms  %8.2f\n",
              1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC / frames);

  // Frames already asked for are drawn in this second, before the count for the still board
  // starts.
  Wait(1);
  frames = 0;
  Wait(2);
  met &= Report("world: frames while nothing moves", frames, Bar::kUnder, 1);
  met &= Report("world: peak memory, MB", PeakMegabytes(), Bar::kUnder, 400);
  return met;
}

}  // namespace
}  // namespace corvanta

int main(int argc, char** argv) {
  // Declared first, so that it is there before the application and goes after it.
  const corvanta::VirtualDisplay display;
  QElapsedTimer since_start;
  since_start.start();
  corvanta::GameWindow::Prepare();
  const QGuiApplication application(argc, argv);
  return corvanta::Measure(since_start) ? 0 : 1;
}
