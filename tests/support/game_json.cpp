/*
 * Turns the save record of a game into one line of JSON. GameAsJson visits the value of each
 * member and the type of that value picks a ToJson overload; an array goes on to Nest, which folds
 * its flat run of elements into nested JSON arrays.
 */
#include "support/game_json.h"

#include <boost/json.hpp>
#include <span>

#include "save/records.h"

namespace corvanta {
namespace {

namespace json = boost::json;

json::value ToJson(const auto& value) { return json::value_from(value); }

json::value ToJson(const std::optional<std::string>& text) {
  return text ? ToJson(*text) : nullptr;
}

/// Takes as many elements from `next` as an array of these lengths holds.
json::value Nest(std::span<const std::int32_t> lengths, auto& next) {
  // For lengths {2, 3} this gives two arrays of three; the iterator is shared by all the calls, so
  // the six elements are taken in order.
  if (lengths.empty()) return ToJson(*next++);
  json::array items;
  for (int left = lengths[0]; left > 0; --left) items.push_back(Nest(lengths.subspan(1), next));
  return items;
}

template <class Element>
json::value ToJson(const nrbf::Array<Element>& array) {
  auto next = array.elements.begin();
  return Nest(array.lengths, next);
}

}  // namespace

std::string GameAsJson(const SavedGame& game) {
  json::object object;
  for (const nrbf::Member& member : MembersOf(game)) {
    object[member.name] = std::visit([](const auto& value) { return ToJson(value); }, member.value);
  }
  return json::serialize(object);
}

}  // namespace corvanta
