#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// MS-NRBF streams that hold one object, whose members are numbers, strings and arrays of them.
namespace corvanta::nrbf {

using Null = std::monostate;

template <class Element>
struct Array {
  std::vector<std::int32_t> lengths;  ///< One for each dimension.
  std::vector<Element> elements;      ///< The last index varies fastest.

  bool operator==(const Array&) const = default;
};

using StringArray = Array<std::optional<std::string>>;
using Value = std::variant<Null, bool, std::int32_t, float, std::string, Array<bool>,
                           Array<std::int32_t>, StringArray>;

struct Member {
  std::string name;
  Value value;

  bool operator==(const Member&) const = default;
};

struct Object {
  std::string class_name;
  std::vector<Member> members;

  bool operator==(const Object&) const = default;
};

/// A null member is declared as a string. Arrays of strings must have one dimension.
std::string Write(const Object& object, std::string_view library);

/// Says what is wrong with a stream.
using Error = std::string_view;

/// Safe on any bytes at all: time and memory are bounded whatever lengths the stream claims.
std::variant<Object, Error> Read(std::string_view stream);

}  // namespace corvanta::nrbf
