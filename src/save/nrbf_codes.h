#pragma once

#include <cstdint>

/// The enumerations of [MS-NRBF] 2.1.2 and 2.4.1.1, as far as the codec uses them.
namespace corvanta::nrbf {

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

enum class RecordType : std::uint8_t {
  kSerializedStreamHeader = 0,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kBinaryArray = 7,
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
  kArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  kPrimitive = 0,
  kString = 1,
  kObject = 2,
  kSystemClass = 3,
  kStringArray = 6,
  kPrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t { kBoolean = 1, kInt32 = 8, kSingle = 11 };

enum class ArrayKind : std::uint8_t { kSingle = 0, kRectangular = 2 };

/// The length of a string is written seven bits to a byte, lowest first.
inline constexpr int kLengthBits = 7;
inline constexpr unsigned kLengthContinues = 1 << kLengthBits;

}  // namespace corvanta::nrbf
