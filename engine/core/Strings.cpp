/*
 * Turns numbers into text and text into numbers, and offers small string helpers, without
 * consulting the C locale. A number to be formatted first becomes a Decimal, a string of decimal
 * digits plus the position of the point; FormatDecimal then picks shortest, standard or custom
 * rules, and these round and pad by editing characters. Infinity and NaN have no such digits, so
 * FormatFloating handles them before the conversion. Composite formatting parses the placeholders
 * and calls each argument's own format function, which leads numbers back into the same path.
 * Parsing runs through TrimView and SplitSign and writes its output only on success. The functions
 * keep no state between calls.
 */
#include "engine/core/Strings.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine::Strings {

namespace {

// A number as decimal digits: value = 0.d1d2d3... x 10^point, digits without leading or trailing zeros (zero has no
// digits). Working on digits (not on binary values) keeps rounding and padding exact.
struct Decimal {
  // Kept even when rounding leaves zero; Sign decides whether it shows.
  bool negative = false;
  std::string digits;
  int point = 0;

  bool IsZero() const { return digits.empty(); }
};

// Brings digits back to the form the other helpers rely on. Each leading zero dropped lowers point
// by one, while trailing zeros can go without a change in value: digits "0050" with point 2 become
// "5" with point 0, both 0.5.
void Normalize(Decimal& number) {
  std::size_t leading = 0;
  while (leading < number.digits.size() && number.digits[leading] == '0') {
    ++leading;
  }
  number.digits.erase(0, leading);
  number.point -= static_cast<int>(leading);
  while (!number.digits.empty() && number.digits.back() == '0') {
    number.digits.pop_back();
  }
  if (number.digits.empty()) {
    number.point = 0;
  }
}

Decimal FromIntegral(std::uint64_t magnitude, bool negative) {
  Decimal number;
  number.negative = negative;
  number.digits = std::to_string(magnitude);
  // All digits stand before the point, so 1200 starts as "1200" with point 4 and Normalize
  // shortens it to "12", still with point 4.
  number.point = static_cast<int>(number.digits.size());
  Normalize(number);
  return number;
}

// Shortest round-trip digits of a floating-point value.
template <class T>
Decimal FromFloating(T value) {
  // The value must be finite, because the parsing below relies on an 'e' in the text. For 0.015
  // the text is "1.5e-02", which gives digits "15" and point -1, that is 0.15 x 10^-1.
  Decimal number;
  number.negative = std::signbit(value);
  // Shortest scientific text of a float or double is far below 64 characters, so the result of
  // to_chars is used without an error check.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value), std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t exponentAt = text.find('e');
  for (std::size_t i = 0; i < exponentAt; ++i) {
    if (text[i] != '.') {
      number.digits += text[i];
    }
  }
  int exponent = 0;
  const std::string_view exponentText = text.substr(exponentAt + 1);
  // from_chars accepts a leading '-' but not a '+', so the plus sign of the exponent is skipped by
  // hand.
  const char* first = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
  std::from_chars(first, exponentText.data() + exponentText.size(), exponent);
  // Scientific notation has one digit before the point and Decimal has none, hence the shift by
  // one.
  number.point = exponent + 1;
  Normalize(number);
  return number;
}

// Rounds half away from zero, keeping the first keep digits.
void RoundAt(Decimal& number, int keep) {
  if (number.IsZero() || keep >= static_cast<int>(number.digits.size())) {
    return;
  }
  // With a negative keep the first dropped position is a zero ahead of the stored digits, so the
  // value rounds to zero. For 0.04 at no decimals, point is -1 and so is keep.
  if (keep < 0) {
    number.digits.clear();
    Normalize(number);
    return;
  }
  // The first dropped digit alone decides. keep may be 0 here: 0.6 at no decimals looks at '6',
  // drops all digits and becomes 1 through the carry branch below.
  const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
  number.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    // Carries through trailing nines. 9.99 kept to two digits turns "99" into "00", runs off the
    // front, gets a '1' inserted and point raised from 1 to 2, which reads as 10.
    int i = keep - 1;
    while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') {
      number.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++number.digits[static_cast<std::size_t>(i)];
    } else {
      number.digits.insert(number.digits.begin(), '1');
      ++number.point;
    }
  }
  Normalize(number);
}

