// The video player on clips this test encodes: frames in order to the last one, the end event, looping, pausing,
// sound routing, web sources and damaged files.
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/testing/net/LoopbackServer.h"
#include "tests/engine/video/ClipWriter.h"

namespace engine {
namespace {

using testing::ClipSpec;
using testing::ColorOf;

// Players from MakePlayer report into the same three members, so events of several players in one
// test mix. Tests that run players in turn reset what they compare.
class VideoPlayerTest : public testing::RuntimeFixture {
 protected:
  // Writes into the test's data directory and returns a plain path. A failed write is reported but
  // does not stop the test, and a name used again replaces the earlier clip.
  std::string Clip(const std::string& name, ClipSpec spec = {}) {
    const auto file = DataDir() / name;
    const std::string error = testing::WriteClip(file, spec);
    EXPECT_EQ(error, "");
    return file.string();
  }
  VideoPlayer* MakePlayer(const std::string& url) {
    auto* object = GameObject::Create("Video");
    auto* player = object->AddComponent<VideoPlayer>();
    // Off, so that nothing starts before the test calls Play.
    player->playOnAwake = false;
    player->url = url;
    // The frame number is read inside the callback, so the list shows what was up at each event,
    // including repeats and gaps.
    player->frameReady.Subscribe([this](VideoPlayer& p) { shownFrames.push_back(p.frame()); });
    player->loopPointReached.Subscribe([this](VideoPlayer&) { ++ends; });
    player->errorReceived.Subscribe([this](VideoPlayer&, const std::string& e) { errors.push_back(e); });
    return player;
  }
  // Frames at 1/60 s until `done`, letting the decoding worker catch up; bounded in real time (generously: under
  // the sanitizers on a busy machine a cut-off picture takes long to give up on).
  template <class F>
  void RunUntil(F done, double seconds = 60) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is checked before the first Step, so a state already reached costs no frame.
    while (!done() && std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // A fatal assertion needs a void function and leaves only this one. The calling test goes on
    // to its next line.
    ASSERT_TRUE(done()) << "timed out";
  }
  // The pictures are one solid colour, so the centre pixel stands for the whole. The tolerance of
  // 2 leaves room for rounding in colour conversion, and alpha is not compared.
  static void ExpectColor(const Texture2D& texture, Color32 expected) {
    const Color32 c = texture.GetPixel32(texture.PixelWidth() / 2, texture.PixelHeight() / 2);
    EXPECT_NEAR(c.r, expected.r, 2);
    EXPECT_NEAR(c.g, expected.g, 2);
    EXPECT_NEAR(c.b, expected.b, 2);
  }

