/*
 * Writes each log line to standard error, which is unbuffered.
 */
#pragma once

#include <iostream>

#include "platform/log.h"

namespace corvanta {

class StderrLog : public Log {
 public:
  void Write(std::string_view line) override { std::cerr << line << '\n'; }
};

}  // namespace corvanta
