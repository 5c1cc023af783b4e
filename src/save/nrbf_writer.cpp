/*
 * Turns an object of named members into a .NET binary serialization stream. Each member goes
 * through the AddMember overload for its type, which appends to separate buffers for types, type
 * details and values; arrays are only referenced there, and their contents follow in a second
 * pass. Write then joins the buffers in the order the format lays down. Buffers and id counter are
 * not reset, so a Writer serves for one object, and the free Write makes a new one per call.
 */
#include <bit>
#include <cassert>
#include <concepts>
#include <functional>
#include <utility>

#include "save/nrbf.h"
#include "save/nrbf_codes.h"

namespace corvanta::nrbf {
namespace {

using enum RecordType;

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaders = -1;

template <class T>
concept Primitive = std::is_arithmetic_v<T>;

template <class T>
concept OneByte = sizeof(T) == 1;

constexpr PrimitiveType TypeOf(bool) { return PrimitiveType::kBoolean; }
constexpr PrimitiveType TypeOf(std::int32_t) { return PrimitiveType::kInt32; }
constexpr PrimitiveType TypeOf(float) { return PrimitiveType::kSingle; }

/// As in "System.Int32[,,]".
template <Primitive T>
std::string TypeName(const Array<T>& array) {
  const std::string element = std::same_as<T, bool> ? "System.Boolean" : "System.Int32";
  return element + '[' + std::string(array.lengths.size() - 1, ',') + ']';
}

class Bytes {
 public:
  void Put(const auto&... values) { (PutOne(values), ...); }
  const std::string& str() const { return bytes_; }

 private:
  void PutOne(OneByte auto code) { bytes_ += static_cast<char>(code); }

  void PutOne(std::int32_t number) {
    // Lowest byte first, whatever the machine's own order: 258 becomes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) bytes_ += static_cast<char>(number >> shift);
  }

  void PutOne(float number) { PutOne(std::bit_cast<std::int32_t>(number)); }

  void PutOne(std::string_view text) {
    std::size_t length = text.size();
    // Each round writes the low bits with the continuation mark and shifts them out; the last
    // byte, without the mark, ends the length. With the format's seven bits a byte, 300 becomes AC
    // 02. The length counts bytes, not characters.
    for (; length >= kLengthContinues; length >>= kLengthBits) {
      bytes_ += static_cast<char>(length | kLengthContinues);
    }
    bytes_ += static_cast<char>(length);
    bytes_ += text;
  }

  std::string bytes_;
};

/// A member leaves its mark in up to five places of the stream, so each grows on its own.
class Writer {
 public:
  std::string Write(const Object& object, std::string_view library) {
    for (const Member& member : object.members) {
      names_.Put(member.name);
      std::visit([this](const auto& value) { AddMember(value); }, member.value);
    }
    for (const auto& add_array : arrays_to_add_) add_array();
    arrays_.Put(kMessageEnd);

    Bytes head;
    head.Put(kSerializedStreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
    head.Put(kBinaryLibrary, kLibraryId, library);
    head.Put(kClassWithMembersAndTypes, kRootId, object.class_name, Count(object.members.size()));
    // The library id comes right after the type details in the class record, so it is appended
    // here, once all members are in.
    type_details_.Put(kLibraryId);
    return head.str() + names_.str() + types_.str() + type_details_.str() + values_.str() +
           arrays_.str();
  }

 private:
  static std::int32_t Count(std::size_t size) { return static_cast<std::int32_t>(size); }

  void AddMember(Null) {
    // A null has no type of its own, so it is declared as a string, which may be null and needs no
    // type detail.
    types_.Put(BinaryType::kString);
    values_.Put(kObjectNull);
  }

  void AddMember(Primitive auto value) {
    types_.Put(BinaryType::kPrimitive);
    type_details_.Put(TypeOf(value));
    values_.Put(value);
  }

  void AddMember(const std::string& text) {
    types_.Put(BinaryType::kString);
    values_.Put(kBinaryObjectString, next_id_++, text);
  }

  /// The array itself waits until all members have their ids, since its strings need ids too.
  template <class T>
  void AddMember(const Array<T>& array) {
    Declare(array);
    const std::int32_t id = next_id_++;
    values_.Put(kMemberReference, id);
    // The captured reference points into the object given to Write, which must stay alive and
    // unchanged until the second pass.
    arrays_to_add_.push_back([this, id, &array] { AddArray(id, array); });
  }

  template <Primitive T>
  void Declare(const Array<T>& array) {
    if (array.lengths.size() == 1) {
      types_.Put(BinaryType::kPrimitiveArray);
      type_details_.Put(TypeOf(T{}));
    } else {
      types_.Put(BinaryType::kSystemClass);
      type_details_.Put(TypeName(array));
    }
  }

  void Declare(const StringArray& array) {
    assert(array.lengths.size() == 1);
    types_.Put(BinaryType::kStringArray);
  }

  template <Primitive T>
  void AddArray(std::int32_t id, const Array<T>& array) {
    if (array.lengths.size() == 1) {
      arrays_.Put(kArraySinglePrimitive, id, array.lengths[0]);
    } else {
      arrays_.Put(kBinaryArray, id, ArrayKind::kRectangular, Count(array.lengths.size()));
      for (const std::int32_t length : array.lengths) arrays_.Put(length);
      arrays_.Put(BinaryType::kPrimitive);
    }
    arrays_.Put(TypeOf(T{}));
    for (const T element : array.elements) arrays_.Put(element);
  }

  void AddArray(std::int32_t id, const StringArray& array) {
    arrays_.Put(kArraySingleString, id, array.lengths[0]);
    std::int32_t nulls = 0;
    for (const auto& text : array.elements) {
      if (text) {
        // A run of nulls is written just before the string that ends it, or after the loop if none
        // does: {null, null, "a", null} gives one record for two nulls, the string, and a single
        // null.
        AddNulls(std::exchange(nulls, 0));
        arrays_.Put(kBinaryObjectString, next_id_++, *text);
      } else {
        ++nulls;
      }
    }
    AddNulls(nulls);
  }

  // A count of 0 writes nothing, as happens between adjacent strings; 255 still fits the one-byte
  // form, and 256 takes the four-byte one.
  void AddNulls(std::int32_t count) {
    if (count > UINT8_MAX) {
      arrays_.Put(kObjectNullMultiple, count);
    } else if (count > 1) {
      arrays_.Put(kObjectNullMultiple256, static_cast<std::uint8_t>(count));
    } else if (count == 1) {
      arrays_.Put(kObjectNull);
    }
  }

  Bytes names_;
  Bytes types_;
  Bytes type_details_;
  Bytes values_;
  Bytes arrays_;
  std::vector<std::function<void()>> arrays_to_add_;
  // Strings and arrays take ids from here, starting at 3; plain values and nulls take none. For a
  // string, an array of two strings and another string, the members get 3, 4 and 5, and the
  // array's strings 6 and 7.
  std::int32_t next_id_ = kLibraryId + 1;
};

}  // namespace

std::string Write(const Object& object, std::string_view library) {
  return Writer().Write(object, library);
}

}  // namespace corvanta::nrbf
