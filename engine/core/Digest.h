#pragma once
// Message digests as the promotion server and the download cache compare them: SHA-1 and MD5 over bytes, written as
// lower-case hexadecimal without separators. Computed with OpenSSL's EVP interface.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine::Digest {

// 40 hex digits. Empty text, and the reason in `error` when given, if the digest could not be computed.
std::string Sha1Hex(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
std::string Sha1Hex(std::string_view bytes, std::string* error = nullptr);
// 32 hex digits; empty text on failure, as above.
std::string Md5Hex(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
std::string Md5Hex(std::string_view bytes, std::string* error = nullptr);

// Lower-case hexadecimal of any bytes.
std::string ToHex(std::span<const std::uint8_t> bytes);

}  // namespace engine::Digest
