// File addresses as web requests and the video player read them.
#include "engine/net/FileUrl.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Scheme and host compare without regard to case, and an empty host or localhost means this
// machine. What follows "?" or "#" is cut off, and percent escapes are decoded once: "100%25.mkv"
// gives "100%.mkv". An escaped NUL is refused because it would end the path early for C file
// calls.
TEST(FileUrlTest, AddressesNameTheirLocalPathOrSayWhyNot) {
  struct Case {
    const char* url;
    const char* path;   // nullptr: refused
    const char* error;  // part of the reason when refused
  };
  const Case cases[] = {
      {"file:///tmp/clip.mkv", "/tmp/clip.mkv", nullptr},
      {"file://localhost/tmp/clip.mkv", "/tmp/clip.mkv", nullptr},
      {"FILE://LocalHost/tmp/clip.mkv", "/tmp/clip.mkv", nullptr},
      {"file:/tmp/clip.mkv", "/tmp/clip.mkv", nullptr},
      {"file:///tmp/my%20clip%2Emkv", "/tmp/my clip.mkv", nullptr},
      {"file:///tmp/%E2%9C%93.mkv", "/tmp/\xE2\x9C\x93.mkv", nullptr},
      {"file:///tmp/clip.mkv?t=3#start", "/tmp/clip.mkv", nullptr},
      {"file:///tmp/100%25.mkv", "/tmp/100%.mkv", nullptr},
      {"file://otherhost/etc/passwd", nullptr, "another host"},
      {"file://localhost.evil/etc/passwd", nullptr, "another host"},
      {"file://localhost", nullptr, "without a path"},
      {"file:clip.mkv", nullptr, "relative path"},
      {"file:///tmp/a%2", nullptr, "broken percent escape"},
      {"file:///tmp/a%zz", nullptr, "broken percent escape"},
      {"file:///etc/passwd%00.png", nullptr, "NUL"},
      {"https://example.com/a", nullptr, "not a file address"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto path = FileUrl::ToPath(c.url, &error);
    // The table row decides which half applies: a path to match exactly, or a refusal whose reason
    // must contain the given words.
    if (c.path != nullptr) {
      ASSERT_TRUE(path) << c.url << ": " << error;
      EXPECT_EQ(path->string(), c.path) << c.url;
    } else {
      EXPECT_FALSE(path) << c.url;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.url << ": " << error;
    }
  }
}

TEST(FileUrlTest, PathsBecomeAddressesThatReadBackUnchanged) {
  // The space is escaped, while the slashes, the underscore and the dot stay readable.
  EXPECT_EQ(FileUrl::FromPath("/tmp/a b/0_1.png"), "file:///tmp/a%20b/0_1.png");
  // Left unescaped, "#" and "?" would cut the path short and "%f." would read as a broken escape;
  // the last path adds bytes beyond ASCII.
  for (const char* path : {"/tmp/plain/x.mp4", "/tmp/a b/c#d?e%f.png", "/tmp/\xE2\x9C\x93/~x-y_z.png"}) {
    std::string error;
    const auto back = FileUrl::ToPath(FileUrl::FromPath(path), &error);
    ASSERT_TRUE(back) << path << ": " << error;
    EXPECT_EQ(back->string(), path);
  }
}

}  // namespace
}  // namespace engine
