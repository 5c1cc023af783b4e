/*
 * Moves saved games, settings and names between the program's structs and the named members of a
 * serialized object. One ListMembers table per record serves both directions: MembersOf passes it
 * a lambda that encodes each field, and ReadRecord a MemberReader that finds each member by name
 * and decodes it into the field. Nested arrays are flattened for the stream and checked against
 * the type's lengths on the way back. ReadRecord checks the file, the stream and the class in turn
 * before it touches the record.
 */
#include "save/records.h"

#include <algorithm>
#include <concepts>

namespace corvanta {
namespace {

constexpr std::string_view kLibrary =
    "Corvanta, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Lets one table take a const record for writing and a mutable one for reading.
template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

// The tables. Names, order and types are the file format. An array is optional if it has a third
// entry: the member without which it is not read.

void ListMembers(MaybeConst<SavedGame> auto& game, auto& member) {
  // The parts are bound by position, so this list must keep the order and number of SavedGame's
  // fields.
  auto& [bank, fields, slots, firms, decks, players, chips, stops, match] = game;
  member("count", bank.count);
  member("valut", bank.valut);
  member("fond", bank.fond);
  member("topprice", bank.topprice);
  member("machine", bank.machine);
  member("robot", bank.robot);
  member("efVal", bank.efVal);
  // All four hang on "capital": if it is missing, none is read, even if another is present.
  member("capital", bank.capital, "capital");
  member("capitalMax", bank.capitalMax, "capital");
  member("property", bank.property, "capital");
  member("turns", bank.turns, "capital");
  for (const Seat seat : kSeats) member("guard" + std::to_string(seat), decks.guard[seat]);
  member("chance", decks.chance);
  member("shtraf", decks.shtraf);
  member("rent", fields.rent);
  member("owned", fields.owned);
  member("slots", fields.slots);
  member("rows", fields.rows);
  member("pair", fields.pair);
  member("busy", fields.busy);
  member("Firm", fields.Firm);
  member("union", firms.union_);
  member("x", firms.x);
  member("y", firms.y);
  member("z", firms.z);
  member("ai", match.ai);
  member("coop", match.coop);
  member("campaign", match.Campaign);
  member("mode", chips.mode);
  member("field", chips.field);
  member("nextField", chips.nextField);
  member("active", chips.active);
  member("activePlayers", chips.activePlayers);
  member("position", chips.position);
  member("endTurn", chips.endTurn);
  member("Rows", players.rows);
  member("color", players.color);
  member("player", players.player);
  member("team", players.team);
  member("result", players.result, "result");
  member("activRow", slots.activRow);
  member("Coordinate", slots.Coordinate);
  member("stop", stops.stop);
  member("pay", stops.pay);
  member("chMix", decks.chMix);
  member("shMix", decks.shMix);
  member("nums", decks.nums);
  member("PlayerName", players.PlayerName);
  for (const int tooltip : {1, 4, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25}) {
    member("h" + std::to_string(tooltip), match.h[tooltip]);
  }
}

void ListMembers(MaybeConst<Settings> auto& settings, auto& member) {
  member("sp", settings.sp);
  member("vl", settings.vl);
  member("speed", settings.speed);
  member("volume", settings.volume);
  member("nh", settings.nh);
  member("achivment", settings.achivment, "achivment");
  member("capital", settings.capital);
  member("turns", settings.turns);
  member("rating", settings.rating);
  member("view", settings.view);
  member("light", settings.light);
  member("language", settings.language);
}

void ListMembers(MaybeConst<Names> auto& names, auto& member) {
  for (const Seat seat : kSeats) member("name" + std::to_string(seat), names[seat]);
}

// Between the game's types and the codec's.

template <class T>
concept Nested = requires {
  std::tuple_size<T>::value;
};

/// How the codec holds a single value.
template <class T>
using Scalar = std::conditional_t<std::is_enum_v<T>, std::int32_t, T>;

/// A codec array with the lengths and the element type of the nested `std::array` T, still empty.
template <class T>
auto ShapeOf() {
  // The inner array is shaped first and the outer length goes in front: a std::array of 2 arrays
  // of 3 bool gives the lengths {2, 3}.
  if constexpr (Nested<T>) {
    auto array = ShapeOf<typename T::value_type>();
    array.lengths.insert(array.lengths.begin(), std::tuple_size_v<T>);
    return array;
  } else if constexpr (std::same_as<T, std::string>) {
    return nrbf::StringArray{};
  } else {
    return nrbf::Array<T>{};
  }
}

// The last index runs fastest. Encode and Decode share this walk, which keeps the order of a
// flattened array the same both ways.
template <class T>
void ForEachElement(T& value, const auto& visit) {
  if constexpr (Nested<T>) {
    for (auto& element : value) ForEachElement(element, visit);
  } else {
    visit(value);
  }
}

template <class T>
nrbf::Value Encode(const T& value) {
  if constexpr (Nested<T>) {
    auto array = ShapeOf<T>();
    ForEachElement(value, [&](const auto& element) { array.elements.push_back(element); });
    // The kNobody entry goes out as null, not as a string. Decode fills only the entries in
    // kSeats, and turns a null there into an empty string.
    if constexpr (std::same_as<T, Names>) array.elements[kNobody] = std::nullopt;
    return array;
  } else {
    return static_cast<Scalar<T>>(value);
  }
}

/// Returns whether the value fits the type.
template <class T>
bool Decode(const nrbf::Value& value, T& target) {
  if constexpr (Nested<T>) {
    auto shape = ShapeOf<T>();
    const auto* array = std::get_if<decltype(shape)>(&value);
    // The walk below advances `next` without looking for the end, so the lengths must match first.
    // A mismatch leaves the target untouched.
    if (!array || array->lengths != shape.lengths) return false;
    if constexpr (std::same_as<T, Names>) {
      for (const Seat seat : kSeats) target[seat] = array->elements[seat].value_or("");
    } else {
      auto next = array->elements.begin();
      ForEachElement(target, [&](auto& element) { element = *next++; });
    }
    return true;
  } else {
    // An enum is looked up as the int32 it was written as. A null gives T{} and counts as a fit; a
    // value of another type also gives T{} but fails.
    const auto* scalar = std::get_if<Scalar<T>>(&value);
    target = scalar ? static_cast<T>(*scalar) : T{};
    return scalar || std::holds_alternative<nrbf::Null>(value);
  }
}

/// Takes the members that a table lists out of an object, by name.
class MemberReader {
 public:
  explicit MemberReader(const nrbf::Object& object) : object_(object) {}