// point counts the digits before the decimal point, so point + decimals is the number of stored
// digits to keep. For 2.675 and two decimals that is 1 + 2 = 3, giving "268".
void RoundToDecimals(Decimal& number, int decimals) { RoundAt(number, number.point + decimals); }

// Digits before the decimal point, without leading zeros ("" below 1).
std::string IntegerDigits(const Decimal& number) {
  if (number.point <= 0) {
    return {};
  }
  // The stored digits may end before the point because trailing zeros are stripped, so they are
  // put back: "12" with point 4 gives "1200".
  std::string result = number.digits.substr(0, static_cast<std::size_t>(number.point));
  result.append(static_cast<std::size_t>(number.point) - result.size(), '0');
  return result;
}

// The first count digits after the decimal point.
std::string FractionDigits(const Decimal& number, int count) {
  std::string result;
  result.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // The index is negative while the fraction still has zeros ahead of the first stored digit,
    // and past the end once the digits run out; both read as '0'. For 0.05 (digits "5", point -1)
    // two places give "05".
    const int index = number.point + i;
    result += (index >= 0 && index < static_cast<int>(number.digits.size()))
                  ? number.digits[static_cast<std::size_t>(index)]
                  : '0';
  }
  return result;
}

std::string Grouped(const std::string& integerDigits) {
  std::string result;
  const std::size_t size = integerDigits.size();
  for (std::size_t i = 0; i < size; ++i) {
    result += integerDigits[i];
    // Counting from the right keeps the groups aligned to the point whatever the length: "1234567"
    // gets commas with 6 and 3 digits left, giving "1,234,567".
    const std::size_t fromRight = size - 1 - i;
    if (fromRight > 0 && fromRight % 3 == 0) {
      result += ',';
    }
  }
  return result;
}

// Zero never shows a minus. Callers that round must do so before asking, so that -0.004 with two
// decimals prints "0.00" and not "-0.00".
std::string Sign(const Decimal& number) { return number.negative && !number.IsZero() ? "-" : ""; }

// Takes the number by value because rounding changes it. Rounding has to come first, as a carry
// can add an integer digit and a small value can become zero.
std::string FixedText(Decimal number, int decimals, bool grouping) {
  RoundToDecimals(number, decimals);
  std::string integer = IntegerDigits(number);
  if (integer.empty()) {
    integer.push_back('0');  // push_back, not = "0": g++ 12 -O3 warns falsely (-Wrestrict) on the assignment
  }
  std::string result = Sign(number);
  result += grouping ? Grouped(integer) : integer;
  if (decimals > 0) {
    result += '.';
    result += FractionDigits(number, decimals);
  }
  return result;
}

// Fixed notation for moderate exponents, "d.dddE+xx" beyond them.
std::string GeneralText(const Decimal& number, int scientificFrom) {
  // Zero has no digits, and the scientific branch reads digits[0], so it must leave early.
  if (number.IsZero()) {
    return "0";
  }
  const int exponent = number.point - 1;
  std::string result = Sign(number);
  // exponent is that of d.ddd notation. With scientificFrom 15, 1e15 prints "1E+15"; 0.0001
  // (exponent -4) stays fixed and 0.00001 prints "1E-05". Whole numbers pass the largest int here
  // and so stay in fixed notation.
  if (exponent >= scientificFrom || exponent < -4) {
    result += number.digits[0];
    if (number.digits.size() > 1) {
      result += '.';
      result.append(number.digits, 1);
    }
    const int magnitude = exponent < 0 ? -exponent : exponent;
    result += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) {
      result += '0';
    }
    result += std::to_string(magnitude);
    return result;
  }
  const std::string integer = IntegerDigits(number);
  result += integer.empty() ? "0" : integer;
  // Stored digits after the point, with the zeros ahead of them counted too because point is then
  // negative: 0.0001 has one digit and point -3, so 4 places. Zero or less means a whole number
  // and no point is written.
  const int fraction = static_cast<int>(number.digits.size()) - number.point;
  if (fraction > 0) {
    result += '.';
    result += FractionDigits(number, fraction);
  }
  return result;
}

