#include "engine/qt/device_link.h"

#include <malloc.h>

#include <QQuickWindow>

#include <algorithm>
#include <utility>

namespace corvanta {
namespace {

/// After a longer stall, such as the machine's sleep, the game goes on from where it stood.
constexpr qint64 kMostTicksAtOnce = Clock::kTicksPerSecond / 4;

constexpr int kTickMilliseconds = 1000 / Clock::kTicksPerSecond;
/// A scene that has stood still this long gets its ticks in batches, so the processor can sleep.
constexpr qint64 kTicksBeforeDozing = 3 * Clock::kTicksPerSecond;
constexpr int kDozeMilliseconds = 4 * kTickMilliseconds;

/// What the game frees lies scattered through the allocator's arenas, one for each thread that
/// draws or plays, and glibc hands back only what lies at the top of each. So while the scene
/// changes, the free pages go back to the system this often, and once more when it comes to rest.
constexpr qint64 kTicksBetweenTrims = 10 * Clock::kTicksPerSecond;

/// Every screen that has once been drawn, such as a deal or an auction, leaves its graphics
/// pipelines cached, and a software renderer keeps the code that it compiled for each of them: some
/// megabytes a screen. So the caches go with the free pages. What is still on the screen has its
/// pipelines built again for the next frame, which makes that frame some 15 ms longer.
void GiveBackFreeMemory(QQuickWindow& window) {
  window.releaseResources();
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

DeviceLink::DeviceLink(Device& device, GameWindow& window) : device_(device), window_(window) {
  const auto show_scene = [this] {
    window_.labels().Show(device_.texts());
    window_.view().Show(device_.scene());
  };
  device.OnSceneChange(show_scene);
  show_scene();
  TellScreenRatio();
  connect(&window.window(), &QWindow::widthChanged, this, &DeviceLink::TellScreenRatio);
  connect(&window.window(), &QWindow::heightChanged, this, &DeviceLink::TellScreenRatio);
  connect(&window.view(), &SceneView::back, this, [this] { device_.Back(); });
  connect(&timer_, &QTimer::timeout, this, &DeviceLink::CatchUp);
}

DeviceLink::~DeviceLink() {
  device_.OnSceneChange([] {});
}

void DeviceLink::Start() {
  since_start_.start();
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.start(kTickMilliseconds);
}

void DeviceLink::Sync() {
  window_.labels().Show(device_.texts());
  window_.view().SetTimeScale(device_.time_scale());
  window_.view().Flush();
  if (device_.wants_to_quit()) window_.window().close();
}

void DeviceLink::CatchUp() {
  const qint64 due = since_start_.elapsed() * Clock::kTicksPerSecond / 1000;
  for (ticks_ = std::max(ticks_, due - kMostTicksAtOnce); ticks_ < due; ++ticks_) device_.Tick();
  Sync();
  ChoosePace();
}

void DeviceLink::ChoosePace() {
  const qint64 revision = window_.view().revision();
  if (std::exchange(seen_revision_, revision) != revision) last_active_tick_ = ticks_;
  if (last_active_tick_ > last_trim_tick_ && ticks_ - last_trim_tick_ >= kTicksBetweenTrims) {
    last_trim_tick_ = ticks_;
    GiveBackFreeMemory(window_.window());
  }
  const bool dozing = ticks_ - last_active_tick_ > kTicksBeforeDozing;
  const int interval = dozing ? kDozeMilliseconds : kTickMilliseconds;
  if (interval != timer_.interval()) timer_.setInterval(interval);
}

void DeviceLink::TellScreenRatio() {
  const QSizeF size = window_.window().size();
  if (!size.isEmpty()) device_.SetScreenRatio(static_cast<float>(size.width() / size.height()));
}

}  // namespace corvanta
