/*
 * Reads the command word, then walks through the remaining arguments as flags or as pairs of name
 * and value. One bad argument discards the whole result, so a caller never sees half-read options.
 */
#include "sim/options.h"

#include <charconv>
#include <string_view>

namespace corvanta {
namespace {

// The whole text must be the number: "12x" stops early at x and is refused, as are an empty text,
// a number too large for its type and any minus sign.
bool ParseNumber(std::string_view text, auto& number) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() && !text.starts_with('-');
}

bool TakeFlag(SimOptions& options, std::string_view name) {
  bool* flag = name == "--reload"   ? &options.reload
               : name == "--faults" ? &options.faults
               : name == "--log"    ? &options.log
                                    : nullptr;
  if (flag) *flag = true;
  return flag != nullptr;
}

// A value may be stored before it is refused, as with an unknown player kind; ParseOptions then
// drops the options.
bool TakeValue(SimOptions& options, std::string_view name, std::string_view value) {
  if (name == "--games") return ParseNumber(value, options.games);
  if (name == "--throws") return ParseNumber(value, options.throws);
  if (name == "--seed") return ParseNumber(value, options.seed);
  if (name == "--data-dir") options.data_dir = value;
  if (name == "--players") options.players = value;
  return name == "--data-dir" ||
         (name == "--players" && (value == "computer" || value == "random"));
}

}  // namespace

std::optional<SimOptions> ParseOptions(std::span<char* const> arguments) {
  if (arguments.empty()) return std::nullopt;
  SimOptions options{.command = arguments[0]};
  for (std::size_t at = 1; at < arguments.size(); ++at) {
    const std::string_view name = arguments[at];
    if (TakeFlag(options, name)) continue;
    // Steps on to the value, which the loop's own increment then skips. A name that comes last has
    // none and is refused.
    if (++at == arguments.size() || !TakeValue(options, name, arguments[at])) return std::nullopt;
  }
  return options;
}

}  // namespace corvanta
