#pragma once

#include <cstdio>

namespace corvanta {

enum class Bar { kUnder, kAtLeast };

/// Prints a figure beside its bar, and returns whether it meets it.
inline bool Report(const char* name, double figure, Bar kind, double bar) {
  const bool met = kind == Bar::kUnder ? figure < bar : figure >= bar;
  std::printf("%-49s %8.2f  (bar: %s %g)%s\n", name, figure,
              kind == Bar::kUnder ? "under" : "at least", bar, met ? "" : "  MISSED");
  return met;
}

}  // namespace corvanta