  void operator()(std::string_view name, auto& target) {
    // Decode comes first in the condition, so later members are still read after a failure, while
    // only the first complaint is kept.
    if (Decode(ValueOf(name), target) || complaint_) return;
    // A missing single value has already passed as T{}, so "is missing" is said only of arrays.
    complaint_ = "the member " + std::string(name) +
                 (Has(name) ? " has the wrong type or length" : " is missing");
  }

  void operator()(std::string_view name, auto& target, std::string_view only_with) {
    if (Has(name) && Has(only_with)) (*this)(name, target);
  }

  const std::optional<std::string>& complaint() const { return complaint_; }

 private:
  const nrbf::Value& ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(object_.members, name, &nrbf::Member::name);
    // A null stands in for an absent member, so callers treat both alike. It is a field because
    // the function returns a reference.
    return found == object_.members.end() ? missing_ : found->value;
  }

  bool Has(std::string_view name) const {
    return !std::holds_alternative<nrbf::Null>(ValueOf(name));
  }

  const nrbf::Object& object_;
  const nrbf::Value missing_;
  std::optional<std::string> complaint_;
};

}  // namespace

template <class Record>
std::vector<nrbf::Member> MembersOf(const Record& record) {
  std::vector<nrbf::Member> members;
  // The third entry of a table line is dropped here, so optional members are written too.
  const auto add = [&](std::string name, const auto& value, auto... /*only_with*/) {
    members.push_back({std::move(name), Encode(value)});
  };
  ListMembers(record, add);
  return members;
}

template <class Record>
bool WriteRecord(Files& files, const RecordFile& file, const Record& record) {
  const nrbf::Object object{std::string(file.class_name), MembersOf(record)};
  return files.Write(file.name, nrbf::Write(object, kLibrary));
}

template <class Record>
std::optional<std::string> ReadRecord(const Files& files, const RecordFile& file, Record& record) {
  const std::optional<std::string> stream = files.Read(file.name);
  // Exists is asked only after a failed read, to tell an unreadable file from an absent one.
  if (!stream) return files.Exists(file.name) ? "it cannot be read" : "it does not exist";
  const auto result = nrbf::Read(*stream);
  if (const auto* error = std::get_if<nrbf::Error>(&result)) return std::string(*error);

  const auto& object = std::get<nrbf::Object>(result);
  // Both save files hold a SavedGame, but a stream of class "autosave" is refused for
  // kManualSaveFile, which expects "savegame".
  if (object.class_name != file.class_name) {
    return "its record is not of the class " + std::string(file.class_name);
  }
  MemberReader reader(object);
  ListMembers(record, reader);
  return reader.complaint();
}

// The templates are defined here and not in the header, so a new record type needs its lines here
// besides a ListMembers table.
template std::vector<nrbf::Member> MembersOf(const SavedGame&);
template bool WriteRecord(Files&, const RecordFile&, const SavedGame&);
template bool WriteRecord(Files&, const RecordFile&, const Settings&);
template bool WriteRecord(Files&, const RecordFile&, const Names&);
template std::optional<std::string> ReadRecord(const Files&, const RecordFile&, SavedGame&);
template std::optional<std::string> ReadRecord(const Files&, const RecordFile&, Settings&);
template std::optional<std::string> ReadRecord(const Files&, const RecordFile&, Names&);

}  // namespace corvanta
