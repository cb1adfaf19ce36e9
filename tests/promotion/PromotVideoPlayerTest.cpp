// The promotion video player: the same path never restarts, a new one shows the empty texture until its picture
// comes, an empty path stops and shows the unavailable looks, the file is named in full; mute on a player without
// sound sources.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/net/FileUrl.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/RuntimeFixture.h"
#include "promotion/game/PromotVideoPlayer.h"
#include "WorksiteSourceDir.h"

namespace {

class PromotVideo : public engine::testing::RuntimeFixture {
 protected:
  PromotVideo() {
    auto* object = engine::GameObject::Create("video");
    object->SetActive(false);
    player = object->AddComponent<engine::VideoPlayer>();
    player->playOnAwake = false;
    player->isLooping = true;
    raw = engine::GameObject::Create("raw")->AddComponent<engine::RawImage>();
    state = engine::GameObject::Create("state")->AddComponent<Vorbel::PromotVideoPlayerStates>();
    on = engine::GameObject::Create("on");
    off = engine::GameObject::Create("off");
    state->availableItems = {on};
    state->unAvailableItems = {off};
    promot = object->AddComponent<Vorbel::PromotVideoPlayer>();
    promot->videoCtrl = player;
    promot->videoRawImage = raw;
    promot->playerState = {state};
    object->SetActive(true);
  }
  const std::string clip = std::string(WORKSITE_SOURCE_DIR) + "/assets/streaming/test_pattern.mp4";
  engine::VideoPlayer* player = nullptr;
  engine::RawImage* raw = nullptr;
  Vorbel::PromotVideoPlayerStates* state = nullptr;
  Vorbel::PromotVideoPlayer* promot = nullptr;
  engine::GameObject *on = nullptr, *off = nullptr;
};

TEST_F(PromotVideo, APathPlaysOnceAndAnEmptyOneStops) {
  Step();
  ASSERT_TRUE(promot->empty_VideoTexture);  // black when none is set
  EXPECT_EQ(raw->texture, promot->empty_VideoTexture);
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  EXPECT_TRUE(player->playOnAwake);

  promot->SetVideoFilePath(clip);
  EXPECT_EQ(player->url, engine::FileUrl::FromPath(clip));
  EXPECT_EQ(raw->texture, promot->empty_VideoTexture);  // until the picture arrives
  EXPECT_TRUE(on->activeSelf());
  Step(20);
  ASSERT_TRUE(player->isPlaying());
  EXPECT_EQ(raw->texture, player->texture());
  const long frame = player->frame();
  promot->SetVideoFilePath(clip);  // the same path: the video goes on
  Step();
  EXPECT_GE(player->frame(), frame);
  int started = 0;
  for (const auto& e : Log().Entries()) started += e.text.rfind("Promot video: test_pattern.mp4 -> Time:", 0) == 0;
  EXPECT_EQ(started, 1);

  promot->SetVideoFilePath("");
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(raw->texture, promot->empty_VideoTexture);
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
}

// A cached video plays wherever the data folder lies: a relative folder, or one whose name holds "%" or "#".
TEST_F(PromotVideo, TheFilesAddressNamesItInFull) {
  promot->SetVideoFilePath("cache/cachePromot/4_1024.mp4");
  EXPECT_EQ(engine::FileUrl::ToPath(player->url), std::filesystem::absolute("cache/cachePromot/4_1024.mp4"));
  engine::testing::TempDir data;
  const std::filesystem::path folder = data.path() / "data 50% #1";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(clip, folder / "4_1024.mp4");
  promot->SetVideoFilePath((folder / "4_1024.mp4").string());
  Step(20);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_FALSE(Log().Contains("VideoPlayer: cannot open", engine::LogLevel::Error));
}

TEST_F(PromotVideo, MuteNeedsAPlayerWithSoundSources) {
  Vorbel::PromotVideoPlayer::SetMute(nullptr, true);
  EXPECT_TRUE(Log().Contains(" -> Null videoCtrl gameobject "));
  player->audioOutputMode = engine::VideoPlayer::VideoAudioOutputMode::Direct;
  EXPECT_FALSE(Vorbel::PromotVideoPlayer::GetMute(player));
  EXPECT_TRUE(Log().Contains("video -> Error videoCtrl.audioOutputMode of Direct"));
  player->audioOutputMode = engine::VideoPlayer::VideoAudioOutputMode::AudioSource;
  auto* source = engine::GameObject::Create("sound")->AddComponent<engine::AudioSource>();
  player->SetTargetAudioSource(0, source);
  promot->mute(true);
  EXPECT_TRUE(source->mute);
  EXPECT_TRUE(Vorbel::PromotVideoPlayer::GetMute(player));
}

}  // namespace