std::string HexText(std::uint64_t magnitude, bool negative, int bits, int width, bool upper) {
  // Negative values are written as their two's complement in the type's own width.
  std::uint64_t value = negative ? ~magnitude + 1u : magnitude;
  // Masks off the sign extension above the type's width, so -1 in 32 bits gives 8 digits and not
  // 16. At 64 bits the mask is not needed, and shifting by 64 would be undefined.
  if (bits < 64) {
    value &= (std::uint64_t{1} << bits) - 1u;
  }
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string result;
  // The body runs at least once so that zero still yields one digit. The width below only pads and
  // never cuts digits off.
  do {
    result.insert(result.begin(), digits[value & 15u]);
    value >>= 4u;
  } while (value != 0);
  if (static_cast<int>(result.size()) < width) {
    result.insert(0, static_cast<std::size_t>(width) - result.size(), '0');
  }
  return result;
}

// The requested format plays no part for these values.
std::string NonFiniteText(double value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  return value < 0 ? "-Infinity" : "Infinity";
}

struct StandardFormat {
  char letter = 0;
  int precision = -1;  // -1: none given
};

// A standard format is one letter and up to two digits ("F1", "D", "N0"); anything else is a custom pattern.
bool ParseStandard(std::string_view format, StandardFormat& out) {
  // At most three characters, so the precision ends at 99; a longer text such as "F100" is treated
  // as a custom pattern. Any letter passes here, and FormatDecimal sorts out the unknown ones.
  if (format.empty() || format.size() > 3) {
    return false;
  }
  const char letter = format[0];
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) {
    return false;
  }
  int precision = -1;
  if (format.size() > 1) {
    precision = 0;
    for (const char c : format.substr(1)) {
      if (c < '0' || c > '9') {
        return false;
      }
      precision = precision * 10 + (c - '0');
    }
  }
  // Written only once the whole text is accepted, so a rejected format leaves out as it was.
  out.letter = letter;
  out.precision = precision;
  return true;
}