  std::vector<long> shownFrames;
  int ends = 0;
  std::vector<std::string> errors;
};

// The decoding worker can read the clip's header before the game's first frame asks for it: the ready header must
// not be lost (the play then waited for ever, showing nothing).
TEST_F(VideoPlayerTest, AHeaderReadBeforeTheFirstFrameStillPreparesThePlay) {
  VideoPlayer* player = MakePlayer("file://" + Clip("clip.mkv"));
  player->Play();
  // Real time passes here without a Step, which gives the worker the chance to finish the header
  // first.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  RunUntil([&] { return player->isPrepared() && !player->isPlaying(); }, 20);
  EXPECT_EQ(player->frame(), 9);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, PlaysEveryFrameToTheLastAndEndsOnce) {
  VideoPlayer* player = MakePlayer("file://" + Clip("clip.mkv"));
  player->Play();
  // Prepared and no longer playing means the clip has run out.
  RunUntil([&] { return player->isPrepared() && !player->isPlaying(); });
  EXPECT_EQ(player->frameCount(), 10u);
  EXPECT_EQ(player->frame(), 9);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(shownFrames, (std::vector<long>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  ASSERT_TRUE(player->texture());
  EXPECT_EQ(player->texture()->PixelWidth(), 32);
  ExpectColor(*player->texture(), ColorOf(9));
  // Half a second of further frames, in which a second end event would show up.
  Step(30);
  EXPECT_EQ(ends, 1) << "the end is reported once";
  EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, HeadlessTheShownFrameFollowsGameTimeOnly) {
  // No waiting between frames: the player waits for its decoder, so frame n shows at game time n / fps.
  VideoPlayer* player = MakePlayer("file://" + Clip("clip.mkv"));
  player->Play();
  Step();
  EXPECT_TRUE(player->isPrepared());
  EXPECT_EQ(player->frame(), 0);
  Step(30);  // 0.5 s at 10 fps
  EXPECT_EQ(player->frame(), 5);
  ExpectColor(*player->texture(), ColorOf(5));
}

TEST_F(VideoPlayerTest, FileAddressesInEveryFormWebRequestsTakeArePlayed) {
  // The space in the name makes the percent-encoded and the plain form differ.
  const std::string file = Clip("my clip.mkv", {.frames = 2});
  std::string encoded = file;
  encoded.replace(encoded.find(' '), 1, "%20");
  // The localhost form and the bare path keep the raw space, the other two carry %20. All four
  // must reach the same file.
  for (const std::string& address : {"file://" + encoded, "file://localhost" + file, "file:" + encoded, file}) {
    // Only the end count is reset per address. The errors must stay empty through the whole loop.
    ends = 0;
    VideoPlayer* player = MakePlayer(address);
    player->Play();
    RunUntil([&] { return ends == 1 || !errors.empty(); });
    EXPECT_TRUE(errors.empty()) << address << ": " << errors[0];
    EXPECT_EQ(player->frame(), 1) << address;
    DestroyImmediate(player->gameObject());
  }
  // Any host but localhost is refused with an error, even though the path itself exists.
  VideoPlayer* elsewhere = MakePlayer("file://otherhost" + file);
  elsewhere->Play();
  RunUntil([&] { return !errors.empty(); });
  EXPECT_NE(errors[0].find("another host"), std::string::npos) << errors[0];
}

TEST_F(VideoPlayerTest, LoopingStartsOverAndReportsEachLap) {
  VideoPlayer* player = MakePlayer(Clip("loop.mkv", {.frames = 4}));
  player->isLooping = true;
  player->Play();
  RunUntil([&] { return ends == 2; });
  EXPECT_TRUE(player->isPlaying());
  RunUntil([&] { return player->frame() >= 0; });
  // Two whole laps of four pictures, then the first picture of the third, hence the single 0 at
  // the end.
  EXPECT_EQ(shownFrames, (std::vector<long>{0, 1, 2, 3, 0, 1, 2, 3, 0}));
}

TEST_F(VideoPlayerTest, PauseHoldsTheFrameAndPlayGoesOn) {
  VideoPlayer* player = MakePlayer(Clip("pause.mkv"));
  player->Play();
  RunUntil([&] { return player->frame() >= 2; });
  player->Pause();
  const long held = player->frame();
  // One second of frames, enough for the whole ten-picture clip if the pause did not hold.
  Step(60);
  EXPECT_TRUE(player->isPaused());
  EXPECT_EQ(player->frame(), held);
  runtime().Clock().timeScale = 0;  // the game's pause does not stop a video
  player->Play();
  RunUntil([&] { return !player->isPlaying(); });
  EXPECT_EQ(player->frame(), 9);
}

TEST_F(VideoPlayerTest, PlayOnEnableStartsByItself) {
  auto* object = GameObject::Create("Video");
  // Inactive while the component is added, so the address can be set before the player is enabled.
  // playOnAwake keeps its default here, unlike in MakePlayer.
  object->SetActive(false);
  auto* player = object->AddComponent<VideoPlayer>();
  player->url = Clip("auto.mkv");
  object->SetActive(true);
  RunUntil([&] { return player->frame() >= 0; });
  object->SetActive(false);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FALSE(player->texture()) << "stopping releases the picture";
}

TEST_F(VideoPlayerTest, SoundGoesToTheTargetSourceOrNowhere) {
  const std::string file = Clip("sound.mkv", {.sound = true});
  for (auto mode : {VideoPlayer::VideoAudioOutputMode::AudioSource, VideoPlayer::VideoAudioOutputMode::None}) {
    VideoPlayer* player = MakePlayer(file);
    auto* speaker = player->gameObject()->AddComponent<AudioSource>();
    // Off, so that a playing speaker can only have been started by the video.
    speaker->playOnAwake = false;
    player->audioOutputMode = mode;
    // Mode and target are both set before Play. The None case gets a target too, which shows that
    // the mode alone keeps the sound away.
    player->SetTargetAudioSource(0, speaker);
    player->Play();
    RunUntil([&] { return player->frame() >= 0; });
    if (mode == VideoPlayer::VideoAudioOutputMode::AudioSource) {
      ASSERT_TRUE(speaker->clip);
      EXPECT_EQ(speaker->clip->frequency(), 8000);
      // Ten pictures at 10 fps last one second, and the sound is written to the same length.
      EXPECT_NEAR(speaker->clip->length(), 1.0f, 0.01f);
      EXPECT_TRUE(speaker->isPlaying());
    } else {
      EXPECT_FALSE(speaker->clip) << "muted: no sound reaches the source";
    }
    DestroyImmediate(player->gameObject());
  }
}

TEST_F(VideoPlayerTest, WebSourceIsDownloadedThenPlayed) {
  // Declared before the server, so it outlives the handler that holds a reference to it.
  std::string bytes;
  {
    std::ifstream in(Clip("web.mkv", {.frames = 3}), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  testing::LoopbackServer server;
  server.Handle("/promo.mkv", [&](const auto&, auto& res) { res.set_content(bytes, "video/x-matroska"); });
  server.Handle("/gone.mkv", [](const auto&, auto& res) { res.status = 404; });
  ASSERT_TRUE(server.Start());
  VideoPlayer* player = MakePlayer(server.Url("/promo.mkv"));
  player->Play();
  RunUntil([&] { return ends == 1; });
  EXPECT_EQ(player->frame(), 2);
  VideoPlayer* missing = MakePlayer(server.Url("/gone.mkv"));
  missing->Play();
  RunUntil([&] { return !errors.empty(); });
  // The server's status line must reach the error text, so a failed download can be told from a
  // damaged clip.
  EXPECT_NE(errors[0].find("HTTP/1.1 404"), std::string::npos) << errors[0];
}

TEST_F(VideoPlayerTest, DamagedFilesAreClearErrors) {
  const std::string good = Clip("good.mkv");
  std::string bytes;
  {
    std::ifstream in(good, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const auto write = [&](const std::string& name, const std::string& content) {
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the path is handed out.
    std::ofstream(DataDir() / name, std::ios::binary) << content;
    return (DataDir() / name).string();
  };
  struct Case {
    std::string file;
    const char* error;
  };
  // Four ways to fail at opening: bytes that are no video, no bytes, no file, and a real clip that
  // stops after 40 bytes.
  const Case cases[] = {
      {write("noise.mkv", std::string(5000, '\x5a')), "Cannot open video"},
      {write("empty.mkv", ""), "Cannot open video"},
      {(DataDir() / "missing.mkv").string(), "Cannot open video"},
      {write("header.mkv", bytes.substr(0, 40)), "Cannot open video"},
  };
  for (const Case& c : cases) {
    // Cleared so that errors[0] comes from this case's player.
    errors.clear();
    VideoPlayer* player = MakePlayer(c.file);
    player->Play();
    RunUntil([&] { return !errors.empty(); });
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << c.file << ": " << errors[0];
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
  }
}

// A file cut off anywhere plays what decodes and ends: with the end event once a picture was shown, with one error
// when none was; never prepared and "playing" for ever.
TEST_F(VideoPlayerTest, CutOffFilesEndWithAnErrorOrTheEndEvent) {
  const auto bytesOf = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string clip = Clip("whole.mkv");
  const std::string bytes = bytesOf(clip);
  const auto packets = testing::VideoPackets(clip);
  // The cases below index up to packet 9, so a different count must stop the test here.
  ASSERT_EQ(packets.size(), 10u);
  // Offsets are where a picture's block starts; its data ends a few header bytes past offset + size.
  const size_t index = (static_cast<size_t>(packets[9].offset + packets[9].size) + bytes.size()) / 2;
  // One raw picture of 4096 x 4096 at 3 bytes a pixel is about 50 MB in a single packet. A solid
  // colour would compress to very little, so raw is needed for the size. 4096 is still accepted,
  // while the test on the size cap has 4098 refused.
  const std::string big = Clip("big.avi", {.width = 4096, .height = 4096, .frames = 1, .raw = true});
  const auto bigPackets = testing::VideoPackets(big);
  ASSERT_EQ(bigPackets.size(), 1u);
  struct Case {
    const char* name;
    std::string file;
    size_t keep;  // bytes kept from the start
    long lastFrame;  // -1: no picture, so an error
  };
  // A cut at or inside packet n leaves the pictures up to n - 1: keeping the bytes before packet 5
  // shows 0 to 4. A cut behind the last picture's data still shows all ten.
  const Case cases[] = {
      {"before the first picture", clip, static_cast<size_t>(packets[0].offset), -1},
      {"inside the first picture", clip, static_cast<size_t>(packets[0].offset + packets[0].size / 2), -1},
      {"between pictures", clip, static_cast<size_t>(packets[5].offset), 4},
      {"inside the last picture", clip, static_cast<size_t>(packets[9].offset + packets[9].size / 2), 8},
      {"in the index after the pictures", clip, index, 9},
      {"one byte short", clip, bytes.size() - 1, 9},
      {"a large raw picture cut", big, static_cast<size_t>(bigPackets[0].offset + bigPackets[0].size / 2), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    shownFrames.clear();
    ends = 0;
    const std::string whole = c.file == clip ? bytes : bytesOf(c.file);
    // The AVI case is saved under this name too, so there the extension does not match the
    // content.
    const auto cut = DataDir() / "cut.mkv";
    // The earlier case's bytes are replaced, and the temporary stream closes before the player
    // opens the file.
    std::ofstream(cut, std::ios::binary | std::ios::trunc) << whole.substr(0, c.keep);
    VideoPlayer* player = MakePlayer(cut.string());
    player->Play();
    RunUntil([&] { return ends > 0 || !errors.empty(); });
    // A few more frames, so that a late second event would be counted below.
    Step(5);
    EXPECT_FALSE(player->isPlaying());
    // -1 is also what frame() must return when no picture was ever shown.
    EXPECT_EQ(player->frame(), c.lastFrame);
    if (c.lastFrame >= 0) {
      EXPECT_EQ(ends, 1);
      EXPECT_TRUE(errors.empty()) << errors[0];
    } else {
      // The two outcomes exclude each other: a play that ends in an error must not report an end
      // as well.
      EXPECT_EQ(ends, 0);
      EXPECT_EQ(errors.size(), 1u);
    }
    // The player goes before the next case writes over the file it was reading.
    DestroyImmediate(player->gameObject());
  }
}

TEST_F(VideoPlayerTest, PicturesOverTheSizeCapAreRefusedSayingSo) {
  // One side is over the cap in each clip, so width and height are both tested. The other side is
  // 16, which keeps the picture at 65568 pixels, so it is the length of a side that is refused and
  // not the area.
  for (const ClipSpec spec : {ClipSpec{.width = 4098, .height = 16, .frames = 1},
                              ClipSpec{.width = 16, .height = 4098, .frames = 1}}) {
    errors.clear();
    VideoPlayer* player = MakePlayer(Clip("huge.mkv", spec));
    player->Play();
    RunUntil([&] { return !errors.empty(); });
    EXPECT_NE(errors[0].find("larger than"), std::string::npos) << errors[0];
    EXPECT_FALSE(player->isPrepared());
    DestroyImmediate(player->gameObject());
  }
}

}  // namespace
}  // namespace engine
