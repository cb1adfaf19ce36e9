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

class VideoPlayerTest : public testing::RuntimeFixture {
 protected:
  std::string Clip(const std::string& name, ClipSpec spec = {}) {
    const auto file = DataDir() / name;
    const std::string error = testing::WriteClip(file, spec);
    EXPECT_EQ(error, "");
    return file.string();
  }
  VideoPlayer* MakePlayer(const std::string& url) {
    auto* object = GameObject::Create("Video");
    auto* player = object->AddComponent<VideoPlayer>();
    player->playOnAwake = false;
    player->url = url;
    player->frameReady.Subscribe([this](VideoPlayer& p) { shownFrames.push_back(p.frame()); });
    player->loopPointReached.Subscribe([this](VideoPlayer&) { ++ends; });
    player->errorReceived.Subscribe([this](VideoPlayer&, const std::string& e) { errors.push_back(e); });
    return player;
  }
  // Frames at 1/60 s until `done`, letting the decoding worker catch up; bounded in real time.
  template <class F>
  void RunUntil(F done, double seconds = 20) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ASSERT_TRUE(done()) << "timed out";
  }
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

TEST_F(VideoPlayerTest, PlaysEveryFrameToTheLastAndEndsOnce) {
  VideoPlayer* player = MakePlayer("file://" + Clip("clip.mkv"));
  player->Play();
  RunUntil([&] { return player->isPrepared() && !player->isPlaying(); });
  EXPECT_EQ(player->frameCount(), 10u);
  EXPECT_EQ(player->frame(), 9);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(shownFrames, (std::vector<long>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  ASSERT_TRUE(player->texture());
  EXPECT_EQ(player->texture()->PixelWidth(), 32);
  ExpectColor(*player->texture(), ColorOf(9));
  Step(30);
  EXPECT_EQ(ends, 1) << "the end is reported once";
  EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, LoopingStartsOverAndReportsEachLap) {
  VideoPlayer* player = MakePlayer(Clip("loop.mkv", {.frames = 4}));
  player->isLooping = true;
  player->Play();
  RunUntil([&] { return ends == 2; });
  EXPECT_TRUE(player->isPlaying());
  RunUntil([&] { return player->frame() >= 0; });
  EXPECT_EQ(shownFrames, (std::vector<long>{0, 1, 2, 3, 0, 1, 2, 3, 0}));
}

TEST_F(VideoPlayerTest, PauseHoldsTheFrameAndPlayGoesOn) {
  VideoPlayer* player = MakePlayer(Clip("pause.mkv"));
  player->Play();
  RunUntil([&] { return player->frame() >= 2; });
  player->Pause();
  const long held = player->frame();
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
    speaker->playOnAwake = false;
    player->audioOutputMode = mode;
    player->SetTargetAudioSource(0, speaker);
    player->Play();
    RunUntil([&] { return player->frame() >= 0; });
    if (mode == VideoPlayer::VideoAudioOutputMode::AudioSource) {
      ASSERT_TRUE(speaker->clip);
      EXPECT_EQ(speaker->clip->frequency(), 8000);
      EXPECT_NEAR(speaker->clip->length(), 1.0f, 0.01f);
      EXPECT_TRUE(speaker->isPlaying());
    } else {
      EXPECT_FALSE(speaker->clip) << "muted: no sound reaches the source";
    }
    DestroyImmediate(player->gameObject());
  }
}

TEST_F(VideoPlayerTest, WebSourceIsDownloadedThenPlayed) {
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
    std::ofstream(DataDir() / name, std::ios::binary) << content;
    return (DataDir() / name).string();
  };
  struct Case {
    std::string file;
    const char* error;
  };
  const Case cases[] = {
      {write("noise.mkv", std::string(5000, '\x5a')), "Cannot open video"},
      {write("empty.mkv", ""), "Cannot open video"},
      {(DataDir() / "missing.mkv").string(), "Cannot open video"},
      {write("header.mkv", bytes.substr(0, 40)), "Cannot open video"},
  };
  for (const Case& c : cases) {
    errors.clear();
    VideoPlayer* player = MakePlayer(c.file);
    player->Play();
    RunUntil([&] { return !errors.empty(); });
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << c.file << ": " << errors[0];
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
  }
  // Cut off in the middle of the pictures: what decodes plays, then the video ends.
  ends = 0;
  VideoPlayer* cut = MakePlayer(write("cut.mkv", bytes.substr(0, bytes.size() / 2)));
  cut->Play();
  RunUntil([&] { return ends == 1 || !cut->lastError().empty(); });
  EXPECT_LT(cut->frame(), 9);
}

}  // namespace
}  // namespace engine
