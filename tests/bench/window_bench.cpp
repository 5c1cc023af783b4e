// The window at 1280x720 with software OpenGL, by the wall clock.

#include <sys/resource.h>
#include <unistd.h>

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench/figure.h"
#include "engine/qt/device_link.h"
#include "engine/qt_audio/qt_audio.h"
#include "model/rules.h"
#include "support/table.h"
#include "window/driver/virtual_display.h"

namespace corvanta {
namespace {

/// Long enough to show the steps that the memory takes after the first minutes. A developer may ask
/// for a shorter run: `window_bench 12`.
constexpr double kLongPlayMinutes = 30;

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Wait(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

/// A handset's game, running in the window as the program runs it.
class Showing : public QObject {
 public:
  explicit Showing(Handset& handset) : link_(handset.device(), window_) {
    connect(&window_.window(), &QQuickWindow::frameSwapped, this, [this] {
      ++frames;
      if (on_frame) on_frame();
    });
    window_.window().show();
    link_.Start();
  }

  /// The second frame after the window has settled is the first that is sure to show it all.
  void AwaitPicture() {
    while (!window_.settled()) Wait(1);
    for (const int enough = frames + 2; frames < enough;) Wait(1);
  }

  int frames = 0;
  std::function<void()> on_frame;

 private:
  GameWindow window_;
  DeviceLink link_;
};

bool MeasureOpening(double launch) {
  QtAudio audio;  // Silent here, but it takes its time and memory.
  Handset handset{RegularsSettings(), 1, {.audio = &audio}};
  Showing showing{handset};
  showing.AwaitPicture();
  bool met = Report("window: first picture, s", Now() - launch, Bar::kUnder, 1.5);

  handset.menu().Title.LocalGame.Tap();
  Wait(2000);
  const double tap = Now();
  if (!handset.menu().LocalEnter.NewGame.Tap()) throw Violation("no new game can be chosen");
  while (!handset.device().game()) Wait(1);
  showing.AwaitPicture();
  met &= Report("window: from the tap to the board's picture, s", Now() - tap, Bar::kUnder, 1.5);
  return met;
}

/// Every Field is owned and fully equipped, and the chips stand round the board.
void Crowd(Table& table) {
  for (Group group = 1; group <= kLastGroup; ++group) {
    const Seat owner = group % kMaxSeats + 1;
    if (IsFirmGroup(group)) {
      table.Found(owner, group, kRobotLevel);
    } else {
      table.GiveGroup(owner, group);
    }
  }
  constexpr PerSeat<Field> kPlaces{0, 0, 17, 32, 49, 1};
  for (const Seat seat : kSeats) table.SetCheques(seat, 100'000).Place(seat, kPlaces[seat]);
}

/// Counts only the frames between which the camera has moved, over a round of throws.
double FramesPerSecond(Table& table, Showing& showing) {
  Pose last_pose = table.scene().Camera.pose();
  double last_time = 0;
  bool was_moving = false;
  int frames = 0;
  double seconds = 0;
  showing.on_frame = [&] {
    const Pose pose = table.scene().Camera.pose();
    const bool moving = std::exchange(last_pose, pose) != pose;
    const double interval = Now() - std::exchange(last_time, Now());
    if (!(std::exchange(was_moving, moving) && moving)) return;
    ++frames;
    seconds += interval;
  };
  for (int turn = 0; turn < kMaxSeats; ++turn) {
    table.game().managers().Di.FixNextFaces(4, 5);
    for (Button* button : std::initializer_list<Button*>{
             &table.scene().Turn, &table.scene().MainCard, &table.scene().End}) {
      if (!button->Tap()) throw Violation(button->Path() + " is out of reach");
      while (!table.AwaitsTap()) Wait(100);
    }
  }
  showing.on_frame = nullptr;
  return frames / seconds;
}

bool MeasureRest(Showing& showing) {
  constexpr int kSeconds = 5;
  Wait(kSeconds * 1000);
  const int frames = showing.frames;
  const std::clock_t cpu = std::clock();
  Wait(kSeconds * 1000);
  const double share = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC / kSeconds;
  const bool still =
      Report("window: frames while it waits for a tap", showing.frames - frames, Bar::kUnder, 1);
  return Report("window: share of a core while it waits, %", 100 * share, Bar::kUnder, 3) && still;
}

bool MeasurePlay() {
  const QtAudio audio;  // Silent here, but it takes its time and memory.
  Table table{Humans(kMaxSeats)};
  Crowd(table);
  Showing showing{table};
  showing.AwaitPicture();
  bool met = Report("window: frames a second while the camera moves",
                    FramesPerSecond(table, showing), Bar::kAtLeast, 45);
  met &= MeasureRest(showing);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Report("window: peak memory, MB", static_cast<double>(usage.ru_maxrss) / 1024, Bar::kUnder,
                400) &&
         met;
}

double ResidentMegabytes() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) throw Violation("the resident memory cannot be read");
  const long pages = statm.readAll().split(' ').value(1).toLong();
  return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The least-squares slope of the resident memory, in MB a minute.
double Slope(const std::vector<std::pair<double, double>>& samples) {
  double time = 0;
  double memory = 0;
  for (const auto& [minute, megabytes] : samples) {
    time += minute;
    memory += megabytes;
  }
  const auto count = static_cast<double>(samples.size());
  time /= count;
  memory /= count;
  double covariance = 0;
  double variance = 0;
  for (const auto& [minute, megabytes] : samples) {
    covariance += (minute - time) * (megabytes - memory);
    variance += (minute - time) * (minute - time);
  }
  return covariance / variance;
}

/// From the title, through the pages, to a game of four computers, as a player would go.
void StartComputersGame(Handset& handset) {
  if (handset.menu().Title.LocalGame.Tap()) Wait(2000);
  if (!handset.menu().LocalEnter.NewGame.Tap()) throw Violation("no new game can be chosen");
  while (!handset.device().game()) Wait(1);
  Wait(1000);
  handset.SetUpAndStart({true, true, true, true});
}

/// Four computers play at the top speed, game after game, with the camera following the chips. The
/// memory five minutes in, or a third of the way in a shorter run, is the reference. The growth is
/// what the memory has added by the last minute, and what it would add until an hour at the rate of
/// the last third: a first use of something that builds it once shows as a step, a leak as a rate.
bool MeasureLongPlay(double minutes) {
  const double settling = std::min(5.0, minutes / 3);
  constexpr int kSampleMilliseconds = 5000;
  QtAudio audio;
  Settings settings = RegularsSettings();
  settings.speed = Settings::kMaxSpeed;
  Handset handset{settings, 1, {.audio = &audio}};
  Showing showing{handset};
  showing.AwaitPicture();
  Wait(1000);
  const double start = Now();
  std::vector<std::pair<double, double>> samples;
  int games = 0;
  for (double minute = 0; minute < minutes; minute = (Now() - start) / 60) {
    if (!handset.device().game()) {
      StartComputersGame(handset);
      ++games;
    } else if (handset.scene().EndMenu.shown()) {
      handset.scene().EndMenu.EndExit.Tap();
    }
    Wait(kSampleMilliseconds);
    handset.log.lines.clear();
    if (minute < settling) continue;
    samples.emplace_back(minute, ResidentMegabytes());
    if (samples.size() % 12 == 1) {
      std::printf("  at %4.1f minutes: %.0f MB\n", minute, samples.back().second);
      std::fflush(stdout);
    }
  }
  if (samples.size() < 3) throw Violation("the game has not run long enough to be measured");
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double settled = samples.front().second;
  const auto third = static_cast<std::ptrdiff_t>(samples.size() / 3);
  const std::vector last_third(samples.end() - std::max<std::ptrdiff_t>(third, 2), samples.end());
  constexpr std::ptrdiff_t kSamplesAMinute = 60'000 / kSampleMilliseconds;
  double reached = 0;
  const auto last_minute = std::min(kSamplesAMinute, third + 1);
  for (auto sample = samples.end() - last_minute; sample != samples.end(); ++sample) {
    reached += sample->second / static_cast<double>(last_minute);
  }
  const double rate = std::max(0.0, Slope(last_third));
  const double growth = 100 * (reached - settled + rate * (60 - samples.back().first)) / settled;
  std::printf("window: %.1f minutes of play, %d game(s), from %.0f MB to %.0f MB\n", minutes, games,
              settled, reached);
  const bool met = Report("window: peak memory through a long game, MB",
                          static_cast<double>(usage.ru_maxrss) / 1024, Bar::kUnder, 400);
  return Report("window: memory growth over an hour of play, %", growth, Bar::kUnder, 5) && met;
}

}  // namespace
}  // namespace corvanta

/// Each measurement runs in a fresh process, which is told when it was launched. The one argument
/// that a developer may give is the minutes of the long play.
int main(int argc, char** argv) {
  using namespace corvanta;
  if (argc <= 2) {
    const QString minutes = argc == 2 ? argv[1] : QString::number(kLongPlayMinutes);
    int status = 0;
    for (const char* part : {"opening", "play", "long"}) {
      const VirtualDisplay display;
      if (QProcess::execute(argv[0], {part, QString::number(Now(), 'f'), minutes}) != 0) status = 1;
    }
    return status;
  }
  GameWindow::Prepare();
  const QGuiApplication application(argc, argv);
  const std::string part = argv[1];
  if (part == "opening") return MeasureOpening(QString(argv[2]).toDouble()) ? 0 : 1;
  if (part == "play") return MeasurePlay() ? 0 : 1;
  return MeasureLongPlay(QString(argv[3]).toDouble()) ? 0 : 1;
}
