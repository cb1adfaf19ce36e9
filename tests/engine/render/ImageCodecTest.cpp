/*
 * Builds small pictures in memory, encodes them to PNG or JPG and decodes them again, comparing
 * pixels exactly for PNG and within a tolerance for JPG. The same encoders supply the bytes for
 * the failure cases, which are then cut, patched or altered before they reach Decode. Those cases
 * hold Decode to one contract: on failure it returns false, fills the error text and leaves the
 * output picture as it was. The remaining tests cover limits passed in by the caller and pictures
 * that cannot be encoded.
 */
#include "engine/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace engine {
namespace {

// Red grows with x and green with y, so a mirrored or flipped picture differs from the original.
// Both sides must be at least 2, since w - 1 and h - 1 are divisors. With alpha on, the value
// falls by 3 a column, from 255 to 207 at the last column of a 17 wide picture; past 86 columns it
// would wrap.
PixelImage Gradient(int w, int h, bool alpha) {
  PixelImage img;
  img.width = w;
  img.height = h;
  img.hasAlpha = alpha;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.pixels.push_back(Color32(static_cast<uint8_t>(x * 255 / (w - 1)), static_cast<uint8_t>(y * 255 / (h - 1)),
                                   128, alpha ? static_cast<uint8_t>(255 - x * 3) : 255));
  return img;
}

TEST(ImageCodec, PngRoundTripKeepsEveryPixelAndTheRowOrder) {
  for (bool alpha : {false, true}) {
    // Sides that differ, both odd, show up swapped dimensions and any row padding left in the
    // pixels.
    PixelImage in = Gradient(17, 9, alpha);
    std::string error;
    auto bytes = ImageCodec::EncodePng(in, alpha, error);
    ASSERT_FALSE(bytes.empty()) << error;
    EXPECT_EQ(ImageCodec::Sniff(bytes), ImageFormat::Png);
    PixelImage out;
    ASSERT_TRUE(ImageCodec::Decode(bytes, out, error)) << error;
    EXPECT_EQ(out.width, 17);
    EXPECT_EQ(out.height, 9);
    EXPECT_EQ(out.hasAlpha, alpha);
    EXPECT_EQ(out.pixels, in.pixels);
  }
}

TEST(ImageCodec, JpgRoundTripIsCloseAndBottomRowStaysAtTheBottom) {
  PixelImage in = Gradient(32, 16, false);
  // Red bottom rows and blue top rows tell whether the picture came back upside down.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 32; ++x) {
      // Row y and its mirror 15 - y are painted together: y = 0 gives rows 0 and 15, y = 3 gives
      // rows 3 and 12. Rows 4 to 11 keep the gradient for the closeness check.
      in.pixels[y * 32 + x] = Color32(255, 0, 0, 255);
      in.pixels[(15 - y) * 32 + x] = Color32(0, 0, 255, 255);
    }
  std::string error;
  auto bytes = ImageCodec::EncodeJpg(in, 100, error);
  ASSERT_FALSE(bytes.empty()) << error;
  PixelImage out;
  ASSERT_TRUE(ImageCodec::Decode(bytes, out, error)) << error;
  ASSERT_EQ(out.width, 32);
  ASSERT_EQ(out.height, 16);
  EXPECT_FALSE(out.hasAlpha);
  // JPG loses detail even at quality 100, so the largest difference of a single channel is held
  // under a bound instead of asking for equality.
  int worst = 0;
  // The smooth middle rows (colour edges blur under chroma subsampling).
  for (size_t i = 6 * 32; i < 10 * 32; ++i)
    for (int c = 0; c < 3; ++c) {
      // Indexing from r reaches g and b too, which relies on Color32 keeping the three channels as
      // adjacent bytes in that order. Alpha is left out because JPG has none.
      const uint8_t* a = &in.pixels[i].r;
      const uint8_t* b = &out.pixels[i].r;
      worst = std::max(worst, std::abs(a[c] - b[c]));
    }
  EXPECT_LT(worst, 12);
  // Index 16 is the middle of the first stored row, the bottom one; 15 * 32 + 16 is the same
  // column in the top row.
  EXPECT_GT(out.pixels[16].r, 200);
  EXPECT_GT(out.pixels[15 * 32 + 16].b, 200);
}

// The error text is dropped here, so a failed encode shows only as an empty result.
std::vector<uint8_t> Png(int w, int h) {
  std::string e;
  return ImageCodec::EncodePng(Gradient(w, h, false), false, e);
}
std::vector<uint8_t> Jpg(int w, int h) {
  std::string e;
  return ImageCodec::EncodeJpg(Gradient(w, h, false), 90, e);
}
// Writes the most significant byte first, as PNG does, over four bytes that must already exist. In
// a PNG the width sits at offset 16, after the 8 byte signature and the header chunk's 4 byte
// length and 4 byte type; the height follows at 20.
void PutBE32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v >> 24);
  b[at + 1] = static_cast<uint8_t>(v >> 16);
  b[at + 2] = static_cast<uint8_t>(v >> 8);
  b[at + 3] = static_cast<uint8_t>(v);
}
// The SOF0 marker's height and width fields.
void SetJpgSize(std::vector<uint8_t>& b, int w, int h) {
  // Starts after the two byte start marker. From a match at i come two marker bytes, two of length
  // and one of precision, so height is at i + 5 and width at i + 7, high byte first. The bound
  // keeps i + 8 inside the buffer, and the first match ends the search. 0xc2 is the same header
  // for progressive files.
  for (size_t i = 2; i + 9 < b.size(); ++i)
    if (b[i] == 0xff && (b[i + 1] == 0xc0 || b[i + 1] == 0xc2)) {
      b[i + 5] = static_cast<uint8_t>(h >> 8);
      b[i + 6] = static_cast<uint8_t>(h);
      b[i + 7] = static_cast<uint8_t>(w >> 8);
      b[i + 8] = static_cast<uint8_t>(w);
      return;
    }
}

