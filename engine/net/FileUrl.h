#pragma once
// The one reader of file addresses, shared by web requests and the video player so both accept the same forms:
// "file:///abs/path", "file://localhost/abs/path" and "file:/abs/path", with percent-encoded bytes ("%20" for a
// space) decoded and a "?query" or "#fragment" left off. Refused, with the reason: another host, a relative path,
// a broken escape, and an encoded NUL (it would cut the path short).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileUrl {
 public:
  // True when the address has the file scheme (in any case), whether or not it is well formed.
  static bool IsFileUrl(std::string_view url);
  // The local path the address names; none, with the reason in `error`, when it is not a usable file address.
  static std::optional<std::filesystem::path> ToPath(std::string_view url, std::string* error = nullptr);
  // The "file:///..." address of an absolute path, every byte but unreserved ones and "/" percent-encoded, so a
  // folder with a space, a "#" or a "%" reads back through ToPath unchanged.
  static std::string FromPath(const std::filesystem::path& path);
};

}  // namespace engine
