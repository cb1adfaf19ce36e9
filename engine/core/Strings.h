#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Text formatting, parsing and comparison. Everything here is locale-invariant: the C locale and iostreams are never
// consulted, so a machine set to a comma decimal separator writes and reads the same texts as any other.
namespace engine::Strings {

namespace detail {
std::string FormatIntegral(std::uint64_t magnitude, bool negative, int bits, std::string_view format);
}

// Numeric formats: "G" or "" (shortest round-trip), "D"/"Dn" (whole number, zero padded to n digits), "Fn" (n
// decimals, default 2), "Nn" (like F with thousands separators), "Xn"/"xn" (hexadecimal, whole numbers only), and
// custom patterns of '0' (digit or zero), '#' (digit if significant), '.', ',' (thousands) and literal text, e.g.
// "0.00", "00", "#,##0", "#.##". Rounding is half away from zero on the number's shortest decimal form, so 2.675
// with "F2" gives "2.68". A floating-point value with "D" keeps its whole part (truncated toward zero).
// An unknown standard format logs an error and gives the shortest form.
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string FormatNumber(T value, std::string_view format) {
  const bool negative = std::is_signed_v<T> && value < 0;
  // Negate in unsigned arithmetic so the most negative value does not overflow.
  const auto bits = static_cast<std::uint64_t>(value);
  const std::uint64_t magnitude = negative ? ~bits + 1u : bits;
  return detail::FormatIntegral(magnitude, negative, static_cast<int>(sizeof(T) * 8), format);
}

// Shortest text that reads back as the same value: "1.5", "0.1", "3", "1E+15" for very large or small values.
std::string ToString(float value);
std::string ToString(double value);
std::string ToString(std::int64_t value);
std::string ToString(std::uint64_t value);
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string ToString(T value) {
  if constexpr (std::is_signed_v<T>) {
    return ToString(static_cast<std::int64_t>(value));
  } else {
    return ToString(static_cast<std::uint64_t>(value));
  }
}
// "True" / "False".
std::string ToString(bool value);
std::string ToString(char value);
std::string ToString(std::string_view value);
std::string ToString(const char* value);

namespace detail {

struct FormatArgument {
  const void* value;
  std::string (*format)(const void* value, std::string_view spec);
};

template <class T>
std::string FormatOne(const void* pointer, std::string_view spec) {
  const T& value = *static_cast<const T*>(pointer);
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, char>) {
    return ToString(value);
  } else if constexpr (std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>) {
    return ToString(static_cast<const char*>(value));  // a null pointer reads as empty text
  } else if constexpr (std::is_arithmetic_v<T>) {
    return FormatNumber(value, spec);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else {
    // Other types take part by providing a ToString found here or next to the type.
    return ToString(value);
  }
}

std::string FormatComposite(std::string_view composite, std::span<const FormatArgument> arguments);

}  // namespace detail

// Composite formatting: "{0}/{1}", "{0:F1}", "{1:D2}", alignment "{0,5}" / "{0,-5}", "{{" and "}}" for braces.
// A placeholder with a bad index or a malformed one is left in the text as written and logged as an error.
template <class... Args>
std::string Format(std::string_view composite, const Args&... args) {
  const std::array<detail::FormatArgument, sizeof...(Args)> arguments{
      {detail::FormatArgument{static_cast<const void*>(&args), &detail::FormatOne<Args>}...}};
  return detail::FormatComposite(composite, arguments);
}

// Literal placeholder filling for texts authored or received as data ("Unlock {0} Now?", "{0}/{1}"): each "{N}"
// whose N is an index of `values` becomes that value, copied as it is; everything else, other braces included,
// stays as written, and inserted values are never read as placeholders again. Never logs or fails.
std::string FormatLiteral(std::string_view pattern, std::span<const std::string> values);
template <class... Args>
std::string FormatLiteral(std::string_view pattern, const Args&... args) {
  const std::array<std::string, sizeof...(Args)> values{{detail::FormatOne<Args>(&args, {})...}};
  return FormatLiteral(pattern, std::span<const std::string>(values));
}

// Whole text must be a number; surrounding whitespace and one leading sign are allowed, nothing else (no
// thousands separators, no trailing text, no hexadecimal). On failure out is left untouched.
bool TryParseInt(std::string_view text, int& out);
bool TryParseInt64(std::string_view text, std::int64_t& out);
// Also accepts an exponent ("1e3") and "Infinity" / "NaN"; a value out of the type's range fails.
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);
// "true" / "false" in any case.
bool TryParseBool(std::string_view text, bool& out);

// Comparison and case mapping are ordinal over ASCII letters; other bytes (UTF-8) compare and copy unchanged.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
int CompareIgnoreCase(std::string_view a, std::string_view b);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// Removes leading and trailing ASCII whitespace.
std::string Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator, bool removeEmpty = false);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string Join(std::span<const std::string_view> parts, std::string_view separator);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
// Replaces every occurrence; an empty from leaves the text as it is.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine::Strings