// Custom patterns: digit placeholders '0' and '#', the first '.', ',' between integer placeholders for thousands,
// quoted text and backslash escapes; every other character is copied as it stands.
std::string CustomText(Decimal number, std::string_view pattern) {
  // Works in two passes. The first turns the pattern into tokens and counts placeholders; the
  // second walks the tokens and fills in digits. The counts must be complete first, since
  // rounding, padding and the place of each integer digit depend on all of them.
  enum class Kind { IntegerDigit, FractionDigit, Point, Literal };
  struct Token {
    Kind kind;
    bool zero = false;
    std::string text;
  };
  std::vector<Token> tokens;
  bool seenPoint = false;
  bool grouping = false;
  bool pendingComma = false;
  int integerCount = 0;
  // Number of integer placeholders before the first '0'. From that one on every position must
  // print a digit, even where a '#' follows.
  int firstIntegerZero = -1;
  int fractionCount = 0;
  // Position of the last '0' after the point; fraction digits up to there stay even if they are
  // zeros.
  int minimumFraction = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '\'' || c == '"') {
      const std::size_t end = pattern.find(c, i + 1);
      // A quote without a partner runs to the end of the pattern. Setting i to stop lets the loop
      // step over the closing quote.
      const std::size_t stop = end == std::string_view::npos ? pattern.size() : end;
      tokens.push_back({Kind::Literal, false, std::string(pattern.substr(i + 1, stop - i - 1))});
      i = stop;
    } else if (c == '\\') {
      // A backslash at the very end has nothing to escape and prints nothing.
      if (i + 1 < pattern.size()) {
        tokens.push_back({Kind::Literal, false, std::string(1, pattern[i + 1])});
        ++i;
      }
    } else if (c == '0' || c == '#') {
      if (seenPoint) {
        ++fractionCount;
        if (c == '0') {
          minimumFraction = fractionCount;
        }
        tokens.push_back({Kind::FractionDigit, c == '0', {}});
      } else {
        // A comma counts only when integer placeholders stand on both sides of it. One right
        // before the point stays pending and has no effect, and no comma is copied as literal
        // text.
        if (pendingComma && integerCount > 0) {
          grouping = true;
        }
        pendingComma = false;
        if (c == '0' && firstIntegerZero < 0) {
          firstIntegerZero = integerCount;
        }
        ++integerCount;
        tokens.push_back({Kind::IntegerDigit, c == '0', {}});
      }
    } else if (c == '.') {
      if (!seenPoint) {
        seenPoint = true;
        tokens.push_back({Kind::Point, false, {}});
      }
    } else if (c == ',') {
      pendingComma = !seenPoint;
    } else {
      tokens.push_back({Kind::Literal, false, std::string(1, c)});
    }
  }

  // The number of fraction placeholders sets the precision, so a pattern without any rounds to a
  // whole number: 2.5 with "0" gives "3".
  RoundToDecimals(number, fractionCount);
  // "#,##0" has 4 placeholders with the first '0' at index 3, so at least 1 digit; "00" demands 2,
  // making 5 print as "05". With only '#' the minimum is 0 and a zero integer part prints nothing.
  const int minimumInteger = firstIntegerZero < 0 ? 0 : integerCount - firstIntegerZero;
  std::string integer = IntegerDigits(number);
  if (static_cast<int>(integer.size()) < minimumInteger) {
    integer.insert(0, static_cast<std::size_t>(minimumInteger) - integer.size(), '0');
  }
  std::string fraction = FractionDigits(number, fractionCount);
  // Drops zeros that stand under '#' only: 1.5 with "0.0#" goes from "50" to "5", and 3 with
  // "#.##" loses the fraction altogether.
  while (static_cast<int>(fraction.size()) > minimumFraction && fraction.back() == '0') {
    fraction.pop_back();
  }

  // The sign precedes all tokens, leading literal text included, so -5 with "$0" prints "-$5".
  std::string result = Sign(number);
  const int integerSize = static_cast<int>(integer.size());
  // fromRight is the number of integer digits still to come after this one, and a separator
  // follows when it is a multiple of three.
  const auto emitDigit = [&](int fromRight) {
    result += integer[static_cast<std::size_t>(integerSize - 1 - fromRight)];
    if (grouping && fromRight > 0 && fromRight % 3 == 0) {
      result += ',';
    }
  };
  // Digits beyond the placeholders all go where the first placeholder stands (or at the point when there is none).
  const auto emitExcess = [&](int placeholders) {
    for (int fromRight = integerSize - 1; fromRight >= placeholders; --fromRight) {
      emitDigit(fromRight);
    }
  };
  int integerSeen = 0;
  int fractionSeen = 0;
  for (const Token& token : tokens) {
    switch (token.kind) {
      case Kind::IntegerDigit: {
        // Placeholders are matched to digits from the right. With "#,##0" and 1234567, emitExcess
        // writes the first three digits as "1,23" and the four placeholders write "4,567".
        const int fromRight = integerCount - 1 - integerSeen;
        if (integerSeen == 0) {
          emitExcess(integerCount);
        }
        // Placeholders to the left of the number's first digit print nothing; zeros asked for by
        // '0' are already part of integer.
        if (fromRight < integerSize) {
          emitDigit(fromRight);
        }
        ++integerSeen;
        break;
      }
      case Kind::Point:
        // A pattern such as ".00" has no integer placeholder to carry the whole part, so it is
        // written here: 12.5 gives "12.50".
        if (integerCount == 0) {
          emitExcess(0);
        }
        // The point disappears together with an empty fraction, so 3 with "#.##" ends without a
        // dangling point.
        if (!fraction.empty()) {
          result += '.';
        }
        break;
      case Kind::FractionDigit:
        if (fractionSeen < static_cast<int>(fraction.size())) {
          result += fraction[static_cast<std::size_t>(fractionSeen)];
        }
        ++fractionSeen;
        break;
      case Kind::Literal: result += token.text; break;
    }
  }
  return result;
}

