/*
 * Checks the NRBF codec against streams assembled by hand from the raw helpers. One test compares
 * written bytes exactly and reads them back, one reads forms that the first does not produce, and
 * one feeds in broken streams and looks for a phrase of the error. Read yields either an object or
 * an error, hence the VariantWith matchers.
 */
#include "save/nrbf.h"

#include <gmock/gmock.h>

#include <climits>

#include "save/raw_stream.h"

namespace corvanta {
namespace {

using namespace raw;
using testing::HasSubstr;
using testing::VariantWith;

constexpr auto kNull = std::nullopt;

/// A stream up to the values of a class whose members all hold objects.
std::string Opening(int members) {
  // The root id 1 in the header must match the class, and the library id 2 must match the number
  // that closes the class description.
  std::string stream = Header(1) + Library(2, "lib") + Class(1, "c", members);
  for (int member = 0; member < members; ++member) stream += Text("m" + std::to_string(member));
  // Parentheses matter here: they give one type byte of value 2 per member, where braces would
  // make a string of two characters.
  return stream + std::string(members, 2) + Int(2);
}

// The single member points to id 3, so the record passed in has to carry that id; an empty string
// leaves the reference dangling.
std::string Holding(const std::string& object_3) {
  return Opening(1) + Reference(3) + object_3 + End();
}

TEST(Nrbf, WritesLongStringsAndRunsOfNullsAsTheStandardSays) {
  // Resizing to 306 appends 300 nulls, which gives runs of one, three and 300. Each takes a
  // different record, as 300 does not fit the single count byte of Nulls.
  nrbf::StringArray strings{{306}, {kNull, "a", kNull, kNull, kNull, "b"}};
  strings.elements.resize(306);
  const std::string text(300, 't');
  const nrbf::Object object{"c", {{"strings", strings}, {"text", text}, {"none"}, {"f", -1.5f}}};

  const std::string stream = nrbf::Write(object, "lib");
  // The length 300 is 2 * 128 + 44, so its low seven bits with the continuation bit give AC and
  // the rest gives 02. The array is only referenced among the members and follows after them, yet
  // it has id 3, ahead of the text's 4, because ids go out in order of first mention.
  EXPECT_EQ(stream, Header(1) + Library(2, "lib") + Class(1, "c", 4) + Text("strings") +
                        Text("text") + Text("none") + Text("f") + Byte(6) + Byte(1) + Byte(1) +
                        Byte(0) + Byte(11) + Int(2) + Reference(3) + Byte(6) + Int(4) + "\xAC\x02" +
                        text + Null() + Memory(-1.5f) + Strings(3, 306) + Null() + String(5, "a") +
                        Nulls(3) + String(6, "b") + ManyNulls(300) + End());
  EXPECT_THAT(nrbf::Read(stream), VariantWith<nrbf::Object>(object));
}

TEST(Nrbf, ReadsSharedObjectsRunsOfNullMembersAndBoxedNumbers) {
  const std::string one_dimensional = Byte(7) + Int(8) + Byte(0) + Int(1) + Int(2) + Byte(1);
  // Ids 5, 8 and 9 are used before their objects appear, Nulls(2) fills m1 and m2 at once, and a
  // library record stands between two members. Id -3 shows that ids may be negative.
  const std::string stream = Opening(8) + Reference(9) + Nulls(2) + Reference(9) + Byte(8) +
                             Byte(8) + Int(-7) + Reference(5) + Library(4, "late") + Reference(8) +
                             String(-3, "own") + Ints(9, 1) + Int(42) + one_dimensional +
                             Reference(5) + Reference(-3) + String(5, "later") + End();

  const nrbf::Array<int> shared{{1}, {42}};
  const nrbf::Object expected{"c",
                              {{"m0", shared},
                               {"m1"},
                               {"m2"},
                               {"m3", shared},
                               {"m4", -7},
                               {"m5", std::string("later")},
                               {"m6", nrbf::StringArray{{2}, {"later", "own"}}},
                               {"m7", std::string("own")}}};
  EXPECT_THAT(nrbf::Read(stream), VariantWith<nrbf::Object>(expected));
}

TEST(Nrbf, SaysWhatIsWrongWithAStream) {
  const auto rectangular = [](int rank) { return Byte(7) + Int(3) + Byte(2) + Int(rank); };
  // A short stream that grows: 100 members share one array of 10,000 nulls, which makes 1,000,000
  // elements if every member gets its own copy.
  std::string copies = Opening(100);
  for (int member = 0; member < 100; ++member) copies += Reference(3);
  copies += Strings(3, 10'000) + ManyNulls(10'000) + End();

  // The UTF-8 cases are a lead byte without its successor, an overlong zero and a surrogate. The
  // five length bytes ending in 07 spell INT_MAX, while twelve FF bytes all promise another byte.
  // The lengths 2^30, 2^30 and 16 multiply to 2^64, which wraps to 0 in 64 bits, so a check made
  // after the multiplication would see an empty array.
  const std::pair<std::string, std::string> cases[] = {
      {"{\"count\": []}", "not an MS-NRBF"},
      {Byte(0) + Int(1) + Int(-1) + Int(2) + Int(0) + End(), "1.0"},
      {Header(1) + End(), "root object is missing"},
      {Header(1) + Class(1, "c", 0) + Int(2) + End(), "library"},
      {Header(1) + Class(1, "c", 2) + Text("a") + Text("a"), "share a name"},
      {Opening(0) + End() + End(), "bytes follow"},
      {Holding(""), "leads nowhere"},
      {Holding(String(3, "a") + String(3, "b")), "share an id"},
      {Holding(Class(3, "d", 0) + Int(2)), "other than the root"},
      {Holding(Byte(21) + Int(3)), "unknown type"},
      {Holding(Strings(3, 1) + Reference(3)), "holds something else"},
      {Holding(Strings(3, 2) + Nulls(3)), "too long"},
      {Holding(Strings(3, 2) + Nulls(0)), "empty"},
      {Holding(Byte(15) + Int(3) + Int(1) + Byte(1) + Byte(2)), "Boolean"},
      {Holding(String(3, "\xD0")), "UTF-8"},
      {Holding(String(3, "\xC0\x80")), "UTF-8"},
      {Holding(String(3, "\xED\xA0\x80")), "UTF-8"},
      // Lengths that would exhaust the memory of a reader that believed them
      {Header(1) + Class(1, "c", INT_MAX), "cut short"},
      {Holding(Byte(6) + Int(3) + "\xFF\xFF\xFF\xFF\x07"), "cut short"},
      {Holding(Byte(6) + Int(3) + std::string(12, '\xFF')), "no end"},
      {Holding(Ints(3, -1)), "negative"},
      {Holding(Ints(3, INT_MAX)), "too much"},
      {Holding(Strings(3, INT_MAX) + ManyNulls(INT_MAX)), "too much"},
      {Holding(rectangular(INT_MAX)), "shape"},
      {Holding(rectangular(3) + Int(1 << 30) + Int(1 << 30) + Int(16) + Byte(0) + Byte(8)),
       "too much"},
      {copies, "too much"},
  };
  for (const auto& [stream, error] : cases) {
    EXPECT_THAT(nrbf::Read(stream), VariantWith<nrbf::Error>(HasSubstr(error)));
  }
}

}  // namespace
}  // namespace corvanta
