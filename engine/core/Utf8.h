#pragma once
// UTF-8 conversion for texts that cross to 16-bit code units (sorting by code unit, as signatures need) and for
// bytes from outside (a server reply shown as text). Malformed input never fails: each bad sequence becomes U+FFFD.
#include <string>
#include <string_view>

namespace engine::Utf8 {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValid(std::string_view bytes);
// The same text with every malformed sequence replaced by U+FFFD.
std::string Sanitize(std::string_view bytes);
std::u16string ToUtf16(std::string_view bytes);
// Unpaired surrogates become U+FFFD.
std::string FromUtf16(std::u16string_view text);
std::u32string ToUtf32(std::string_view bytes);
std::string FromUtf32(std::u32string_view text);

}  // namespace engine::Utf8
