/*
 * Checks text handling from bytes up to sorted names: conversion between UTF-8, UTF-16 and UTF-32,
 * filling of indexed placeholders, and locale-based collation. The conversion and placeholder
 * tests compare literal input with literal output and need no setup. The collation tests share one
 * locale setting that outlives a single test, so they run under a fixture that sets it back to "C"
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Collation.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

TEST(Utf8, RoundTripsThroughUtf16AndUtf32) {
  // ASCII, two-, three- and four-byte forms (the last a surrogate pair in UTF-16).
  const std::string text = "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x9A\x9C";
  const std::u16string wide = Utf8::ToUtf16(text);
  // The last character is U+1F69C. Less 0x10000 that is 0xF69C, whose upper ten bits (0x3D) and
  // lower ten bits (0x29C) give the pair D83D, DE9C.
  EXPECT_EQ(wide, (std::u16string{u'A', 0x00E9, 0x4E2D, 0xD83D, 0xDE9C}));
  EXPECT_EQ(Utf8::FromUtf16(wide), text);
  EXPECT_EQ(Utf8::FromUtf32(Utf8::ToUtf32(text)), text);
  EXPECT_TRUE(Utf8::IsValid(text));
}

TEST(Utf8, MalformedInputBecomesReplacementCharacters) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    std::string bytes;
    std::string sanitized;
  };
  // The number of replacements depends on how far the bytes could still have been a character. E4
  // B8 is a good start that was cut short, so both bytes become one replacement, while ED A0 80
  // can never be a character and each of its three bytes gets its own.
  const Case cases[] = {
      {"a\xFFz", "a" + fffd + "z"},                     // never a UTF-8 byte
      {"\xC0\xAF", fffd + fffd},                        // overlong slash
      {"\xED\xA0\x80", fffd + fffd + fffd},             // encoded surrogate
      {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // past U+10FFFF
      {"ab\xE4\xB8", "ab" + fffd},                      // cut short at the end
      {"\xE4z", fffd + "z"},                            // continuation missing mid-text
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Utf8::IsValid(c.bytes)) << ::testing::PrintToString(c.bytes);
    EXPECT_EQ(Utf8::Sanitize(c.bytes), c.sanitized) << ::testing::PrintToString(c.bytes);
    EXPECT_TRUE(Utf8::IsValid(Utf8::Sanitize(c.bytes)));
  }
  EXPECT_TRUE(Utf8::IsValid(fffd)) << "a real replacement character is valid text";
  // Lone surrogates from the 16-bit side do not leak into the bytes.
  EXPECT_EQ(Utf8::FromUtf16(std::u16string{u'x', 0xD800, u'y', 0xDC00}), "x" + fffd + "y" + fffd);
}

TEST(FormatLiteral, FillsIndexedPlaceholdersAndLeavesTheRest) {
  struct Case {
    const char* pattern;
    std::string expected;
  };
  // Doubled braces are no escape here, unlike in Strings::Format: in "{{0}}" the inner {0} is
  // filled and the outer pair stays. The twenty-digit index is too large for 64 bits and must be
  // left as text, not wrapped round to a usable index.
  const Case cases[] = {
      {"Unlock {0} Now?", "Unlock Crane {1} Now?"},  // the value's own braces are not read again
      {"{0}/{1}", "Crane {1}/7"},
      {"{1}{1}{0}", "77Crane {1}"},
      {"{2} and {x} and {0:F1} and {{0}}", "{2} and {x} and {0:F1} and {Crane {1}}"},
      {"{", "{"},
      {"{99999999999999999999}", "{99999999999999999999}"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Strings::FormatLiteral(c.pattern, "Crane {1}", 7), c.expected) << c.pattern;
}

class CollationTest : public ::testing::Test {
 protected:
  void TearDown() override { Collation::SetLocale("C"); }
};

TEST_F(CollationTest, BuiltInOrderSortsNamesAsPeopleRead) {
  Collation::SetLocale("C");
  // An empty name stands for the built-in order, which both "C" and a failed SetLocale lead to.
  EXPECT_EQ(Collation::LocaleName(), "");
  std::vector<std::string> names = {"banana2", "Banana", "apple", "banana", "Apple", "zebra"};
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return Collation::Less(a, b); });
  // Letters are compared without case first, and case only breaks ties, with lower case in front.
  // Plain byte order would put "Apple" and "Banana" before "apple".
  EXPECT_EQ(names, (std::vector<std::string>{"apple", "Apple", "banana", "Banana", "banana2", "zebra"}));
  EXPECT_EQ(Collation::Compare("same", "same"), 0);
}

TEST_F(CollationTest, MissingLocaleFallsBackWithAWarning) {
  EXPECT_FALSE(Collation::SetLocale("xx_NOWHERE.UTF-8"));
  EXPECT_EQ(Collation::LocaleName(), "");
  // 'B' (0x42) is a smaller byte than 'a' (0x61), so this holds only if the built-in order is
  // really in use after the failure.
  EXPECT_LT(Collation::Compare("a", "B"), 0);
}

}  // namespace
}  // namespace engine
