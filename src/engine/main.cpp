/*
 * Starts the game: checks for a display and OpenGL 3, builds the services and runs the event loop.
 * main makes the checks, with a message handler for each, and RunGame hands the services to a
 * Device, which a DeviceLink joins to the window.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QRandomGenerator>
#include <cstdlib>
#include <iostream>

#include "app/device.h"
#include "engine/bullet/bullet_dice.h"
#include "engine/posix/file_preferences.h"
#include "engine/posix/posix_files.h"
#include "engine/posix/stderr_log.h"
#include "engine/qt/device_link.h"
#include "engine/qt/game_window.h"
#include "engine/qt_audio/qt_audio.h"
#include "engine/qt_rooms/network_rooms.h"

namespace corvanta {
namespace {

constexpr char kNoDisplay[] = "Corvanta cannot open its window: there is no display.";
constexpr char kNoOpenGl[] = "Corvanta cannot draw its board: this display has no OpenGL 3.";

[[noreturn]] void GiveUp(const char* reason) {
  std::cerr << reason << '\n';
  // No destructors run, which matters because Qt may be halfway through its own start. std::cerr
  // is unbuffered, so the line is already out.
  std::_Exit(EXIT_FAILURE);
}

/// Qt meets a missing display or driver with a page of warnings and an abort. This message handler
/// makes one plain line of that.
template <const char* kReason>
void GiveUpOnFatal(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*text*/) {
  // Other messages are dropped while this handler is in place.
  if (type == QtFatalMsg) GiveUp(kReason);
}

bool HasOpenGl() {
  QOpenGLContext context;
  if (!context.create()) return false;
  QOffscreenSurface surface;
  surface.create();
  return context.makeCurrent(&surface) && context.format().majorVersion() >= 3;
}

int RunGame() {
  QCommandLineParser options;
  options.setApplicationDescription("A property-trading board game for two to five players.");
  options.addHelpOption();
  options.addVersionOption();
  options.addOption({"rooms", "The room service for online games, as ws://host:port.", "url"});
  // Ends the program itself for --help, --version or an unknown option, before any service is
  // built.
  options.process(QCoreApplication::arguments());

  // These are destroyed in reverse order, so the preferences can still write through files while
  // they end.
  StderrLog log;
  PosixFiles files(DataFolder());
  FilePreferences preferences(files);
  QtAudio audio;
  BulletDice physics;
  const auto rooms = MakeNetworkRoomClient(ChooseRoomService(options.value("rooms"), files), log);
  Device device({files, preferences, audio, physics, log, *rooms},
                QRandomGenerator::system()->generate64());

  GameWindow window;
  DeviceLink link(device, window);
  window.Open();
  link.Start();
  return QGuiApplication::exec();
}

}  // namespace
}  // namespace corvanta

int main(int argc, char** argv) {
  using namespace corvanta;
  GameWindow::Prepare();
  QGuiApplication::setApplicationName("corvanta");
  QGuiApplication::setApplicationVersion(CORVANTA_VERSION);
  QGuiApplication::setDesktopFileName("corvanta");

  qputenv("EGL_LOG_LEVEL", "fatal");
  // The constructor below aborts if it finds no display. Once it has returned, a fatal message is
  // put down to OpenGL instead.
  qInstallMessageHandler(GiveUpOnFatal<kNoDisplay>);
  const QGuiApplication application(argc, argv);
  qInstallMessageHandler(GiveUpOnFatal<kNoOpenGl>);
  if (!HasOpenGl()) GiveUp(kNoOpenGl);
  // Gives Qt its default handler back, so that its warnings show during the game.
  qInstallMessageHandler(nullptr);
  return RunGame();
}