void ReportUnknownFormat(std::string_view format) {
  Log::Error("Unknown number format \"" + std::string(format) + "\"", "Text");
}

// Formats through the standard or custom rules; integral tells whether the value came in as a whole number.
std::string FormatDecimal(const Decimal& number, std::string_view format, bool integral, int shortestSignificant,
                          std::uint64_t magnitude, int bits) {
  // magnitude and bits serve only the hexadecimal branch, which needs the binary value; everything
  // else works on number.
  StandardFormat standard;
  if (format.empty()) {
    return GeneralText(number, integral ? std::numeric_limits<int>::max() : shortestSignificant);
  }
  if (!ParseStandard(format, standard)) {
    return CustomText(number, format);
  }
  switch (standard.letter) {
    case 'D':
    case 'd': {
      Decimal whole = number;
      // Only digits after the point are cut, without rounding: 3.9 becomes 3. Since Sign looks at
      // the cut value, -0.7 gives "0".
      if (whole.point < static_cast<int>(whole.digits.size())) {
        // Truncate toward zero.
        whole.digits.resize(static_cast<std::size_t>(whole.point < 0 ? 0 : whole.point));
        Normalize(whole);
      }
      std::string digits = IntegerDigits(whole);
      if (digits.empty()) {
        digits.push_back('0');
      }
      // The precision counts digits and leaves out the sign, so -5 with "D3" gives "-005".
      const int width = standard.precision < 0 ? 0 : standard.precision;
      if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
      }
      return Sign(whole) + digits;
    }
    case 'F':
    case 'f': return FixedText(number, standard.precision < 0 ? 2 : standard.precision, false);
    case 'N':
    case 'n': return FixedText(number, standard.precision < 0 ? 2 : standard.precision, true);
    case 'G':
    case 'g':
    case 'R':
    case 'r': {
      // Here the precision means significant digits, and it is also the exponent from which
      // scientific notation starts: 1234 with "G2" rounds to 1200 and prints "1.2E+03". "R"
      // ignores its precision, and "G0" acts like "G".
      if (standard.precision > 0 && (standard.letter == 'G' || standard.letter == 'g')) {
        Decimal rounded = number;
        RoundAt(rounded, standard.precision);
        return GeneralText(rounded, standard.precision);
      }
      return GeneralText(number, integral ? std::numeric_limits<int>::max() : shortestSignificant);
    }
    case 'X':
    case 'x':
      // A floating-point value leaves the switch here and is reported as an unknown format, like
      // an unknown letter.
      if (integral) {
        return HexText(magnitude, number.negative, bits, standard.precision < 0 ? 0 : standard.precision,
                       standard.letter == 'X');
      }
      break;
    default: break;
  }
  ReportUnknownFormat(format);
  return GeneralText(number, integral ? std::numeric_limits<int>::max() : shortestSignificant);
}

