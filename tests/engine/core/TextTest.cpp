/*
 * Checks the parsing of numbers and booleans and the ASCII-based string helpers. The parsers
 * return success as a bool and write through an output argument, so the tests preset that argument
 * to tell a written result from one left alone. Parsing must use up the whole text apart from
 * surrounding white space. The helper tests concentrate on the edges: empty text, empty search
 * strings, and bytes outside ASCII.
 */
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(TextParse, IntegersWholeTextOnly) {
  struct Case {
    const char* text;
    int value;
  };
  // White space around the number, one sign and leading zeros are accepted. Both ends of the int
  // range are included, since the digits of INT_MIN overflow if they are gathered as a positive
  // int.
  const Case good[] = {
      {"42", 42}, {" -7 ", -7},  {"+5", 5}, {"0", 0}, {"-0", 0}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
      {"007", 7}, {"\t12\n", 12}};
  for (const Case& c : good) {
    // No row expects -99, so a call that reports success without writing its result is caught.
    int value = -99;
    EXPECT_TRUE(Strings::TryParseInt(c.text, value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  // The range failures are one step past either end: 2147483648 is INT_MAX + 1. The last entry is
  // the UTF-8 form of a digit outside ASCII, which does not count as a digit.
  const char* bad[] = {"",     " ",   "2147483648", "-2147483649", "12abc", "abc", "1.5", "1,000",
                       "0x10", "--5", "+-5",        "- 5",         "5 5",   "+",   "1e3", "\xd9\xa1"};
  for (const char* text : bad) {
    int value = -99;
    EXPECT_FALSE(Strings::TryParseInt(text, value)) << text;
    EXPECT_EQ(value, -99) << "untouched on failure: " << text;
  }
  std::int64_t big = 0;
  EXPECT_TRUE(Strings::TryParseInt64("-9223372036854775808", big));
  EXPECT_EQ(big, std::numeric_limits<std::int64_t>::min());
  EXPECT_FALSE(Strings::TryParseInt64("9223372036854775808", big));
}

TEST(TextParse, FloatsInvariantAndWhole) {
  struct Case {
    const char* text;
    float value;
  };
  // Digits may be missing on one side of the point, as in ".5" and "5.", but not on both: a lone
  // "." is in the list of failures.
  const Case good[] = {{"1.5", 1.5f}, {" -0.25 ", -0.25f}, {"+3", 3.0f},         {"1e3", 1000.0f},
                       {".5", 0.5f},  {"5.", 5.0f},        {"-1.5E-2", -0.015f}, {"007.50", 7.5f}};
  for (const Case& c : good) {
    float value = -99;
    EXPECT_TRUE(Strings::TryParseFloat(c.text, value)) << c.text;
    // Exact comparison is intended: the parser must round to the same float as the compiler does
    // for the literal.
    EXPECT_EQ(value, c.value) << c.text;
  }
  // 1e50 is well formed but beyond the largest float (about 3.4e38), so it fails instead of
  // turning into infinity. The comma, the f suffix and the hexadecimal form are refused as well.
  const char* bad[] = {"", "1,5", "1.5f", "abc", "1e", "--1", "+-1", "0x1p3", "1e50", ". 5", "1.2.3", "."};
  for (const char* text : bad) {
    float value = -99;
    EXPECT_FALSE(Strings::TryParseFloat(text, value)) << text;
    EXPECT_EQ(value, -99.0f) << "untouched on failure: " << text;
  }
  float special = 0;
  // Infinity and NaN are accepted when they are spelled out, in the same words that FormatNumber
  // writes.
  EXPECT_TRUE(Strings::TryParseFloat("-Infinity", special));
  EXPECT_EQ(special, -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(Strings::TryParseFloat("NaN", special));
  EXPECT_TRUE(std::isnan(special));
  double wide = 0;
  EXPECT_TRUE(Strings::TryParseDouble("1e300", wide));
  EXPECT_EQ(wide, 1e300);
  // The largest double is about 1.8e308, so this is out of range where 1e300 was not.
  EXPECT_FALSE(Strings::TryParseDouble("1e400", wide));
  EXPECT_FALSE(Strings::TryParseDouble("12 kg", wide));
}

TEST(TextParse, Booleans) {
  bool value = false;
  EXPECT_TRUE(Strings::TryParseBool("true", value));
  EXPECT_TRUE(value);
  EXPECT_TRUE(Strings::TryParseBool(" FALSE ", value));
  EXPECT_FALSE(value);
  EXPECT_TRUE(Strings::TryParseBool("True", value));
  EXPECT_TRUE(value);
  for (const char* text : {"yes", "1", "", "truee", "t"}) {
    // Starts as true so that a parser which clears its output on failure is noticed.
    bool untouched = true;
    EXPECT_FALSE(Strings::TryParseBool(text, untouched)) << text;
    EXPECT_TRUE(untouched);
  }
}

TEST(TextCase, ComparisonIgnoresAsciiCaseOnly) {
  EXPECT_TRUE(Strings::EqualsIgnoreCase("Forklift", "FORKLIFT"));
  EXPECT_FALSE(Strings::EqualsIgnoreCase("Forklift", "Forklifts"));
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  // Two rows guard against easy mistakes. 'Z' (0x5A) is below 'a' (0x61) as a byte but has to sort
  // after it once case is ignored. The byte C3 must be compared as unsigned 195, above 'e' (101);
  // as a signed char it would be -61 and sort first.
  const Case cases[] = {{"apple", "Banana", -1}, {"b", "A", 1},       {"abc", "ABC", 0}, {"ab", "abc", -1}, {"", "", 0},
                        {"Z", "a", 1},           {"\xc3\xa9", "e", 1}};
  for (const Case& c : cases) {
    const int result = Strings::CompareIgnoreCase(c.a, c.b);
    // Only the sign of the result is promised, so it is reduced to -1, 0 or 1 before the
    // comparison.
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
  }
  // The two bytes after the space form one non-ASCII letter and must come through unchanged.
  EXPECT_EQ(Strings::ToUpper("Crane mode \xc3\xa4"), "CRANE MODE \xc3\xa4");
  EXPECT_EQ(Strings::ToLower("MixED 12"), "mixed 12");
  EXPECT_TRUE(Strings::ContainsIgnoreCase("Hello World", "WORLD"));
  EXPECT_FALSE(Strings::ContainsIgnoreCase("Hello", "help"));
  EXPECT_TRUE(Strings::ContainsIgnoreCase("abc", ""));
}

TEST(TextStrings, TrimSplitJoin) {
  EXPECT_EQ(Strings::Trim("  a b \t\n"), "a b");
  EXPECT_EQ(Strings::Trim("   "), "");
  EXPECT_EQ(Strings::Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
  // The third argument drops empty pieces, both the one between the commas and the one after the
  // last comma.
  EXPECT_EQ(Strings::Split("a,,b,", ',', true), (std::vector<std::string>{"a", "b"}));
  // Empty text still yields one empty piece, so without dropping, the result has one more piece
  // than there are separators. With dropping, nothing is left.
  EXPECT_EQ(Strings::Split("", ','), (std::vector<std::string>{""}));
  EXPECT_TRUE(Strings::Split("", ',', true).empty());
  EXPECT_EQ(Strings::Split("one", ','), (std::vector<std::string>{"one"}));
  const std::vector<std::string> parts{"x", "y", "z"};
  EXPECT_EQ(Strings::Join(parts, ", "), "x, y, z");
  EXPECT_EQ(Strings::Join(std::vector<std::string>{}, ","), "");
  EXPECT_EQ(Strings::Join(Strings::Split("a|b|c", '|'), "|"), "a|b|c");
}

TEST(TextStrings, SearchAndReplace) {
  EXPECT_TRUE(Strings::StartsWith("Icon/Truck", "Icon/"));
  // The text is shorter than the prefix, so the comparison must not run past its end.
  EXPECT_FALSE(Strings::StartsWith("Ic", "Icon/"));
  EXPECT_TRUE(Strings::EndsWith("shot.png", ".png"));
  EXPECT_TRUE(Strings::Contains("Enter water", "water"));
  EXPECT_FALSE(Strings::Contains("Enter water", "Water"));
  EXPECT_EQ(Strings::Replace("aaa", "a", "bb"), "bbbbbb");
  EXPECT_EQ(Strings::Replace("Level Name", " ", "_"), "Level_Name");
  EXPECT_EQ(Strings::Replace("abcabc", "bc", ""), "aa");
  // An empty search string matches at every position, so it is treated as nothing to replace and
  // the text comes back as it was.
  EXPECT_EQ(Strings::Replace("x", "", "y"), "x");
  EXPECT_EQ(Strings::Replace("none here", "zz", "y"), "none here");
}

}  // namespace
}  // namespace engine
