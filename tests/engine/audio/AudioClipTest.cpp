/*
 * Feeds WAV and Ogg bytes built in memory straight to the decoders, then loads the same kinds of
 * file by resource path through a running Runtime. The decoder tests need no runtime; the fixture
 * sets up a temporary assets folder first and starts a Runtime on it. Refusals are matched by a
 * fragment of the error text, so rewording a decoder's message can fail a test here.
 */
#include <gtest/gtest.h>

#include "AudioTestFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

using testing::MakeWav;
using testing::WavLayout;

TEST(WavDecoder, DecodesPcmOf8And16Bits) {
  struct Case {
    const char* what;
    WavLayout layout;
    int channels, frames;
  } cases[] = {
      {"16-bit mono", {}, 1, 800},
      {"8-bit stereo", {.channels = 2, .bits = 8, .frames = 101}, 2, 101},
      {"odd chunk before the format", {.extraChunkFirst = true}, 1, 800},
      {"longer format chunk", {.fmtSize = 18}, 1, 800},
      {"no frames", {.frames = 0}, 1, 0},
  };
  for (const Case& c : cases) {
    PcmData pcm;
    std::string error;
    // An assertion, because the checks below read pcm, which means nothing after a failed decode.
    ASSERT_TRUE(WavDecoder::Decode(MakeWav(c.layout), pcm, error)) << c.what << ": " << error;
    EXPECT_EQ(pcm.channels, c.channels) << c.what;
    EXPECT_EQ(pcm.frequency, 8000) << c.what;
    // The sample count covers all channels: 101 stereo frames give 202 values.
    EXPECT_EQ(pcm.samples.size(), static_cast<size_t>(c.frames * c.channels)) << c.what;
  }
  // 8-bit samples are unsigned around 128: byte 0 is the most negative value.
  PcmData pcm;
  std::string error;
  // MakeWav fills the data with byte i = i * 37, so the second byte is 37 and must decode to (37 -
  // 128) * 256 = -23296.
  ASSERT_TRUE(WavDecoder::Decode(MakeWav({.bits = 8, .frames = 4}), pcm, error));
  EXPECT_EQ(pcm.samples[0], -32768);
  EXPECT_EQ(pcm.samples[1], (37 - 128) * 256);
}

TEST(WavDecoder, RefusesMalformedHeadersWithTheReason) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    // A fragment that the error must contain, so a file refused for a different reason still fails
    // its row.
    const char* reason;
  } cases[] = {
      {"empty", {}, "not a RIFF/WAVE"},
      {"other format", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a RIFF/WAVE"},
      {"float samples", MakeWav({.format = 3, .bits = 32}), "only PCM"},
      {"24-bit", MakeWav({.bits = 24}), "only 8 and 16"},
      {"no channels", MakeWav({.channels = 0}), "channel count"},
      {"zero rate", MakeWav({.rate = 0}), "sample rate"},
      {"wrong block size", MakeWav({.blockAlignOverride = 7}), "block size"},
      {"short format chunk", MakeWav({.fmtSize = 8}), "too short"},
      {"data first", MakeWav({.dataBeforeFormat = true}), "before the format"},
      {"no data", MakeWav({.omitData = true}), "no data chunk"},
  };
  for (auto& c : cases) {
    PcmData pcm;
    std::string error;
    EXPECT_FALSE(WavDecoder::Decode(c.bytes, pcm, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
  // The default layout holds 800 frames of 2 bytes. Cutting 100 bytes leaves 1500 of data while
  // the chunk header still promises 1600.
  std::vector<uint8_t> truncated = MakeWav({});
  truncated.resize(truncated.size() - 100);
  PcmData pcm;
  std::string error;
  EXPECT_FALSE(WavDecoder::Decode(truncated, pcm, error));
  EXPECT_NE(error.find("runs past the end"), std::string::npos) << error;
}

TEST(OggDecoder, DecodesVorbisAndRefusesGarbage) {
  PcmData pcm;
  std::string error;
  ASSERT_TRUE(OggDecoder::Decode(testing::MakeOgg(2, 22050, 11025), pcm, error)) << error;
  EXPECT_EQ(pcm.channels, 2);
  EXPECT_EQ(pcm.frequency, 22050);
  // Values / 2 channels / 22050 Hz is the length in seconds: 11025 frames make 0.5. The tolerance
  // leaves about 1100 frames either way.
  EXPECT_NEAR(static_cast<double>(pcm.samples.size()) / 2 / 22050, 0.5, 0.05);

  std::vector<uint8_t> garbage(500, 7);
  EXPECT_FALSE(OggDecoder::Decode(garbage, pcm, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(OggDecoder::Decode({}, pcm, error));
}

// Clips by resource path, from an assets folder of the test's own.
class ClipResourcesTest : public ::testing::Test {
 protected:
  // The folder has to exist before Put, since opening a file for writing does not create
  // directories. The assets path goes into the options before the Runtime is built from them.
  void SetUp() override {
    std::filesystem::create_directories(assets_.path() / "resources/Sounds");
    RuntimeOptions o = testing::TestOptions(data_.path());
    o.assetsDir = assets_.path();
    runtime_ = std::make_unique<Runtime>(o);
  }
  // Returns the full path so that a test can look for it in the log.
  std::string Put(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = (assets_.path() / "resources/Sounds" / name).string();
    testing::WriteFile(path, bytes);
    return path;
  }
  // Members are destroyed in reverse order, so the runtime goes first, while the log capture and
  // both folders still exist.
  testing::TempDir data_, assets_;
  LogCapture log_{true};
  std::unique_ptr<Runtime> runtime_;
};

TEST_F(ClipResourcesTest, LoadsWavAndOggByPath) {
  Put("beep.wav", MakeWav({.rate = 8000, .frames = 4000}));
  Put("tune.ogg", testing::MakeOgg(1, 16000, 8000));
  auto beep = Resources::Load<AudioClip>("Sounds/beep");
  ASSERT_TRUE(beep);
  // 4000 frames at 8000 Hz last half a second.
  EXPECT_FLOAT_EQ(beep->length(), 0.5f);
  EXPECT_EQ(beep->name(), "beep");
  auto tune = Resources::Load<AudioClip>("Sounds/tune");
  ASSERT_TRUE(tune);
  EXPECT_EQ(tune->channels(), 1);
}

TEST_F(ClipResourcesTest, UnreadableClipIsAnErrorNamingTheFileAndTheSourceStaysSilent) {
  // Starts like a RIFF file but ends after six bytes, before the place of the "WAVE" tag at offset
  // 8.
  const std::string file = Put("broken.wav", {'R', 'I', 'F', 'F', 1, 2});
  EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/broken"));
  EXPECT_TRUE(log_.Contains(file, LogLevel::Error));
  EXPECT_TRUE(log_.Contains("not a RIFF/WAVE", LogLevel::Error));

  auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  // The source gets whatever the failed load returns. Play must then start nothing, and a frame
  // later the source must still be silent.
  source->clip = Resources::Load<AudioClip>("Sounds/broken", true);
  source->Play();
  runtime_->Step(1.0f / 60);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine
