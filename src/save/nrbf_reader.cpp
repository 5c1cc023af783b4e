/*
 * Parses an MS-NRBF stream into one Object in two passes. Input hands out bytes and remembers the
 * first error; Reader uses it to store each record under its id, with the root's members as slots
 * that may only name an object. Once the end of the message is reached, Resolve replaces each slot
 * by a copy of what it refers to. Both passes draw on one allowance, which bounds the elements and
 * copied characters that a short stream can ask for.
 */
#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <utility>

#include "save/nrbf.h"
#include "save/nrbf_codes.h"

namespace corvanta::nrbf {
namespace {

using enum RecordType;
using Id = std::int32_t;

/// A few bytes can stand for a long run of nulls, or for one more copy of a long string. So every
/// element and character, and every copy of one, is paid for from this allowance.
constexpr std::size_t kAllowance = 1 << 18;
constexpr int kMaxRank = 32;
// Five groups of seven bits make 35, enough for a 32-bit length.
constexpr int kMaxLengthBytes = 5;

bool IsUtf8(std::string_view text) {
  // The smallest code point that needs each length, by which overlong forms are refused: C0 80 has
  // length 2 but code point 0, below 0x80.
  constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  while (!text.empty()) {
    const auto lead = static_cast<std::uint8_t>(text[0]);
    const std::size_t length = std::countl_one(lead);
    if (length == 1 || length > 4 || length > text.size()) return false;
    char32_t point = lead & (0x7F >> length);
    for (std::size_t at = 1; at < length; ++at) {
      if ((text[at] & 0xC0) != 0x80) return false;
      point = point << 6 | (text[at] & 0x3F);
    }
    const bool surrogate = 0xD800 <= point && point <= 0xDFFF;
    if (point < kLowestOfLength[length] || point > 0x10FFFF || surrogate) return false;
    // An ASCII byte has no leading one bits and so a length of 0, but it still takes up one byte;
    // without the max the loop would not advance.
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return true;
}

/// The bytes still to be read. After the first failure there are none, and every read gives zero.
class Input {
 public:
  explicit Input(std::string_view bytes) : rest_(bytes) {}

  bool ok() const { return error_.empty(); }
  Error error() const { return error_; }
  std::size_t left() const { return rest_.size(); }

  /// Returns whether all is still well.
  bool Require(bool condition, Error error) {
    if (!condition) Fail(error);
    return ok();
  }

  void Fail(Error error) {
    // The first complaint is kept. Dropping the rest of the input makes later reads fail too, so
    // callers need not check after each one, only where a loop has to end.
    if (ok()) error_ = error;
    rest_ = {};
  }

  template <class Code = std::uint8_t>
  Code Byte() {
    const std::string_view byte = Take(1);
    return static_cast<Code>(byte.empty() ? 0 : byte[0]);
  }

  bool Boolean() {
    const std::uint8_t byte = Byte();
    Require(byte <= 1, "a Boolean is neither 0 nor 1");
    return byte == 1;
  }

  std::int32_t Int32() {
    std::uint32_t bits = 0;
    // Lowest byte first: each one enters at the top and is shifted down by those after it, so 01
    // 00 00 00 ends as 1.
    for (const char byte : Take(4)) bits = bits >> 8 | static_cast<std::uint32_t>(byte) << 24;
    return static_cast<std::int32_t>(bits);
  }

  std::int32_t Count() {
    const std::int32_t count = Int32();
    return Require(count >= 0, "a length is negative") ? count : 0;
  }

  std::string_view String() {
    const std::string_view text = Take(StringLength());
    Require(IsUtf8(text), "a string is not UTF-8");
    return text;
  }

 private:
  std::string_view Take(std::uint64_t count) {
    if (!Require(count <= rest_.size(), "the stream is cut short")) return {};
    return std::exchange(rest_, rest_.substr(count)).substr(0, count);
  }

  std::uint64_t StringLength() {
    std::uint64_t length = 0;
    for (int at = 0; at < kMaxLengthBytes; ++at) {
      const std::uint64_t byte = Byte();
      // The low seven bits count, and the top bit says that more follow: AC 02 gives 44 + 2 * 128
      // = 300.
      length |= byte % kLengthContinues << (at * kLengthBits);
      if (byte < kLengthContinues) return length;
    }
    Fail("the length of a string has no end");
    return 0;
  }

  std::string_view rest_;
  Error error_;
};

/// A member or element as the stream gives it. An object is only named, since it may come later.
struct Slot {
  std::variant<Null, bool, std::int32_t, float> value;
  std::optional<Id> reference;
};

/// For each slot of a record: its type, if it is a bare primitive without a record of its own.
using SlotType = std::optional<PrimitiveType>;

/// Reads all records first, and follows the references between them afterwards.
class Reader {
 public:
  explicit Reader(std::string_view stream) : in_(stream) {}

  std::variant<Object, Error> Read() {
    ReadHeader();
    // After a failure NextRecord gives 0, which is not kMessageEnd, so ok() is what ends the loop
    // then.
    for (RecordType type = NextRecord(); in_.ok() && type != kMessageEnd; type = NextRecord()) {
      ReadObject(type);
    }
    in_.Require(in_.left() == 0, "bytes follow the end of the message");
    in_.Require(has_root_, "the root object is missing");
    // Only now are all objects known, so a member may refer to one that came after the root. While
    // ok() holds, root_slots_ has one slot for each member.
    for (std::size_t at = 0; in_.ok() && at < root_.members.size(); ++at) {
      root_.members[at].value = Resolve(root_slots_[at]);
    }
    if (!in_.ok()) return in_.error();
    return std::move(root_);
  }

 private:
  using Stored = std::variant<std::string_view, Array<bool>, Array<std::int32_t>, Array<Slot>>;

  bool Afford(std::size_t cost) {
    if (in_.Require(cost <= allowance_, "the stream claims too much data")) allowance_ -= cost;
    return in_.ok();
  }

  void ReadHeader() {
    in_.Require(in_.Byte<RecordType>() == kSerializedStreamHeader, "it is not an MS-NRBF stream");
    root_id_ = in_.Int32();
    in_.Int32();  // The id of the headers, which only remote calls have.
    in_.Require(in_.Int32() == kMajorVersion && in_.Int32() == kMinorVersion,
                "it is not an MS-NRBF 1.0 stream");
  }

  /// A library may be declared in front of any record.
  RecordType NextRecord() {
    auto type = in_.Byte<RecordType>();
    for (; type == kBinaryLibrary; type = in_.Byte<RecordType>()) {
      libraries_.insert(in_.Int32());
      in_.String();
    }
    return type;
  }

  Id ReadObject(RecordType type) {
    const Id id = in_.Int32();
    if (type == kClassWithMembersAndTypes) {
      in_.Require(id == root_id_ && !has_root_, "an object other than the root has a class");
      ReadRoot();
    } else {
      // ReadStored runs before the insertion, so strings written inside an array are stored ahead
      // of it, and one that uses the array's own id shows up here as a clash.
      const bool is_new = objects_.try_emplace(id, ReadStored(type)).second;
      in_.Require(is_new && id != root_id_, "two objects share an id");
    }
    return id;
  }

  Stored ReadStored(RecordType type) {
    switch (type) {
      case kBinaryObjectString:
        return in_.String();
      case kArraySinglePrimitive:
        return ReadPrimitiveArray({in_.Count()});
      case kArraySingleString:
        return ReadStringArray({in_.Count()});
      case kBinaryArray:
        return ReadBinaryArray();
      default:
        in_.Fail("a record is of an unknown type");
        return {};
    }
  }

  // The layout goes by column: all names, then all type codes, then the details of each type, then
  // the library's id and at last the values.
  void ReadRoot() {
    has_root_ = true;
    root_.class_name = in_.String();
    std::set<std::string_view> names;
    // The count is only a claim. The loop ends with the input, and the vectors below are sized by
    // the members really read.
    for (std::int32_t left = in_.Count(); left > 0 && in_.ok(); --left) {
      const std::string_view name = in_.String();
      in_.Require(names.insert(name).second, "two members share a name");
      root_.members.push_back({std::string(name)});
    }
    std::vector<BinaryType> binary_types(root_.members.size());
    for (BinaryType& type : binary_types) type = in_.Byte<BinaryType>();
    std::vector<SlotType> types;
    types.reserve(binary_types.size());
    for (const BinaryType type : binary_types) types.push_back(ReadTypeDetails(type));
    in_.Require(libraries_.contains(in_.Int32()), "the library of the class is not declared");
    root_slots_ = ReadSlots(types);
  }

  SlotType ReadTypeDetails(BinaryType type) {
    switch (type) {
      case BinaryType::kPrimitive:
        return in_.Byte<PrimitiveType>();
      case BinaryType::kPrimitiveArray:
        // The element type is dropped here, because the array's own record repeats it.
        in_.Byte();
        break;
      case BinaryType::kSystemClass:
        in_.String();
        break;
      case BinaryType::kString:
      case BinaryType::kObject:
      case BinaryType::kStringArray:
        break;
      default:
        in_.Fail("a member is of an unknown type");
    }
    return std::nullopt;
  }

  std::vector<Slot> ReadSlots(const std::vector<SlotType>& types) {
    std::vector<Slot> slots;
    std::int32_t nulls = 0;  // What is left of a run.
    for (const SlotType type : types) {
      if (!in_.ok()) break;
      // A bare primitive has no record that a null could replace, so a run has to end before it.
      in_.Require(nulls == 0 || !type, "a run of nulls covers a number");
      if (nulls > 0) {
        --nulls;
        slots.emplace_back();
      } else {
        slots.push_back(type ? ReadPrimitive(*type) : ReadSlot(nulls));
      }
    }
    in_.Require(nulls == 0, "a run of nulls is too long");
    return slots;
  }

  /// A run of nulls gives its first, and leaves the number of the others in `nulls`.
  Slot ReadSlot(std::int32_t& nulls) {
    switch (const RecordType type = NextRecord()) {
      case kMemberReference:
        return {.reference = in_.Int32()};
      case kBinaryObjectString:
        // The string is stored under its id like other objects, so later slots can refer to it.
        return {.reference = ReadObject(type)};
      case kMemberPrimitiveTyped:
        return ReadPrimitive(in_.Byte<PrimitiveType>());
      case kObjectNullMultiple256:
      case kObjectNullMultiple:
        // A run of 3 gives this slot and leaves 2 for ReadSlots; a run of 0 leaves -1 and is
        // refused.
        nulls = (type == kObjectNullMultiple ? in_.Count() : in_.Byte()) - 1;
        in_.Require(nulls >= 0, "a run of nulls is empty");
        return {};
      default:
        in_.Require(type == kObjectNull, "a value is of an unknown type");
        return {};
    }
  }

  Slot ReadPrimitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::kBoolean:
        return {in_.Boolean()};
      case PrimitiveType::kInt32:
        return {in_.Int32()};
      case PrimitiveType::kSingle:
        return {std::bit_cast<float>(in_.Int32())};
    }
    in_.Fail("a number is of an unknown type");
    return {};
  }

