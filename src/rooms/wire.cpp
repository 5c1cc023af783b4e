/*
 * Turns the messages between a client and the room service into JSON text and back. Each message
 * type has one Members function that shows its members to a visitor: Writer uses the visit to
 * build a JSON object, and Reader uses the same visit to fill a message, so both directions share
 * one set of keys. EncodeMessage stores the name of the variant's alternative under "type";
 * DecodeMessage looks that name up, creates the alternative and then reads the rest into it. The
 * JSON values live in a Scratch for the length of one call.
 */
#include "rooms/wire.h"

#include <algorithm>
#include <array>
#include <bit>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace corvanta::wire {
namespace {

namespace json = boost::json;

// Each message's name and members are written down once, for writing and reading alike.

constexpr std::array kRequestTypes{"create", "join",         "join_random", "set_properties",
                                   "call",   "create_token", "load_scene",  "close_out"};
constexpr std::array kNoticeTypes{"welcome",        "failed",        "joined",
                                  "player_entered", "player_left",   "properties_changed",
                                  "called",         "token_created", "scene_loaded",
                                  "closed_out"};
// Only the counts are checked here. The order must follow the variant too, since a name's position
// is the alternative's index: JoinRandom is alternative 2, so "join_random" stands at position 2.
static_assert(kRequestTypes.size() == std::variant_size_v<Request>);
static_assert(kNoticeTypes.size() == std::variant_size_v<Notice>);

// Only the argument's type matters, as it picks the overload. Writer indexes the list by the
// enumerator's value and Reader casts a position back, so the order must match those values.
constexpr auto Names(CallTarget) { return std::array{"all", "others", "master"}; }
constexpr auto Names(RoomFailure) {
  return std::array{"unreachable", "server_full", "not_found",
                    "name_taken",  "room_full",   "no_random_room"};
}

void Members(RoomPlayer& player, auto&& member) {
  member("actor", player.actor);
  member("nickname", player.nickname);
}
void Members(RoomSender& sender, auto&& member) {
  member("sender", sender.actor);
  member("from_master", sender.master);
}
void Members(RemoteCall& call, auto&& member) {
  member("name", call.name);
  member("arguments", call.arguments);
}

void Members(Create& message, auto&& member) {
  member("room", message.room);
  member("nickname", message.nickname);
  member("max_players", message.options.max_players);
  member("visible", message.options.visible);
  member("properties", message.options.properties);
}
void Members(Join& message, auto&& member) {
  member("room", message.room);
  member("nickname", message.nickname);
}
void Members(JoinRandom& message, auto&& member) { member("nickname", message.nickname); }
void Members(SetProperties& message, auto&& member) { member("properties", message.properties); }
void Members(Call& message, auto&& member) {
  member("target", message.target);
  member("buffered", message.buffered);
  // Hands the same visitor on, so the call's name and arguments become members of the message
  // itself, beside target and buffered, without a nested object.
  Members(message.call, member);
}
void Members(CreateToken& message, auto&& member) { member("name", message.name); }
void Members(LoadScene& message, auto&& member) { member("scene", message.scene); }
void Members(CloseOut& message, auto&& member) { member("actor", message.actor); }

void Members(Welcome& message, auto&& member) { member("version", message.version); }
void Members(Failed& message, auto&& member) { member("reason", message.reason); }
void Members(Joined& message, auto&& member) {
  member("room", message.room.name);
  member("max_players", message.room.max_players);
  member("actor", message.room.me);
  member("master", message.room.master);
  member("players", message.room.players);
  member("properties", message.room.properties);
  member("scene", message.room.scene);
}
void Members(PlayerEntered& message, auto&& member) { Members(message.player, member); }
void Members(PlayerLeft& message, auto&& member) {
  member("actor", message.actor);
  member("master", message.master);
}
void Members(PropertiesChanged& message, auto&& member) {
  Members(message.sender, member);
  member("properties", message.properties);
}
void Members(Called& message, auto&& member) {
  Members(message.sender, member);
  Members(message.call, member);
}
void Members(TokenCreated& message, auto&& member) {
  member("owner", message.token.owner);
  member("name", message.token.name);
}
void Members(SceneLoaded& message, auto&& member) { member("scene", message.scene); }
void Members(ClosedOut&, auto&&) {}

template <typename T>
concept Enum = std::is_enum_v<T>;

/// Turns members into JSON.
struct Writer {
  static void Write(json::value& out, bool value) { out = value; }
  static void Write(json::value& out, int value) { out = value; }
  /// As its 32 bits: decimal text would leave exactness to each client's JSON library.
  static void Write(json::value& out, float value) { out = std::bit_cast<std::uint32_t>(value); }
  static void Write(json::value& out, const std::string& text) { out.emplace_string() = text; }
  static void Write(json::value& out, Enum auto value) {
    out = Names(value)[static_cast<std::size_t>(value)];
  }
  static void Write(json::value& out, RoomPlayer& player) {
    Members(player, Writer{out.emplace_object()});
  }

