#include "engine/core/Digest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Published test vectors (FIPS 180 and RFC 1321), plus a long input that crosses many blocks.
TEST(Digest, MatchesPublishedVectors) {
  struct Case {
    std::string input;
    const char* sha1;
    const char* md5;
  };
  const Case cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "900150983cd24fb0d6963f7d28e17f72"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
       "8215ef0796a20bcaaae116d3876c664a"},
      {"message digest", "c12252ceda8be8994d5fa0290a47231c1d16aae3", "f96b697d7cb7938d525a2f31aaf161d0"},
      {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f", "7707d6ae4e027c70eea2a935c2296f21"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Digest::Sha1Hex(c.input), c.sha1) << c.input.substr(0, 20);
    EXPECT_EQ(Digest::Md5Hex(c.input), c.md5) << c.input.substr(0, 20);
  }
}

TEST(Digest, BytesWithZerosAndHighValues) {
  const std::vector<std::uint8_t> bytes = {0x00, 0xff, 0x00, 0x80};
  std::string error = "stale";
  const std::string sha1 = Digest::Sha1Hex(bytes, &error);
  EXPECT_EQ(sha1.size(), 40u);
  EXPECT_TRUE(error.empty()) << "a success clears the error text";
  // The same bytes given as text (with an embedded zero) digest the same.
  EXPECT_EQ(Digest::Sha1Hex(std::string_view("\x00\xff\x00\x80", 4)), sha1);
  EXPECT_EQ(Digest::ToHex(bytes), "00ff0080");
}

}  // namespace
}  // namespace engine