// One bad input: the bytes are made by a function, so they are built when the case runs, and
// errorPart is text that the error must contain.
struct Damaged {
  const char* name;
  std::function<std::vector<uint8_t>()> make;
  const char* errorPart;
};

TEST(ImageCodec, DamagedFilesFailCleanlyAndLeaveTheOutputAlone) {
  const std::vector<Damaged> cases = {
      {"empty", [] { return std::vector<uint8_t>(); }, "empty"},
      {"not a picture", [] { return std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o', '!', '!', '!', '!'}; }, "not a PNG"},
      {"png signature only",
       [] {
         auto b = Png(8, 8);
         b.resize(8);
         return b;
       },
       "damaged PNG"},
      {"png cut in the header",
       [] {
         auto b = Png(8, 8);
         b.resize(20);
         return b;
       },
       "damaged PNG"},
      {"png cut in the pixels",
       [] {
         auto b = Png(64, 64);
         // Keeps the signature and header whole, so the damage is met only once pixel data is
         // being read.
         b.resize(b.size() / 2);
         return b;
       },
       "damaged PNG"},
      {"png claims 100000 wide",
       [] {
         auto b = Png(8, 8);
         PutBE32(b, 16, 100000);
         return b;
       },
       ""},
      {"png claims 30000 x 30000",
       [] {
         auto b = Png(8, 8);
         // A tiny file that claims 900 million pixels, 3.6 GB at four bytes each.
         PutBE32(b, 16, 30000);
         PutBE32(b, 20, 30000);
         return b;
       },
       ""},
      {"png claims zero height",
       [] {
         auto b = Png(8, 8);
         PutBE32(b, 20, 0);
         return b;
       },
       ""},
      {"png with flipped pixel bytes",
       [] {
         auto b = Png(32, 32);
         // The signature and header chunk take the first 33 bytes, so starting at 45 leaves the
         // claimed size alone, and stopping 20 bytes short spares the closing 12 byte chunk. XOR
         // with a non-zero value changes every byte it touches.
         for (size_t i = 45; i < b.size() - 20; i += 7) b[i] ^= 0x5a;
         return b;
       },
       "damaged PNG"},
      {"jpg markers only",
       [] {
         return std::vector<uint8_t>{0xff, 0xd8, 0xff};
       },
       "damaged JPG"},
      {"jpg cut in the header",
       [] {
         auto b = Jpg(32, 32);
         b.resize(100);
         return b;
       },
       "damaged JPG"},
      {"jpg cut in the scan",
       [] {
         auto b = Jpg(64, 64);
         b.resize(b.size() * 2 / 3);
         return b;
       },
       "damaged JPG"},
      {"jpg claims 60000 x 60000",
       [] {
         auto b = Jpg(16, 16);
         // 60000 still fits the 16 bit size fields, as bytes 0xea and 0x60.
         SetJpgSize(b, 60000, 60000);
         return b;
       },
       "larger than allowed"},
      {"jpg claims zero width",
       [] {
         auto b = Jpg(16, 16);
         SetJpgSize(b, 0, 16);
         return b;
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> bytes = c.make();
    PixelImage out;
    // Marker values that no case would produce: if Decode wrote to its output before failing, the
    // width of 3 or the single pixel would be gone.
    out.width = 3;
    out.pixels.assign(1, Color32(1, 2, 3, 4));
    std::string error;
    EXPECT_FALSE(ImageCodec::Decode(bytes, out, error));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    EXPECT_EQ(out.width, 3);
    EXPECT_EQ(out.pixels.size(), 1u);
  }
}

TEST(ImageCodec, LimitsRefuseLargePicturesBeforeDecoding) {
  std::string error;
  ImageLimits small;
  small.maxWidth = 16;
  small.maxHeight = 16;
  PixelImage out;
  EXPECT_TRUE(ImageCodec::Decode(Png(16, 16), out, error, small)) << error;
  // One column over the limit with the height well inside it, so the width alone must be enough to
  // refuse. The 16x16 picture above shows that the limit itself is allowed.
  EXPECT_FALSE(ImageCodec::Decode(Png(17, 4), out, error, small));
  EXPECT_NE(error.find("17x4"), std::string::npos) << error;
  EXPECT_FALSE(ImageCodec::Decode(Jpg(4, 17), out, error, small));
  ImageLimits fewBytes;
  // An 8x8 picture needs 256 bytes at four bytes a pixel; the limit is 255, one too few.
  fewBytes.maxDecodedBytes = 8 * 8 * 4 - 1;
  EXPECT_FALSE(ImageCodec::Decode(Png(8, 8), out, error, fewBytes));
  ImageLimits shortFile;
  // This limit counts the encoded bytes, and a PNG's signature and header chunk alone take 33.
  shortFile.maxFileBytes = 10;
  EXPECT_FALSE(ImageCodec::Decode(Png(8, 8), out, error, shortFile));
}

TEST(ImageCodec, EncodingNothingFails) {
  std::string error;
  PixelImage empty;
  EXPECT_TRUE(ImageCodec::EncodePng(empty, true, error).empty());
  EXPECT_TRUE(ImageCodec::EncodeJpg(empty, 90, error).empty());
  PixelImage wrong;
  // The size asks for 16 pixels and only 3 are there, so the encoder has to compare the two before
  // it reads rows.
  wrong.width = 4;
  wrong.height = 4;
  wrong.pixels.resize(3);
  EXPECT_TRUE(ImageCodec::EncodePng(wrong, true, error).empty());
}

}  // namespace
}  // namespace engine