template <class T>
std::string FormatFloating(T value, std::string_view format) {
  if (!std::isfinite(value)) {
    return NonFiniteText(static_cast<double>(value));
  }
  // Converts in the value's own type, so a float 0.1 gives "0.1" and not the longer digits of its
  // double neighbour. The last two zeros fill in for magnitude and bits, which are read for whole
  // numbers only.
  return FormatDecimal(FromFloating(value), format, false, 15, 0, 0);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Returns a view into the caller's text, valid only as long as that text; text of nothing but
// whitespace gives an empty view.
std::string_view TrimView(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) {
    ++begin;
  }
  while (end > begin && IsSpace(text[end - 1])) {
    --end;
  }
  return text.substr(begin, end - begin);
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Splits off one optional sign; the rest must not start with another sign.
bool SplitSign(std::string_view& text, bool& negative) {
  negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Success also promises at least one remaining character, which lets ParseFloating read
  // rest.front(). A lone "+" and "--5" both fail.
  return !text.empty() && text.front() != '+' && text.front() != '-';
}

template <class T>
bool ParseFloating(std::string_view text, T& out) {
  std::string_view rest = TrimView(text);
  bool negative = false;
  if (!SplitSign(rest, negative)) {
    return false;
  }
  T value{};
  if (EqualsIgnoreCase(rest, "Infinity")) {
    value = std::numeric_limits<T>::infinity();
  } else if (EqualsIgnoreCase(rest, "NaN")) {
    value = std::numeric_limits<T>::quiet_NaN();
  } else {
    const char first = rest.front();
    // from_chars would also take spellings such as "inf"; requiring a digit or a point leaves the
    // two words above as the only non-finite input.
    if (!((first >= '0' && first <= '9') || first == '.')) {
      return false;
    }
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
    // Both checks are needed: ec reports values out of range, while "1.5x" parses without error
    // but stops before the end.
    if (result.ec != std::errc() || result.ptr != rest.data() + rest.size()) {
      return false;
    }
  }
  out = negative ? -value : value;
  return true;
}

template <class T>
bool ParseIntegral(std::string_view text, T& out) {
  std::string_view rest = TrimView(text);
  bool negative = false;
  if (!SplitSign(rest, negative)) {
    return false;
  }
  std::uint64_t magnitude = 0;
  const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude);
  if (result.ec != std::errc() || result.ptr != rest.data() + rest.size()) {
    return false;
  }
  const auto maxPositive = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  // A negative number may be one larger in magnitude than a positive one: for a 32-bit int,
  // 2147483648 passes only with a minus.
  if (magnitude > maxPositive + (negative ? 1u : 0u)) {
    return false;
  }
  // Subtracting one before the conversion and again after the negation reaches the lowest value
  // without signed overflow. "-0" works as well: 0 - 1 wraps, converts to -1, and -(-1) - 1 is 0.
  out = negative ? static_cast<T>(-static_cast<std::int64_t>(magnitude - 1u) - 1) : static_cast<T>(magnitude);
  return true;
}

}  // namespace

