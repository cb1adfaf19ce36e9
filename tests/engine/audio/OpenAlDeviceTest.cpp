#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

// A windowed run drives OpenAL. OpenAL Soft's null output stands in for a sound card, so the device path runs
// here too; the model's state must be the same as without a device.
TEST(OpenAlDevice, DrivesSourcesWithTheSameStateAsHeadless) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  testing::TempDir data;
  LogCapture log(true);
  RuntimeOptions o = testing::TestOptions(data.path());
  o.headless = false;
  Runtime runtime(o);
  if (!runtime.System<AudioSystem>().HasDevice()) GTEST_SKIP() << "OpenAL has no output here";

  GameObject::Create("Ears")->AddComponent<AudioListener>();
  auto* a = GameObject::Create("A")->AddComponent<AudioSource>();
  auto* b = GameObject::Create("B")->AddComponent<AudioSource>();
  a->clip = AudioClip::Create("a", 500, 2, 1000);
  b->clip = AudioClip::Create("b", 300, 3, 1000);  // more than stereo: mixed down for the device
  b->spatialBlend = 1;
  b->loop = true;
  a->Play();
  b->Play();
  b->PlayOneShot(a->clip, 0.5f);
  for (int i = 0; i < 10; ++i) {
    b->transform()->SetPosition(Vector3(static_cast<float>(i), 0, 0));  // Doppler from the motion
    runtime.Step(1.0f / 60);
  }
  a->Pause();
  runtime.Step(1.0f / 60);
  a->UnPause();
  for (int i = 0; i < 30; ++i) runtime.Step(1.0f / 60);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  b->clip = AudioClip::Create("c", 100, 1, 1000);  // swapped while playing
  runtime.Step(1.0f / 60);
  DestroyImmediate(b->gameObject());
  runtime.Step(1.0f / 60);
  EXPECT_FALSE(log.Contains("Audio:", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
