/*
 * Pins down the exact text produced for numbers, booleans and composite formats, and that this
 * text can be parsed back. Most checks are tables of value, format and expected string, run
 * through FormatNumber, ToString or Format. Faulty formats must still return usable text and log
 * an error, so those tests hold a LogCapture while they call. One test swaps the global C++ locale
 * for a while to show that the output does not depend on it.
 */
#include "engine/core/LogCapture.h"
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>

namespace engine {
namespace {

// The value is a double, so a row such as 12000 is formatted as a floating value even though it is
// written as a whole number. Integer arguments are tested by direct calls instead.
struct NumberCase {
  double value;
  const char* format;
  const char* expected;
};

TEST(TextFormatNumber, StandardFormatsOnFloatingValues) {
  // Halves round away from zero: -1.5 gives -2 and 2.5 gives 3. Rounding works on the shortest
  // decimal digits, so 2.675 gives 2.68 although its binary value lies slightly below. A result
  // that rounds to zero loses its sign (-0.001 gives 0.00). D cuts the fraction off instead of
  // rounding, so 7.9 becomes 07. The general format turns to an exponent at 1E+15 and at 1E-05,
  // while 0.0001 is still written out.
  const NumberCase cases[] = {
      {3.14159, "F1", "3.1"},
      {2.675, "F2", "2.68"},
      {0.125, "F2", "0.13"},
      {-1.5, "F0", "-2"},
      {0.5, "F0", "1"},
      {2.5, "F0", "3"},
      {1.0, "F4", "1.0000"},
      {-0.001, "F2", "0.00"},
      {1234.5, "F", "1234.50"},
      {99.95, "F1", "100.0"},
      {12000, "N0", "12,000"},
      {1234567.891, "N2", "1,234,567.89"},
      {-1234.5, "N1", "-1,234.5"},
      {999.9, "N0", "1,000"},
      {0, "N0", "0"},
      {100, "N0", "100"},
      {7.9, "D2", "07"},
      {-7.9, "D", "-7"},
      {0.4, "D3", "000"},
      {1.5, "", "1.5"},
      {1e15, "G", "1E+15"},
      {123456789012345.0, "", "123456789012345"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {3.14159, "G3", "3.14"},
      {2.5, "f1", "2.5"},
      {1234.5, "n1", "1,234.5"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(Strings::FormatNumber(c.value, c.format), c.expected) << c.value << " as " << c.format;
  }
}

TEST(TextFormatNumber, StandardFormatsOnIntegers) {
  EXPECT_EQ(Strings::FormatNumber(5, "D2"), "05");
  // The precision counts digits only; the minus sign comes on top, so -5 takes three characters.
  EXPECT_EQ(Strings::FormatNumber(-5, "D2"), "-05");
  EXPECT_EQ(Strings::FormatNumber(123, "D2"), "123");
  EXPECT_EQ(Strings::FormatNumber(0, "D"), "0");
  // INT_MIN has no positive counterpart in int, so negating it to get its digits would overflow.
  // The 64-bit minimum below has the same problem in its own type.
  EXPECT_EQ(Strings::FormatNumber(INT_MIN, "D"), "-2147483648");
  EXPECT_EQ(Strings::FormatNumber(std::numeric_limits<std::int64_t>::min(), "D"), "-9223372036854775808");
  // This value fits neither a signed 64-bit integer nor, exactly, a double, so unsigned arguments
  // need a path of their own.
  EXPECT_EQ(Strings::FormatNumber(std::numeric_limits<std::uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
  EXPECT_EQ(Strings::FormatNumber(5, "F1"), "5.0");
  EXPECT_EQ(Strings::FormatNumber(1234567, "N0"), "1,234,567");
  EXPECT_EQ(Strings::FormatNumber(42, "G"), "42");
  EXPECT_EQ(Strings::FormatNumber(100000000, ""), "100000000");
  EXPECT_EQ(Strings::FormatNumber(255, "X2"), "FF");
  EXPECT_EQ(Strings::FormatNumber(255, "x4"), "00ff");
  // Negative numbers show their two's complement bits at the width of the argument's type: eight
  // digits for an int here, four for the std::int16_t below.
  EXPECT_EQ(Strings::FormatNumber(-1, "X"), "FFFFFFFF");
  // std::uint8_t is a character type in C++, yet it has to be formatted as a number: 171 is 10 *
  // 16 + 11, hence "ab".
  EXPECT_EQ(Strings::FormatNumber(std::uint8_t{171}, "x2"), "ab");
  EXPECT_EQ(Strings::FormatNumber(std::int16_t{-2}, "x"), "fffe");
}

TEST(TextFormatNumber, CustomPatterns) {
  // A 0 forces a digit, while # shows one only where it is significant, so 0.5 under "#.##" is
  // ".5" and zero is an empty string. Rounding comes before grouping: 999.5 first becomes 1000 and
  // then gets its comma. Digits before the point are never cut (123 under "00" stays 123). Quoted
  // or backslashed characters are copied as they are, as are the letters of "Lv 00".
  const NumberCase cases[] = {
      {3.14159, "0.00", "3.14"},
      {-3.14159, "0.00", "-3.14"},
      {123, "0.00", "123.00"},
      {0.005, "0.00", "0.01"},
      {5, "00", "05"},
      {123, "00", "123"},
      {12000, "#,##0", "12,000"},
      {0, "#,##0", "0"},
      {1234567, "#,##0", "1,234,567"},
      {999.5, "#,##0", "1,000"},
      {0.5, "#.##", ".5"},
      {1.234, "#.##", "1.23"},
      {2, "#.##", "2"},
      {0, "#.##", ""},
      {3.7, "0", "4"},
      {12.3456, "0.0", "12.3"},
      {1e20, "0", "100000000000000000000"},
      {1.5, "0.00' KM'", "1.50 KM"},
      {7, "Lv 00", "Lv 07"},
      {1.5, "0.0#", "1.5"},
      {1.555, "0.0#", "1.56"},
      {42, "\\#0", "#42"},
      {1.2, ".00", "1.20"},
      {-0.001, "0.0", "0.0"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(Strings::FormatNumber(c.value, c.format), c.expected) << c.value << " as " << c.format;
  }
  EXPECT_EQ(Strings::FormatNumber(9, "00"), "09");
  EXPECT_EQ(Strings::FormatNumber(1500, "#,##0"), "1,500");
}

TEST(TextFormatNumber, FloatValuesUseTheirOwnShortestDigits) {
  // 2.675f is 2.67499995... in binary, but it reads (and rounds) as the 2.675 it was written as.
  EXPECT_EQ(Strings::FormatNumber(2.675f, "F2"), "2.68");
  EXPECT_EQ(Strings::FormatNumber(0.1f, "F3"), "0.100");
  EXPECT_EQ(Strings::FormatNumber(16.5f, "0.00"), "16.50");
}

TEST(TextFormatNumber, NonFiniteAndUnknownFormats) {
  // Values that are not finite ignore the format and give a fixed word, even under N0.
  EXPECT_EQ(Strings::FormatNumber(std::nan(""), "F2"), "NaN");
  EXPECT_EQ(Strings::FormatNumber(std::numeric_limits<double>::infinity(), "N0"), "Infinity");
  EXPECT_EQ(Strings::FormatNumber(-std::numeric_limits<float>::infinity(), ""), "-Infinity");
  // The capture starts after the calls above and before both faulty formats, so the count of two
  // below belongs to those two calls alone.
  LogCapture log(true);
  // An unknown format falls back to the plain text of the value, so the caller still gets
  // something to show.
  EXPECT_EQ(Strings::FormatNumber(1.5, "Q2"), "1.5");
  EXPECT_EQ(Strings::FormatNumber(1.5, "X"), "1.5");  // hexadecimal needs a whole number
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("\"Q2\"", LogLevel::Error));
}

TEST(TextToString, ShortestRoundTripText) {
  EXPECT_EQ(Strings::ToString(1.5f), "1.5");
  EXPECT_EQ(Strings::ToString(0.1f), "0.1");
  EXPECT_EQ(Strings::ToString(3.0f), "3");
  EXPECT_EQ(Strings::ToString(0.1), "0.1");
  // The fewest digits that read back to the same value depend on the type: one third takes sixteen
  // as a double but only eight as a float.
  EXPECT_EQ(Strings::ToString(1.0 / 3.0), "0.3333333333333333");
  EXPECT_EQ(Strings::ToString(1.0f / 3.0f), "0.33333334");
  // Negative zero is written without its sign, so reading it back gives an equal value but not the
  // same bits.
  EXPECT_EQ(Strings::ToString(-0.0f), "0");
  EXPECT_EQ(Strings::ToString(-2.25f), "-2.25");
  EXPECT_EQ(Strings::ToString(100000.0f), "100000");
  EXPECT_EQ(Strings::ToString(16777216.0f), "16777216");
  EXPECT_EQ(Strings::ToString(1e-7f), "1E-07");
  EXPECT_EQ(Strings::ToString(1.5e20), "1.5E+20");
  EXPECT_EQ(Strings::ToString(-42), "-42");
  EXPECT_EQ(Strings::ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(Strings::ToString(true), "True");
  EXPECT_EQ(Strings::ToString(false), "False");
  // A string literal decays to a pointer, which converts to bool more readily than to a string
  // class. Without an overload that takes it as text, this would yield "True".
  EXPECT_EQ(Strings::ToString("text"), "text");  // not turned into a bool
}

TEST(TextToString, FloatTextReadsBackToTheSameValue) {
  // The values sit at the edges of the type: 3.4028235e38f is the largest float, and 16777217 is
  // 2^24 + 1, which a float cannot hold and stores as 16777216. The doubles below include the
  // smallest subnormal (5e-324) and the smallest normal value.
  const float values[] = {0.1f, 1.0f / 3.0f, 123456.789f, 1e-30f, 3.4028235e38f, -7.25e-5f, 16777217.0f, 0.3f};
  for (const float value : values) {
    float parsed = 0;
    // ASSERT rather than EXPECT, because after a failed parse the comparison would only look at
    // the initial zero.
    ASSERT_TRUE(Strings::TryParseFloat(Strings::ToString(value), parsed)) << Strings::ToString(value);
    EXPECT_EQ(parsed, value) << Strings::ToString(value);
  }
  const double doubles[] = {0.1, 1.0 / 3.0, 1e300, 5e-324, 2.2250738585072014e-308};
  for (const double value : doubles) {
    double parsed = 0;
    ASSERT_TRUE(Strings::TryParseDouble(Strings::ToString(value), parsed)) << Strings::ToString(value);
    EXPECT_EQ(parsed, value) << Strings::ToString(value);
  }
}

// A global C++ locale with a decimal comma and '.' grouping must not change any of our texts.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The grouping string holds group sizes as byte values, so this is the number 3 and not the
  // character '3'.
  std::string do_grouping() const override { return "\3"; }
};

TEST(TextToString, IgnoresTheGlobalLocale) {
  // The new locale owns the facet and deletes it with its last reference, so there is no delete
  // here. The old global locale is kept because it must be put back.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  const std::string shortest = Strings::ToString(1.5f);
  const std::string grouped = Strings::FormatNumber(12000.5, "N1");
  const std::string composite = Strings::Format("{0:F2}", 0.25);
  float parsed = 0;
  const bool parsedPoint = Strings::TryParseFloat("2.5", parsed);
  // Results are gathered first and checked only after the old locale is back, so nothing that the
  // checks print, and no later test, runs under the decimal comma.
  std::locale::global(previous);
  EXPECT_EQ(shortest, "1.5");
  EXPECT_EQ(grouped, "12,000.5");
  EXPECT_EQ(composite, "0.25");
  EXPECT_TRUE(parsedPoint);
  EXPECT_EQ(parsed, 2.5f);
}

TEST(TextFormat, CompositeFormatting) {
  EXPECT_EQ(Strings::Format("{0}/{1}", 3, 10), "3/10");
  EXPECT_EQ(Strings::Format("{0}s", 12.5f), "12.5s");
  // 2.25 is exact in binary, so this is a true half: it goes up to 2.3, where rounding to even
  // would give 2.2.
  EXPECT_EQ(Strings::Format("{0:F1}", 2.25), "2.3");
  EXPECT_EQ(Strings::Format("{0:f1}", 2.25f), "2.3");
  EXPECT_EQ(Strings::Format("{1:D2}:{0:D2}", 5, 3), "03:05");
  EXPECT_EQ(Strings::Format("{0:D4}{1:D2}", 2024, 7), "202407");
  EXPECT_EQ(Strings::Format("{0} FPS", 60), "60 FPS");
  EXPECT_EQ(Strings::Format("{0} {0} {1}", "a", std::string("b")), "a a b");
  EXPECT_EQ(Strings::Format("{0:0.00} KM", 1.5), "1.50 KM");
  EXPECT_EQ(Strings::Format("<color={0}>{1}</color>", "green", "Ready"), "<color=green>Ready</color>");
  EXPECT_EQ(Strings::Format("{0}, {1}", true, 'x'), "True, x");
  // A positive width pads on the left and a negative one on the right, so 42 in five columns gets
  // three leading spaces. A space before the width is accepted.
  EXPECT_EQ(Strings::Format("{0,5}|{1,-4}|{2, 3}", 42, "ab", 7), "   42|ab  |  7");
  // Doubled braces stand for single ones here. The text reads as "{{", then {0}, then "}}", which
  // gives "{7}".
  EXPECT_EQ(Strings::Format("{{{0}}} {{}}", 7), "{7} {}");
  EXPECT_EQ(Strings::Format("no placeholders"), "no placeholders");
  EXPECT_EQ(Strings::Format("{0:N0}", 12000), "12,000");
  const char* missing = nullptr;
  // A null C string counts as empty text; handing it to a std::string constructor unchecked would
  // be undefined behaviour.
  EXPECT_EQ(Strings::Format("[{0}]", missing), "[]");
}

TEST(TextFormat, FaultyPlaceholdersStayAsWrittenAndAreLogged) {
  struct Case {
    const char* composite;
    const char* expected;
    const char* logged;
  };
  // A faulty placeholder is copied as written and the scan goes on, so a good one in the same text
  // is still filled: "{0:F1} and {5}" gives 1.3 for 1.25 and keeps {5}.
  const Case cases[] = {{"{2}", "{2}", "index 2 out of range (1 arguments)"},
                        {"a {0", "a {0", "unclosed"},
                        {"{x} and {0}", "{x} and 1.25", "malformed placeholder {x}"},
                        {"{-1}", "{-1}", "malformed"},
                        {"{}", "{}", "malformed"},
                        {"{0,abc}", "{0,abc}", "malformed"},
                        {"a } b {0:F1}", "a } b 1.3", "unmatched '}'"},
                        {"{0:F1} and {5}", "1.3 and {5}", "index 5"},
                        {"{99999999999999999999}", "{99999999999999999999}", "malformed"}};
  for (const Case& c : cases) {
    // A fresh capture for each row, so the count of exactly one error is not fed by earlier rows.
    LogCapture log(true);
    EXPECT_EQ(Strings::Format(c.composite, 1.25), c.expected) << c.composite;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.composite;
    EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error)) << c.composite;
    EXPECT_TRUE(log.Contains(c.composite)) << "the message names the composite text";
  }
}

}  // namespace
}  // namespace engine
