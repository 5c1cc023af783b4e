#pragma once

#include <string_view>

namespace corvanta {

/// The debug log. Players never see it.
class Log {
 public:
  virtual ~Log() = default;
  virtual void Write(std::string_view line) = 0;
};

}  // namespace corvanta