  Stored ReadBinaryArray() {
    const auto kind = in_.Byte<ArrayKind>();
    const std::int32_t rank = in_.Count();
    // The comparison yields 1 for a single-dimension array and 0 for an unknown kind, whose rank
    // then cannot pass. The check comes before `rank` sizes a vector.
    const int max_rank = kind == ArrayKind::kRectangular ? kMaxRank : kind == ArrayKind::kSingle;
    if (!in_.Require(1 <= rank && rank <= max_rank, "an array is of an unknown shape")) return {};
    std::vector<std::int32_t> lengths(rank);
    for (std::int32_t& length : lengths) length = in_.Count();

    const auto type = in_.Byte<BinaryType>();
    if (type == BinaryType::kPrimitive) return ReadPrimitiveArray(lengths);
    in_.Require(type == BinaryType::kString, "an array is of an unknown type");
    return ReadStringArray(lengths);
  }

  /// Zero if it is more than can be afforded.
  std::size_t ElementCount(const std::vector<std::int32_t>& lengths) {
    std::uint64_t count = 1;
    for (const std::int32_t length : lengths) {
      // Clamped after each step at one more than the allowance, which Afford is sure to refuse.
      // The product stays below 2^50, so 64 bits hold it, and a later length of 0 still gives 0.
      count = std::min<std::uint64_t>(count * length, kAllowance + 1);
    }
    return Afford(count) ? count : 0;
  }

