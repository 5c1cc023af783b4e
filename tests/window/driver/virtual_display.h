#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace corvanta {

/// An X server of this process's own, with software OpenGL. Make it before the application object.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

 private:
  QTemporaryDir runtime_;
  QProcess server_;
};

}  // namespace corvanta
