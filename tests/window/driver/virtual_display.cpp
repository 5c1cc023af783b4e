#include "window/driver/virtual_display.h"

namespace corvanta {

VirtualDisplay::VirtualDisplay() {
  // The server picks a free display, prints its number, and ends with its last client. Windows
  // open on a desktop's screen; the second is a phone's.
  server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1200x24", "-screen", "1",
                         "800x360x24", "-terminate"});
  while (!server_.canReadLine()) {
    if (!server_.waitForReadyRead()) qFatal("Xvfb does not start");
  }
  qputenv("DISPLAY", ':' + server_.readLine().trimmed());
  qputenv("QT_QPA_PLATFORM", "xcb");
  qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
}

VirtualDisplay::~VirtualDisplay() {
  server_.terminate();
  server_.waitForFinished();
}

}  // namespace corvanta