  template <typename T>
  static void Write(json::value& out, std::vector<T>& items) {
    json::array& array = out.emplace_array();
    // A null is appended first as a placeholder in the array's own storage, and the overload for T
    // then replaces it in place.
    for (T& item : items) Write(array.emplace_back(nullptr), item);
  }

  static void Write(json::value& out, RoomValue& value) {
    // A bare number reads back as an int and a bare array as ints, so floats go into a wrapper
    // object that keeps the type: 1.5f has the bits 0x3FC00000 and becomes {"float":1069547520}.
    json::value* place = &out;
    if (std::holds_alternative<float>(value)) place = &out.emplace_object()["float"];
    if (std::holds_alternative<std::vector<float>>(value)) place = &out.emplace_object()["floats"];
    std::visit([&](auto& held) { Write(*place, held); }, value);
  }

  static void Write(json::value& out, RoomProperties& properties) {
    json::object& object = out.emplace_object();
    for (auto& [key, value] : properties) Write(object[key], value);
  }

  void operator()(const char* key, auto& member) { Write(object[key], member); }

  json::object& object;
};

/// Fills members from JSON. `Read` is false when the JSON has another type or is out of range.
struct Reader {
  static bool Read(const json::value& in, bool& value) {
    if (in.is_bool()) value = in.get_bool();
    return in.is_bool();
  }

  // Refuses a number that does not fit T, so 2147483648 is no int and -1 is no std::uint32_t. One
  // that was parsed as a double, such as 1.0, is refused as well.
  template <std::integral T>
  static bool Read(const json::value& in, T& value) {
    if (!in.is_int64() || !std::in_range<T>(in.get_int64())) return false;
    value = static_cast<T>(in.get_int64());
    return true;
  }

  static bool Read(const json::value& in, float& value) {
    std::uint32_t bits = 0;
    if (!Read(in, bits)) return false;
    value = std::bit_cast<float>(bits);
    return true;
  }

  static bool Read(const json::value& in, std::string& text) {
    if (in.is_string()) text.assign(in.get_string().data(), in.get_string().size());
    return in.is_string();
  }

  template <Enum T>
  static bool Read(const json::value& in, T& value) {
    const auto index = IndexOf(in, Names(value));
    if (index) value = static_cast<T>(*index);
    return index.has_value();
  }

  static bool Read(const json::value& in, RoomPlayer& player) { return ReadMembers(in, player); }

  template <typename T>
  static bool Read(const json::value& in, std::vector<T>& items) {
    // Elements are appended, so `items` has to come in empty. all_of stops at the first bad
    // element and leaves those already read, which DecodeMessage discards with the whole message.
    return in.is_array() &&
           std::all_of(in.get_array().begin(), in.get_array().end(),
                       [&](auto& item) { return Read(item, items.emplace_back()); });
  }

  static bool Read(const json::value& in, RoomValue& value) {
    // The JSON type picks the alternative. An object is told apart by its key, and whatever is
    // left, an object with neither key included, goes to the int reader, which takes only an
    // integer in range.
    if (in.is_bool()) return Read(in, value.emplace<bool>());
    if (in.is_string()) return Read(in, value.emplace<std::string>());
    if (in.is_array()) return Read(in, value.emplace<std::vector<int>>());
    if (const auto* bits = Find(in, "float")) return Read(*bits, value.emplace<float>());
    if (const auto* list = Find(in, "floats")) {
      return Read(*list, value.emplace<std::vector<float>>());
    }
    return Read(in, value.emplace<int>());
  }

