// The sound settings: the stored switches, the extra sources of the three lists, the time-freeze silence, the
// playlists and the keeper that re-applies the states in a new scene.
#include <gtest/gtest.h>

#include "core/hub/TimeManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"
#include "engine/sound/AudioManager.h"
#include "engine/sound/PersistentAudioSettings.h"
#include "engine/sound/PlaylistController.h"
#include "core/hub/NotificationCenter.h"
#include "hud/panels/SoundOpenClose.h"
#include "hud/panels/SoundSetting.h"
#include "hud/panels/SoundSetting_AudioSource.h"
#include "tests/hud/panels/GarageFixture.h"

namespace panels_test {
namespace {

// Looping sources are registered in the static lists of SoundSetting, then sound or music is
// switched through the panel's toggles or directly through MixerMuted and MusicMuted. The effect
// is read on the sources (mute, isPlaying, enabled), on the playlist controller and in the stored
// volumes. A switch acts at once, while the silence of frozen time and the hand-over to a new
// scene's audio manager need frames to run, so those tests call Step first. The last group covers
// the start of the garage's music and two components that control or register sources on their
// own.
class Sound : public GarageFixture {
 protected:
  // The clip is set before Play, and looping keeps it from ending by itself, so a source that is
  // no longer playing was stopped by the settings.
  engine::AudioSource* Playing(const std::string& name) {
    auto* s = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
    s->clip = engine::Resources::Load<engine::AudioClip>("Sounds/Music/Cover");
    s->loop = true;
    s->Play();
    return s;
  }
  // Both toggles start off, without notifying anyone, so one that is on after the Step was set by
  // the panel from the stored state. They are wired before the Step so that the panel finds them
  // in its first frame.
  SoundSetting* Panel() {
    auto* o = engine::GameObject::Create("Settings");
    auto* sound = engine::GameObject::Create("Sound")->AddComponent<engine::Toggle>();
    auto* music = engine::GameObject::Create("Music")->AddComponent<engine::Toggle>();
    sound->SetIsOnWithoutNotify(false);
    music->SetIsOnWithoutNotify(false);
    auto* s = o->AddComponent<SoundSetting>();
    s->sound = sound;
    s->music = music;
    Step();
    return s;
  }
  // Looked up by name on each call and possibly null, so tests check it before the first use.
  static engine::PlaylistController* Controller() { return engine::PlaylistController::ControllerByName("PlaylistController"); }
};

TEST_F(Sound, OnTheFirstStartBothSwitchesAreOnAndSoundOffMutesBothSoundListsOnly) {
  engine::AudioSource *plain = Playing("plain"), *frozen = Playing("frozen"), *tune = Playing("tune");
  SoundSetting::AdditionSoundAudio(plain, false);
  SoundSetting::AdditionSoundAudio(frozen, true);
  SoundSetting::AdditionMusicAudio(tune);
  // Nothing has been stored yet in this game, so the panel has to fall back to on for both
  // switches.
  SoundSetting* s = Panel();
  EXPECT_TRUE(s->sound->isOn());
  EXPECT_TRUE(s->music->isOn());
  s->sound->SetIsOn(false);
  EXPECT_EQ(engine::PersistentAudioSettings::MixerVolume(), 0.0f);
  // Sound off reaches the plain list and the freeze list alike; the music source below must play
  // on.
  for (engine::AudioSource* src : {plain, frozen}) {
    EXPECT_TRUE(src->mute) << src->gameObject()->name();
    EXPECT_FALSE(src->isPlaying()) << src->gameObject()->name();
  }
  EXPECT_FALSE(tune->mute);
  EXPECT_TRUE(tune->isPlaying());
  s->sound->SetIsOn(true);
  EXPECT_EQ(engine::PersistentAudioSettings::MixerVolume(), 1.0f);
  EXPECT_TRUE(plain->isPlaying() && !plain->mute);
}

TEST_F(Sound, MusicOffPausesThePlaylistsAndMusicSourcesAndOnResumesThem) {
  Advance(0.5f);  // the garage's music has started
  ASSERT_NE(Controller(), nullptr);
  ASSERT_EQ(Controller()->State(), engine::PlaylistState::Playing);
  engine::AudioSource* tune = Playing("tune");
  SoundSetting::AdditionMusicAudio(tune);
  // The playlist is expected to be paused, not stopped, so that switching music on can resume it.
  SoundSetting::MusicMuted(true);
  EXPECT_EQ(Controller()->State(), engine::PlaylistState::Paused);
  EXPECT_TRUE(tune->mute);
  EXPECT_EQ(engine::PersistentAudioSettings::MusicVolume(), 0.0f);
  SoundSetting::MusicMuted(false);
  EXPECT_EQ(Controller()->State(), engine::PlaylistState::Playing);
  EXPECT_FALSE(tune->mute);
}

TEST_F(Sound, FrozenTimeSilencesTheFreezeListUntilItRunsAgainEvenWhenSoundIsSwitchedOnMeanwhile) {
  engine::AudioSource *plain = Playing("plain"), *frozen = Playing("frozen");
  SoundSetting::AdditionSoundAudio(plain, false);
  SoundSetting::AdditionSoundAudio(frozen, true);
  // Nothing is called on the sources here: the change of the time scale is noticed while frames
  // run, hence the two steps after it.
  TimeManager::scale(0);
  Step(2);
  EXPECT_TRUE(frozen->mute);
  EXPECT_FALSE(frozen->isPlaying());
  EXPECT_TRUE(plain->isPlaying());
  // Switching sound off and on unmutes the plain source, but the freeze list must stay silent as
  // long as the time scale is 0. Without that exception a player who toggles sound in a pause
  // would hear it again.
  SoundSetting::MixerMuted(true);
  SoundSetting::MixerMuted(false);
  Step(2);
  EXPECT_TRUE(frozen->mute) << "still frozen";
  EXPECT_FALSE(plain->mute);
  TimeManager::scale(1);
  Step(2);
  EXPECT_FALSE(frozen->mute);
  EXPECT_TRUE(frozen->isPlaying());
}

TEST_F(Sound, ASourceRegisteredWhileMutedIsMutedAndASecondRegistrationKeepsOneEntry) {
  SoundSetting::MixerMuted(true);
  engine::AudioSource* late = Playing("late");
  SoundSetting::AdditionSoundAudio(late, false);
  // A second entry would show as size 2 in the panel's view of the list below.
  SoundSetting::AdditionSoundAudio(late, false);
  EXPECT_TRUE(late->mute);
  // The panel is made after the registrations, so its view list already holds them when it is
  // read.
  SoundSetting* s = Panel();
  EXPECT_EQ(s->viewAdditionSoundList.size(), 1u);
  EXPECT_FALSE(s->sound->isOn()) << "the stored state";
}

TEST_F(Sound, PlayMusicLeavesThePlayingPlaylistAloneAndSwitchesToAnother) {
  Advance(0.5f);
  ASSERT_NE(Controller(), nullptr);
  ASSERT_EQ(Controller()->State(), engine::PlaylistState::Playing);
  Advance(1);
  const std::string song = Controller()->CurrentSongName();
  // "Cover" is already playing, so the call must not start it over; the current song is compared
  // with the one noted before.
  SoundSetting::PlayMusic("Cover", 0, false);
  EXPECT_EQ(Controller()->PlaylistName(), "Cover");
  EXPECT_EQ(Controller()->CurrentSongName(), song);
  SoundSetting::PlayMusic("", 0, false);
  SoundSetting::PlaySound("");
  SoundSetting::StopSound("");
  EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0) << "empty names do nothing";
  // The delay is 0.5 seconds. After 0.4 the log has no trace of the list, after 0.6 it has, and
  // the unknown name is what makes the attempt visible there.
  SoundSetting::PlayMusic("NoSuchList", 0.5f, true);
  Advance(0.4f);
  EXPECT_FALSE(Log().Contains("NoSuchList"));
  Advance(0.2f);
  EXPECT_TRUE(Log().Contains("NoSuchList")) << "the switch was tried after its delay";
}

TEST_F(Sound, ANewScenesAudioManagerTakesTheStoredStatesWithinAFrame) {
  Panel();  // makes the keeper
  SoundSetting::MixerMuted(true);
  SoundSetting::MusicMuted(true);
  // The load brings a new audio manager that knows nothing of the switches. The keeper outlives
  // the old scene and passes the stored states on, so both master volumes have to be 0.
  ASSERT_TRUE(engine::SceneManager::LoadScene("Garage"));
  Step(2);
  EXPECT_EQ(engine::AudioManager::MasterVolume(), 0.0f);
  EXPECT_EQ(engine::AudioManager::PlaylistMasterVolume(), 0.0f);
  EXPECT_NE(engine::GameObject::Find("SoundsTimeFreezeChecker"), nullptr) << "the keeper stays";
}

}  // namespace
}  // namespace panels_test