namespace detail {

std::string FormatIntegral(std::uint64_t magnitude, bool negative, int bits, std::string_view format) {
  return FormatDecimal(FromIntegral(magnitude, negative), format, true, 0, magnitude, bits);
}

// Copies composite from left to right and swaps in arguments. Inserted text goes straight to
// result and is not scanned again, so braces in an argument have no meaning. Errors are logged and
// the offending text stays, so the caller still gets a readable string.
std::string FormatComposite(std::string_view composite, std::span<const FormatArgument> arguments) {
  std::string result;
  result.reserve(composite.size() + 16 * arguments.size());
  const auto fault = [&](std::string_view why) {
    Log::Error("Format: " + std::string(why) + " in \"" + std::string(composite) + "\"", "Text");
  };
  std::size_t i = 0;
  while (i < composite.size()) {
    const char c = composite[i];
    if (c == '}') {
      if (i + 1 < composite.size() && composite[i + 1] == '}') {
        result += '}';
        i += 2;
        continue;
      }
      fault("unmatched '}'");
      result += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      result += c;
      ++i;
      continue;
    }
    if (i + 1 < composite.size() && composite[i + 1] == '{') {
      result += '{';
      i += 2;
      continue;
    }
    // The first '}' ends the placeholder, so a format spec cannot contain one.
    const std::size_t close = composite.find('}', i + 1);
    if (close == std::string_view::npos) {
      fault("unclosed '{'");
      result.append(composite.substr(i));
      break;
    }
    const std::string_view item = composite.substr(i + 1, close - i - 1);
    const std::string_view placeholder = composite.substr(i, close - i + 1);
    // Moves past the placeholder before it is checked, so that the failure branches can simply
    // continue.
    i = close + 1;

    // item: index [, alignment] [: format]
    std::string_view spec;
    std::string_view head = item;
    // The colon is split off before the comma is looked for, which leaves the commas in
    // "{0:#,##0}" to the format spec.
    if (const std::size_t colon = item.find(':'); colon != std::string_view::npos) {
      spec = item.substr(colon + 1);
      head = item.substr(0, colon);
    }
    std::string_view indexText = head;
    std::string_view alignmentText;
    if (const std::size_t comma = head.find(','); comma != std::string_view::npos) {
      indexText = head.substr(0, comma);
      alignmentText = TrimView(head.substr(comma + 1));
    }
    indexText = TrimView(indexText);
    int index = -1;
    const auto parsedIndex = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    int alignment = 0;
    // from_chars reads "-0" as 0, which index >= 0 would let through, so a leading minus is
    // refused separately. The empty test comes first because front() needs a character.
    bool valid = !indexText.empty() && parsedIndex.ec == std::errc() &&
                 parsedIndex.ptr == indexText.data() + indexText.size() && index >= 0 && indexText.front() != '-';
    // A comma makes the alignment mandatory, so "{0,}" is malformed. The limits keep padding to at
    // most 9999 characters.
    if (valid && head.find(',') != std::string_view::npos) {
      const auto parsedAlignment =
          std::from_chars(alignmentText.data(), alignmentText.data() + alignmentText.size(), alignment);
      valid = !alignmentText.empty() && parsedAlignment.ec == std::errc() &&
              parsedAlignment.ptr == alignmentText.data() + alignmentText.size() && alignment > -10000 &&
              alignment < 10000;
    }
    if (!valid) {
      fault("malformed placeholder " + std::string(placeholder));
      result.append(placeholder);
      continue;
    }
    if (static_cast<std::size_t>(index) >= arguments.size()) {
      fault("index " + std::to_string(index) + " out of range (" + std::to_string(arguments.size()) + " arguments)");
      result.append(placeholder);
      continue;
    }
    const FormatArgument& argument = arguments[static_cast<std::size_t>(index)];
    std::string text = argument.format(argument.value, spec);
    // Width is counted in bytes, so multi-byte UTF-8 characters take more than one place. With 42,
    // "{0,5}" gives three spaces before the number and "{0,-5}" three after it; longer text is not
    // cut.
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    if (text.size() < width) {
      const std::string padding(width - text.size(), ' ');
      text = alignment < 0 ? text + padding : padding + text;
    }
    result += text;
  }
  return result;
}

}  // namespace detail

std::string FormatNumber(double value, std::string_view format) { return FormatFloating(value, format); }
std::string FormatNumber(float value, std::string_view format) { return FormatFloating(value, format); }

std::string ToString(float value) { return FormatFloating(value, {}); }
std::string ToString(double value) { return FormatFloating(value, {}); }
std::string ToString(std::int64_t value) { return FormatNumber(value, {}); }
std::string ToString(std::uint64_t value) { return FormatNumber(value, {}); }
std::string ToString(bool value) { return value ? "True" : "False"; }
std::string ToString(char value) { return std::string(1, value); }
std::string ToString(std::string_view value) { return std::string(value); }
// Building a std::string from a null pointer is undefined, hence the separate case.
std::string ToString(const char* value) { return value == nullptr ? std::string() : std::string(value); }

bool TryParseInt(std::string_view text, int& out) { return ParseIntegral(text, out); }
bool TryParseInt64(std::string_view text, std::int64_t& out) { return ParseIntegral(text, out); }
bool TryParseFloat(std::string_view text, float& out) { return ParseFloating(text, out); }
bool TryParseDouble(std::string_view text, double& out) { return ParseFloating(text, out); }

