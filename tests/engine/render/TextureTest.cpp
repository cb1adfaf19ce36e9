/*
 * Exercises the texture class with no GPU: texels are written, sampled, encoded and loaded, then
 * read back through the pixel accessors. Tiny textures keep the expected values easy to work out
 * by hand. Failure cases check two things together, a message in the fixture's log and a texture
 * that is either unchanged or a visible placeholder.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

class TextureTest : public testing::RuntimeFixture {};

TEST_F(TextureTest, PixelsAreBottomRowFirstAndClampedAtTheEdges) {
  // Texels are stored row by row, so (3, 1) in a texture 4 wide is index 1 * 4 + 3 = 7. Writes
  // outside are dropped, while reads outside take the nearest edge texel.
  Texture2D t(4, 2, TextureFormat::RGBA32);
  t.SetPixel(0, 0, Color::Red());
  t.SetPixel(3, 1, Color::Blue());
  t.SetPixel(4, 0, Color::Green());  // outside: ignored
  EXPECT_EQ(t.Pixels()[0], Color32(255, 0, 0, 255));
  EXPECT_EQ(t.Pixels()[7], Color32(0, 0, 255, 255));
  EXPECT_EQ(t.GetPixel32(-5, -5), Color32(255, 0, 0, 255));
  EXPECT_EQ(t.GetPixel32(99, 99), Color32(0, 0, 255, 255));
  EXPECT_EQ(t.GetPixel32(1, 0).a, 0);  // RGBA32 starts clear
  Texture2D rgb(2, 2, TextureFormat::RGB24);
  rgb.SetPixel(0, 0, Color(1, 1, 1, 0));
  EXPECT_EQ(rgb.GetPixel32(0, 0).a, 255);  // no alpha channel to keep
}

TEST_F(TextureTest, BilinearSampleBlendsNeighbourTexels) {
  Texture2D t(2, 1, TextureFormat::RGBA32);
  t.SetPixel(0, 0, Color::Black());
  t.SetPixel(1, 0, Color::White());
  // The sample position is u * width - 0.5: 0.5 gives 0.5, halfway between the two texels, and
  // 0.375 gives 0.25, a quarter of the way to white.
  EXPECT_NEAR(t.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-3f);
  EXPECT_NEAR(t.GetPixelBilinear(0.25f, 0.5f).r, 0.0f, 1e-3f);  // texel centre
  EXPECT_NEAR(t.GetPixelBilinear(0.375f, 0.5f).r, 0.25f, 1e-3f);
  EXPECT_NEAR(t.GetPixelBilinear(1.5f, 0.5f).r, 1.0f, 1e-3f);  // clamped
}

TEST_F(TextureTest, SetPixelsOfTheWrongLengthIsIgnoredWithAWarning) {
  Texture2D t(2, 2);
  t.SetPixels(std::vector<Color>(3, Color::Red()));
  EXPECT_TRUE(Log().Contains("3 colours for a texture of 4 pixels"));
  EXPECT_EQ(t.GetPixel32(0, 0), Color32(0, 0, 0, 0));
}

TEST_F(TextureTest, EncodeAndLoadImageRoundTripReplacesSizeAndFormat) {
  Texture2D src(5, 3, TextureFormat::RGB24);
  src.SetPixel(4, 2, Color::Yellow());
  const auto png = src.EncodeToPNG();
  Texture2D dst(512, 512, TextureFormat::RGBA32);
  const uint64_t before = dst.Version();
  ASSERT_TRUE(dst.LoadImage(png));
  EXPECT_EQ(dst.PixelWidth(), 5);
  EXPECT_EQ(dst.PixelHeight(), 3);
  EXPECT_EQ(dst.format(), TextureFormat::RGB24);
  EXPECT_EQ(dst.GetPixel32(4, 2), Color32(Color::Yellow()));
  EXPECT_NE(dst.Version(), before);

  const auto jpg = src.EncodeToJPG(100);
  ASSERT_TRUE(dst.LoadImage(jpg));
  EXPECT_EQ(dst.PixelWidth(), 5);

  // A damaged download leaves the texture as it was.
  std::vector<uint8_t> cut(png.begin(), png.begin() + 30);
  // 30 bytes hold the PNG signature but end inside the header chunk, which is complete only at
  // byte 33.
  EXPECT_FALSE(dst.LoadImage(cut));
  EXPECT_EQ(dst.PixelWidth(), 5);
  EXPECT_TRUE(Log().Contains("damaged PNG"));
}

TEST_F(TextureTest, MissingOrCorruptFileGivesThePlaceholderAndAnErrorNamingIt) {
  const auto missing = DataDir() / "nothere.png";
  auto t = Texture2D::LoadFile(missing);
  ASSERT_TRUE(t);
  EXPECT_TRUE(Log().Contains("nothere.png"));
  EXPECT_EQ(t->PixelWidth(), 8);
  EXPECT_EQ(t->GetPixel32(0, 0), Color32(255, 0, 255, 255));

  const auto corrupt = DataDir() / "broken.jpg";
  // The file opens with JPEG marker bytes but has no image data after them.
  std::ofstream(corrupt, std::ios::binary) << "\xff\xd8\xff garbage";
  auto c = Texture2D::LoadFile(corrupt);
  ASSERT_TRUE(c);
  EXPECT_TRUE(Log().Contains("broken.jpg"));
  EXPECT_EQ(c->GetPixel32(0, 0), Color32(255, 0, 255, 255));
}

TEST_F(TextureTest, ReadPixelsWithoutAGpuFailsClearly) {
  Texture2D t(4, 4);
  EXPECT_FALSE(t.ReadPixels(Rect(0, 0, 4, 4), 0, 0));
  EXPECT_TRUE(Log().Contains("no GPU context"));
}

}  // namespace
}  // namespace engine
