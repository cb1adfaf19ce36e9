/*
 * Steps a headless runtime frame by frame and checks how AudioSource keeps its state and position
 * without a sound device. Expected times come from counting frames: after Play, n steps move the
 * position by (n - 1) / 60 s times the pitch. Main clip and one-shots are separate voices, and
 * isPlaying is true while either still sounds.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

// Frames of 1/60 s; clips at 1 kHz so a length is exact.
class AudioSourceTest : public testing::RuntimeFixture {
 protected:
  // At 1000 Hz one frame is a millisecond, so 0.5 s becomes 500 frames of one channel.
  static std::shared_ptr<AudioClip> Clip(float seconds) {
    return AudioClip::Create("tone", static_cast<int>(seconds * 1000), 1, 1000);
  }
  AudioSource* Source(float seconds) {
    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    // Set after the component is added, so playOnAwake finds no clip at that point and the main
    // voice waits for Play.
    s->clip = Clip(seconds);
    return s;
  }
};

TEST_F(AudioSourceTest, HeadlessPlaybackKeepsTimeAndStopsAfterTheClip) {
  ASSERT_FALSE(runtime().System<AudioSystem>().HasDevice());
  // The frame Play is called in does not count; each later frame adds 1/60 s x pitch.
  struct Case {
    const char* what;
    bool loop;
    float pitch;
    int frames;
    bool playing;
    // Position after the steps. With 0.5 s of clip, 30 steps reach 29/60 and 31 reach the end at
    // 30/60; at pitch 2, 16 steps reach 15 * 2 / 60 = 0.5. Looping for 40 steps gives 39/60 - 0.5
    // = 0.15.
    float time;
  } cases[] = {
      {"half a second in, still on", false, 1, 30, true, 29 / 60.0f},
      {"past its length, stopped and rewound", false, 1, 31, false, 0},
      {"double pitch ends in half the time", false, 2, 16, false, 0},
      {"double pitch, just before the end", false, 2, 15, true, 28 / 60.0f},
      {"looping goes round", true, 1, 40, true, 39 / 60.0f - 0.5f},
      {"zero pitch stands still", false, 0, 100, true, 0},
  };
  for (const Case& c : cases) {
    // Sources of earlier rows stay in the runtime and are stepped along, but each row checks its
    // own.
    AudioSource* s = Source(0.5f);
    s->loop = c.loop;
    s->pitch = c.pitch;
    s->Play();
    EXPECT_TRUE(s->isPlaying()) << c.what;
    Step(c.frames);
    EXPECT_EQ(s->isPlaying(), c.playing) << c.what;
    EXPECT_NEAR(s->time(), c.time, 1e-4) << c.what;
  }
}

TEST_F(AudioSourceTest, PauseStopAndUnpause) {
  AudioSource* s = Source(1);
  s->Play();
  Step(11);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  Step(100);  // a paused source keeps its place
  EXPECT_NEAR(s->time(), 10 / 60.0f, 1e-4);
  s->UnPause();
  // Unlike the frame of Play, the first frame after UnPause counts: 10/60 becomes 11/60 in one
  // step.
  Step(1);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 11 / 60.0f, 1e-4);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
  s->UnPause();  // nothing to resume
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, RealTimeRunsOnWhileTheGameIsPaused) {
  AudioSource* s = Source(1);
  s->Play();
  Time::SetTimeScale(0);
  // 31 steps are 30 counted frames, half a second, although the time scale is 0.
  Step(31);
  EXPECT_NEAR(s->time(), 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopWithTheSource) {
  AudioSource* s = Source(0.1f);
  // A one-shot leaves the source's own clip alone: the source is playing, yet has no main voice.
  s->PlayOneShot(Clip(0.5f), 0.5f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FALSE(s->HasMainVoice());
  Step(31);
  EXPECT_FALSE(s->isPlaying());  // the one-shot ended
  s->PlayOneShot(Clip(0.5f));
  s->Play();
  // Nine counted frames are 0.15 s, past the 0.1 s clip but well inside the 0.5 s one-shot.
  Step(10);
  EXPECT_FALSE(s->HasMainVoice());  // the short clip ended, the one-shot goes on
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->OneShots().empty());
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
  AudioSource* s = Source(1);
  s->Play();
  Step(5);
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  s->Play();  // a disabled source stays silent
  EXPECT_FALSE(s->isPlaying());
  s->SetEnabled(true);  // playOnAwake with a clip
  EXPECT_TRUE(s->isPlaying());
  // Enabling starts the clip afresh; it does not resume where SetEnabled(false) cut it off.
  EXPECT_EQ(s->time(), 0);
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  // Switched off before reactivation, otherwise the source would start again as it did above.
  s->playOnAwake = false;
  s->gameObject()->SetActive(true);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, MuteAndVolumeDoNotChangeTheState) {
  AudioSource* s = Source(1);
  s->mute = true;
  s->volume = 0;
  s->Play();
  // Silence must not hold the clock: nine counted frames pass as at full volume.
  Step(10);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 9 / 60.0f, 1e-4);
}

// Nothing to play, zero lengths and bad numbers: no crash, and a source that cannot play stays silent.
TEST_F(AudioSourceTest, EdgeCasesStaySilent) {
  auto* none = GameObject::Create("NoClip")->AddComponent<AudioSource>();
  AudioSource* empty = Source(0);
  AudioSource* nanPitch = Source(0.5f);
  nanPitch->pitch = NAN;
  none->Play();
  none->PlayOneShot(nullptr);
  empty->Play();
  // Looping over a clip of length 0 has no position to wrap to, so Play must refuse it here as
  // well.
  empty->loop = true;
  empty->Play();
  empty->PlayOneShot(Clip(0));
  empty->SetTime(5);
  nanPitch->Play();
  nanPitch->SetTime(NAN);
  // Lets a voice started by mistake, or a NaN position, show up before the table is filled.
  Step(3);
  struct Case {
    const char* what;
    // Worked out while the table is built, top to bottom. The volume rows set first and read after
    // the comma, and the NaN row expects the 1 left by the clamped 7.
    bool value;
  } cases[] = {
      {"no clip", !none->isPlaying()},
      {"empty clip", !empty->isPlaying()},
      {"empty clip time", empty->time() == 0},
      {"NaN pitch plays but stands still", nanPitch->isPlaying() && nanPitch->time() == 0},
      {"empty clip made from a negative size", AudioClip::Create("x", -5, 0, 0)->length() == 0},
      {"listener volume clamped", (AudioListener::SetVolume(7), AudioListener::volume() == 1)},
      {"listener volume refuses NaN", (AudioListener::SetVolume(NAN), AudioListener::volume() == 1)},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.value) << c.what;
  auto clip = AudioClip::Create("odd", 2, 2, 1000);
  // Three values at two channels make one whole frame, and the clip shrinks from 2 frames to 1.
  clip->SetData({1, 2, 3});  // half a frame is dropped
  EXPECT_EQ(clip->samples(), 1);
}

}  // namespace
}  // namespace engine