  Stored ReadPrimitiveArray(const std::vector<std::int32_t>& lengths) {
    const auto type = in_.Byte<PrimitiveType>();
    if (type == PrimitiveType::kBoolean) return ReadElements(lengths, &Input::Boolean);
    in_.Require(type == PrimitiveType::kInt32, "an array is of an unknown type");
    return ReadElements(lengths, &Input::Int32);
  }

  template <class T>
  Array<T> ReadElements(const std::vector<std::int32_t>& lengths, T (Input::*read)()) {
    Array<T> array{lengths};
    for (std::size_t left = ElementCount(lengths); left > 0 && in_.ok(); --left) {
      array.elements.push_back((in_.*read)());
    }
    return array;
  }

  Stored ReadStringArray(const std::vector<std::int32_t>& lengths) {
    // Empty slot types say that each element comes with a record of its own. ElementCount charges
    // for them before the vector is made.
    return Array<Slot>{lengths, ReadSlots(std::vector<SlotType>(ElementCount(lengths)))};
  }

  const Stored* Find(Id id) {
    const auto found = objects_.find(id);
    const bool exists = in_.Require(found != objects_.end(), "a reference leads nowhere");
    return exists ? &found->second : nullptr;
  }

  Value Resolve(const Slot& slot) {
    if (!slot.reference) return std::visit([](auto value) { return Value(value); }, slot.value);
    const Stored* object = Find(*slot.reference);
    if (!object) return {};
    // Each reference gets its own copy and pays for it, so two members that name one array of 1000
    // numbers cost 2000 here.
    return std::visit([this](const auto& stored) { return Value(Copy(stored)); }, *object);
  }

