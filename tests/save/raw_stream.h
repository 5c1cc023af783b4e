#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Pieces of MS-NRBF, spelled out from the standard with no help from the game's codec.
namespace corvanta::raw {

inline std::string Byte(int byte) { return std::string(1, static_cast<char>(byte)); }

/// As it lies in the memory of a little-endian machine.
inline std::string Memory(const auto& value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

inline std::string Int(std::int32_t number) { return Memory(number); }

/// Of fewer than 128 bytes.
inline std::string Text(std::string_view text) { return Byte(text.size()) + std::string(text); }

inline std::string Header(int root) { return Byte(0) + Int(root) + Int(-1) + Int(1) + Int(0); }
inline std::string Library(int id, std::string_view name) {
  return Byte(12) + Int(id) + Text(name);
}
inline std::string Class(int id, std::string_view name, int members) {
  return Byte(5) + Int(id) + Text(name) + Int(members);
}
inline std::string String(int id, std::string_view text) { return Byte(6) + Int(id) + Text(text); }
inline std::string Reference(int id) { return Byte(9) + Int(id); }
inline std::string Null() { return Byte(10); }
inline std::string Nulls(int count) { return Byte(13) + Byte(count); }
inline std::string ManyNulls(int count) { return Byte(14) + Int(count); }
inline std::string Ints(int id, int length) { return Byte(15) + Int(id) + Int(length) + Byte(8); }
inline std::string Strings(int id, int length) { return Byte(17) + Int(id) + Int(length); }
inline std::string End() { return Byte(11); }

}  // namespace corvanta::raw
