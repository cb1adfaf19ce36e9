// The sound keeper's state belongs to one game: a new game starts without the last one's frozen state.
#include <gtest/gtest.h>

#include "core/hub/TimeManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/RuntimeFixture.h"
#include "hud/panels/SoundSetting.h"

namespace {

class SoundSettingGames : public engine::testing::RuntimeFixture {};

// The first game ends with time frozen; in the next, a sound that falls silent in a freeze still does.
TEST_F(SoundSettingGames, ASoundOfTheNextGameFallsSilentWhenItsTimeFreezes) {
  for (int game = 0; game < 2; ++game) {
    SCOPED_TRACE(game);
    if (game > 0) Restart();
    auto* source = engine::GameObject::Create("Engine sound")->AddComponent<engine::AudioSource>();
    SoundSetting::AdditionSoundAudio(source, true);
    EXPECT_FALSE(source->mute);
    // Frozen before the keeper has looked even once in this game.
    TimeManager::FreezeTime(engine::GameObject::Create("Pause panel"));
    Step(2);
    EXPECT_TRUE(source->mute);
  }
}

}  // namespace
