#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace corvanta {

/// An X server of this process's own, with software OpenGL and two screens: 1920 x 1200 and
/// 800 x 360. Make it before the application object.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

 private:
  QTemporaryDir runtime_;
  QProcess server_;
};

}  // namespace corvanta
