#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

#include "model/board.h"

namespace corvanta {

using FieldTest = std::function<bool(Field)>;

/// One pass of a search: it takes the first of `fields` that passes `test`.
struct Preference {
  FieldTest test = nullptr;
  std::span<const Field> fields = FirmFields();
};

/// The first available Field of the first preference that has one.
inline std::optional<Field> FirstPreferred(const FieldTest& available,
                                           std::initializer_list<Preference> preferences) {
  for (const auto& [test, fields] : preferences) {
    for (const Field field : fields) {
      if (available(field) && (!test || test(field))) return field;
    }
  }
  return std::nullopt;
}

}  // namespace corvanta