  static bool Read(const json::value& in, RoomProperties& properties) {
    if (!in.is_object()) return false;
    return std::all_of(in.get_object().begin(), in.get_object().end(), [&](auto& entry) {
      return Read(entry.value(), properties[std::string(entry.key())]);
    });
  }

  // A missing member counts like one of the wrong type, while extra keys in the JSON are ignored.
  // After the first failure `whole` cuts the && chain short, so later members keep their defaults.
  static bool ReadMembers(const json::value& in, auto& message) {
    bool whole = true;
    Members(message, [&](const char* key, auto& member) {
      const json::value* found = Find(in, key);
      whole = whole && found && Read(*found, member);
    });
    return whole;
  }

  static const json::value* Find(const json::value& in, const char* key) {
    return in.is_object() ? in.get_object().if_contains(key) : nullptr;
  }

  static std::optional<std::size_t> IndexOf(const json::value& in, const auto& names) {
    if (!in.is_string()) return std::nullopt;
    const auto found = std::find(names.begin(), names.end(), in.get_string());
    if (found == names.end()) return std::nullopt;
    return found - names.begin();
  }
};

/// Stack space in which an everyday message is built or parsed without touching the heap.
class Scratch {
 public:
  Scratch() : memory_(bytes_.data(), bytes_.size()) {}
  // The pointer does not own the resource, so the Scratch must outlive each JSON value built on
  // it. Both users therefore declare it first, to have it destroyed last.
  json::storage_ptr storage() { return &memory_; }

 private:
  // memory_ hands out these bytes, so they must be declared before it. Past 4096 bytes it goes on
  // with heap blocks.
  std::array<unsigned char, 4096> bytes_;
  json::monotonic_resource memory_;
};

std::string EncodeMessage(auto& message, const auto& types) {
  Scratch scratch;
  json::object object(scratch.storage());
  object["type"] = types[message.index()];
  std::visit([&](auto& held) { Members(held, Writer{object}); }, message);
  return json::serialize(object);
}

/// A variant that holds a fresh value of its alternative number `index`.
template <typename Variant, std::size_t kIndex = 0>
Variant Alternative(std::size_t index) {
  // Turns the run-time index into a compile-time one by trying the alternatives in turn: for index
  // 2, numbers 0 and 1 do not match and 2 is built. The last one is not compared, so the index
  // must be below the variant's size.
  if constexpr (kIndex + 1 < std::variant_size_v<Variant>) {
    if (index != kIndex) return Alternative<Variant, kIndex + 1>(index);
  }
  return Variant(std::in_place_index<kIndex>);
}

template <typename Variant>
std::optional<Variant> DecodeMessage(std::string_view text, const auto& types) {
  Scratch scratch;
  json::error_code error;
  const json::value in = json::parse({text.data(), text.size()}, error, scratch.storage());
  // A failed parse, JSON that is no object, a missing type and an unknown type all leave `index`
  // empty and end at the same return.
  const json::value* type = error ? nullptr : Reader::Find(in, "type");
  const auto index = type ? Reader::IndexOf(*type, types) : std::nullopt;
  if (!index) return std::nullopt;

  auto message = Alternative<Variant>(*index);
  if (!std::visit([&](auto& held) { return Reader::ReadMembers(in, held); }, message)) {
    return std::nullopt;
  }
  return message;
}

}  // namespace

// Taken by value, because Members needs a mutable message even when it is only read.
std::string Encode(Request request) { return EncodeMessage(request, kRequestTypes); }

std::string Encode(Notice notice) { return EncodeMessage(notice, kNoticeTypes); }

std::optional<Request> DecodeRequest(std::string_view text) {
  return DecodeMessage<Request>(text, kRequestTypes);
}

std::optional<Notice> DecodeNotice(std::string_view text) {
  return DecodeMessage<Notice>(text, kNoticeTypes);
}

std::string Quoted(std::string_view text) {
  // Serializing a bare string adds the quotes and turns a line break into a backslash and an n.
  return json::serialize(json::string_view(text.data(), text.size()));
}

}  // namespace corvanta::wire