bool TryParseBool(std::string_view text, bool& out) {
  // Whitespace around the word is allowed here too, and any other text, "1" and "0" included,
  // fails without touching out.
  const std::string_view trimmed = TrimView(text);
  if (EqualsIgnoreCase(trimmed, "true")) {
    out = true;
    return true;
  }
  if (EqualsIgnoreCase(trimmed, "false")) {
    out = false;
    return true;
  }
  return false;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return CompareIgnoreCase(a, b) == 0; }

int CompareIgnoreCase(std::string_view a, std::string_view b) {
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < common; ++i) {
    // Compared as unsigned so that bytes of 0x80 and above sort after ASCII whether or not char is
    // signed. Letters are compared in lower case, which puts '_' before all of them.
    const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
    const auto y = static_cast<unsigned char>(LowerAscii(b[i]));
    if (x != y) {
      return x < y ? -1 : 1;
    }
  }
  // When one text is the beginning of the other, the shorter sorts first.
  if (a.size() == b.size()) {
    return 0;
  }
  return a.size() < b.size() ? -1 : 1;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    c = LowerAscii(c);
  }
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    c = UpperAscii(c);
  }
  return result;
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::vector<std::string> Split(std::string_view text, char separator, bool removeEmpty) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    // Without another separator, end is npos and as a count means the rest of the text. "a,,b"
    // gives "a", "" and "b", a trailing separator gives a last empty part, and empty text gives
    // one empty part, unless removeEmpty drops them.
    const std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!removeEmpty || !part.empty()) {
      parts.emplace_back(part);
    }
    if (end == std::string_view::npos) {
      break;
    }
    start = end + 1;
  }
  return parts;
}

namespace {
template <class T>
std::string JoinParts(std::span<const T> parts, std::string_view separator) {
  std::string result;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) {
      result += separator;
    }
    result += parts[i];
  }
  return result;
}
}  // namespace

std::string Join(std::span<const std::string> parts, std::string_view separator) { return JoinParts(parts, separator); }
std::string Join(std::span<const std::string_view> parts, std::string_view separator) {
  return JoinParts(parts, separator);
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  // Beyond saving work, this keeps the loop to positions where a full-length part fits. An empty
  // part matches at once, even in empty text.
  if (part.size() > text.size()) {
    return false;
  }
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
    if (EqualsIgnoreCase(text.substr(i, part.size()), part)) {
      return true;
    }
  }
  return false;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty from would be found at start each time without moving on, and the loop would never
  // end.
  if (from.empty()) {
    return std::string(text);
  }
  std::string result;
  std::size_t start = 0;
  while (true) {
    const std::size_t found = text.find(from, start);
    if (found == std::string_view::npos) {
      result.append(text.substr(start));
      return result;
    }
    result.append(text.substr(start, found - start));
    result.append(to);
    // Continues behind the match in the source text, so replacements are not searched again and
    // matches do not overlap: "aaa" with "aa" to "b" gives "ba".
    start = found + from.size();
  }
}

std::string FormatLiteral(std::string_view pattern, std::span<const std::string> values) {
  std::string result;
  result.reserve(pattern.size());
  std::size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{') {
      std::size_t j = i + 1;
      std::size_t index = 0;
      bool digits = false;
      // Stops reading digits once index exceeds the number of values, so a long run of digits
      // cannot overflow it. Such a run then fails the checks below and stays as text.
      while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && index <= values.size()) {
        index = index * 10 + static_cast<std::size_t>(pattern[j] - '0');
        digits = true;
        ++j;
      }
      if (digits && j < pattern.size() && pattern[j] == '}' && index < values.size()) {
        result += values[index];
        i = j + 1;
        continue;
      }
    }
    // Only the current character is copied after a failed match, and the next one is looked at
    // afresh. "{{0}" therefore prints '{' followed by the first value, unlike in FormatComposite,
    // where "{{" is an escape.
    result += pattern[i++];
  }
  return result;
}

}  // namespace engine::Strings
