/*
 * Runs the window tests on a virtual display, with a message handler that turns Qt's warnings and
 * errors into test failures.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "engine/qt/game_window.h"
#include "window/driver/virtual_display.h"

namespace {

void FailOnWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) {
    std::cerr << message.toStdString() << '\n';
  } else {
    ADD_FAILURE_AT(context.file ? context.file : "Qt", context.line) << message.toStdString();
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // A listing needs no display, so it ends before one is started.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  // Made before the application, it is also destroyed after it.
  const corvanta::VirtualDisplay display;
  // The threaded loop would drive the animations by a clock of its own.
  qputenv("QSG_RENDER_LOOP", "basic");
  corvanta::GameWindow::Prepare();
  const QGuiApplication application(argc, argv);
  qInstallMessageHandler(FailOnWarnings);
  return RUN_ALL_TESTS();
}