  std::string Copy(std::string_view text) { return std::string(Afford(text.size()) ? text : ""); }

  template <class T>
  Array<T> Copy(const Array<T>& array) {
    return Afford(array.elements.size()) ? array : Array<T>{};
  }

  // Chosen over the template for arrays of slots. The elements are paid for here, and the
  // characters of each string in ResolveString's Copy.
  StringArray Copy(const Array<Slot>& array) {
    StringArray strings{array.lengths};
    if (!Afford(array.elements.size())) return strings;
    for (const Slot& slot : array.elements) strings.elements.push_back(ResolveString(slot));
    return strings;
  }

  std::optional<std::string> ResolveString(const Slot& slot) {
    if (!slot.reference && std::holds_alternative<Null>(slot.value)) return std::nullopt;
    // Find gives null for an unknown id and get_if passes it on, so the check below covers that
    // too; the error from Find came first and is the one kept.
    const auto* text =
        slot.reference ? std::get_if<std::string_view>(Find(*slot.reference)) : nullptr;
    if (!in_.Require(text, "an array of strings holds something else")) return std::nullopt;
    return Copy(*text);
  }

  Input in_;
  std::size_t allowance_ = kAllowance;
  std::set<Id> libraries_;
  // Stored strings are views into the stream, which must stay alive until Read returns.
  std::map<Id, Stored> objects_;
  Id root_id_ = 0;
  bool has_root_ = false;
  Object root_;
  std::vector<Slot> root_slots_;
};

}  // namespace

// The Object owns its strings and an Error views a literal, so neither needs the stream or the
// Reader afterwards.
std::variant<Object, Error> Read(std::string_view stream) { return Reader(stream).Read(); }

}  // namespace corvanta::nrbf
