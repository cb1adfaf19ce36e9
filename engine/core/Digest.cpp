/*
 * Hashes bytes through OpenSSL's EVP interface and returns the digest as text. The public digest
 * functions pick an algorithm and hand over to Compute, which runs init, update and final in that
 * order and passes the raw result to ToHex. Text overloads first view their characters as bytes,
 * without copying them. A step that fails ends the run with empty text and a reason in the
 * caller's optional string.
 */
#include "engine/core/Digest.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace engine::Digest {
namespace {

std::string OpenSslError(const char* step) {
  // Takes the earliest entry off OpenSSL's error queue; 0 means the queue was empty, and then the
  // step name stands alone.
  const unsigned long code = ERR_get_error();
  char text[256] = {};
  if (code != 0) ERR_error_string_n(code, text, sizeof text);
  return std::string(step) + (code != 0 ? std::string(": ") + text : std::string());
}

std::string Compute(const EVP_MD* md, std::span<const std::uint8_t> bytes, std::string* error) {
  const auto fail = [&](const char* step) {
    if (error) *error = OpenSslError(step);
    return std::string();
  };
  if (md == nullptr) return fail("digest not available");
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context) return fail("EVP_MD_CTX_new");
  if (EVP_DigestInit_ex(context.get(), md, nullptr) != 1) return fail("EVP_DigestInit_ex");
  // Empty input skips the update, so a null data pointer is not passed on, and the final step
  // yields the digest of zero bytes.
  if (!bytes.empty() && EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1) {
    return fail("EVP_DigestUpdate");
  }
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), out, &length) != 1) return fail("EVP_DigestFinal_ex");
  if (error) error->clear();
  return ToHex({out, length});
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string ToHex(std::span<const std::uint8_t> bytes) {
  constexpr char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    // High half first: 0xAF becomes 'a', then 'f'.
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  return text;
}

std::string Sha1Hex(std::span<const std::uint8_t> bytes, std::string* error) {
  return Compute(EVP_sha1(), bytes, error);
}
std::string Sha1Hex(std::string_view bytes, std::string* error) { return Sha1Hex(AsBytes(bytes), error); }
std::string Md5Hex(std::span<const std::uint8_t> bytes, std::string* error) { return Compute(EVP_md5(), bytes, error); }
std::string Md5Hex(std::string_view bytes, std::string* error) { return Md5Hex(AsBytes(bytes), error); }

}  // namespace engine::Digest
