/*
 * Converts between file addresses and local paths. ToPath peels the address from the left (scheme,
 * optional host, then query or fragment) and decodes what remains; each failure goes through
 * Refuse, which records the reason and yields no path. FromPath does the reverse encoding.
 */
#include "engine/net/FileUrl.h"

#include <cctype>

namespace engine {
namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Returns nullopt so that a caller can set the reason and leave in one statement; `error` may be
// null.
std::nullopt_t Refuse(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return std::nullopt;
}

}  // namespace

bool FileUrl::IsFileUrl(std::string_view url) { return StartsWithNoCase(url, "file:"); }

std::optional<std::filesystem::path> FileUrl::ToPath(std::string_view url, std::string* error) {
  if (!IsFileUrl(url)) return Refuse(error, "not a file address");
  std::string_view rest = url.substr(5);
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const size_t slash = rest.find('/');
    const std::string_view host = rest.substr(0, slash);
    // The length check makes the prefix test a whole match, so "localhost.example" is refused.
    if (!host.empty() && !(host.size() == 9 && StartsWithNoCase(host, "localhost"))) {
      return Refuse(error, "a file address on another host");
    }
    if (slash == std::string_view::npos) return Refuse(error, "a file address without a path");
    // Keeps the slash itself, as the first character of the absolute path.
    rest.remove_prefix(slash);
  }
  if (!rest.starts_with('/')) return Refuse(error, "a file address with a relative path");
  // Cut before decoding, so an encoded "%3F" or "%23" stays part of the file name.
  rest = rest.substr(0, rest.find_first_of("?#"));
  std::string path;
  path.reserve(rest.size());
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    // Both digits must lie inside the text: "%2" at the end is refused, while "%20" gives 2 * 16 +
    // 0 = 32, a space.
    const int high = i + 2 < rest.size() ? HexValue(rest[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(rest[i + 2]) : -1;
    if (low < 0) return Refuse(error, "a broken percent escape in a file address");
    const char byte = static_cast<char>(high * 16 + low);
    if (byte == '\0') return Refuse(error, "an encoded NUL in a file address");
    path += byte;
    i += 2;
  }
  return std::filesystem::path(path);
}

std::string FileUrl::FromPath(const std::filesystem::path& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string text = path.generic_string();
  std::string url = "file://";
  if (!text.starts_with('/')) url += '/';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool alnum = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
    if (alnum || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      url += c;
    } else {
      // The high half of the byte comes first: a space, 0x20, is written as "%20".
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 15];
    }
  }
  return url;
}

}  // namespace engine