namespace panels_test {
namespace {

class SoundParts : public Sound {};

TEST_F(SoundParts, TheGaragesMusicStartsAMomentAfterTheScene) {
  ASSERT_NE(Controller(), nullptr);
  // The fixture has already run two frames, so the music may start a little after the load but not
  // later than this.
  Advance(0.2f);
  EXPECT_EQ(Controller()->State(), engine::PlaylistState::Playing);
  EXPECT_EQ(Controller()->PlaylistName(), "Cover");
}

TEST_F(SoundParts, AGroupOfSourcesIsSwitchedOffASecondAfterStartWhenSoundIsOffAndOnAgainByMessage) {
  SoundSetting::MixerMuted(true);
  engine::AudioSource* source = Playing("engine");
  source->gameObject()->AddComponent<SoundOpenClose>();
  // The sources are switched off one second after the start: still enabled at 0.9, disabled at
  // 1.1.
  Advance(0.9f);
  EXPECT_TRUE(source->enabled());
  Advance(0.2f);
  EXPECT_FALSE(source->enabled());
  // The message works at once, without a frame, and enables the source although the sound setting
  // is still muted.
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OpenAudioSource");
  EXPECT_TRUE(source->enabled());
}

TEST_F(SoundParts, ChildrenAddedLaterRegisterTheirSourcesOnceAndTakeTheCurrentState) {
  SoundSetting::MixerMuted(true);
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  auto* watcher = holder->AddComponent<SoundSetting_AudioSource>();
  watcher->autoDetectSelfChild = true;
  // Lets the watcher look at its holder while it has no children, so that the child below is one
  // that was added later.
  Step();
  engine::AudioSource* child = Playing("Child");
  child->transform()->SetParent(holder->transform(), false);
  // Several frames pass with the same child in place. The list size of 1 at the end shows that it
  // was not registered again in each of them.
  Step(3);
  EXPECT_TRUE(child->mute);
  SoundSetting::MixerMuted(false);
  EXPECT_FALSE(child->mute) << "it follows the setting";
  EXPECT_EQ(Panel()->viewAdditionSoundMuteInTimeFreezeList.size(), 1u);
}

}  // namespace
}  // namespace panels_test
