/*
 * Drives the sound calls against a manager, two sound groups, two playlists and a controller built
 * in code, and reads the outcome from the audio sources and the controller's state. Build creates
 * the scene, apart from SetUp so that a test can repeat it after a restart. Playback, fades and
 * following advance as the tests run frames with Step and Advance, so the expected values follow
 * from clip lengths and frame times. The last test starts a bare runtime to show what the same
 * calls do when no manager exists.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/sound/AudioManager.h"
#include "engine/sound/EventSounds.h"
#include "engine/sound/PersistentAudioSettings.h"
#include "engine/sound/PlaylistController.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

// One channel at 1000 samples a second, so 0.5 s becomes 500 samples and the lengths in these
// tests are exact. Zero seconds gives a clip without samples, which EdgeCases uses.
std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
  auto c = AudioClip::Create(name, static_cast<int>(seconds * 1000), 1, 1000);
  c->SetName(name);
  return c;
}

// A scene's audio manager with two sound groups and two playlists, and the playlist controller.
class AudioManagerTest : public testing::RuntimeFixture {
 protected:
  void SetUp() override { Build(); }
  void Build() {
    manager = GameObject::Create("Audio Manager")->AddComponent<AudioManager>();
    // The variations share a volume of 0.8 but have pitches 1 and 2, so the pitch of a source
    // tells which one was picked.
    SoundGroup buy;
    buy.name = "Buy";
    buy.volume = 0.5f;
    buy.pitch = 1.5f;
    buy.variations = {{Clip("buy1", 0.5f), 0.8f, 1}, {Clip("buy2", 0.5f), 0.8f, 2}};
    // A single variation at volume 1 and pitch 1, which makes the choice certain and the expected
    // volumes plain.
    SoundGroup siren;
    siren.name = "TruckSiren";
    siren.minDistance = 5;
    siren.maxDistance = 50;
    siren.variations = {{Clip("siren", 1), 1, 1}};
    manager->soundGroups = {buy, siren};
    // The last value is whether the list loops: InGame does, GIFT does not. An empty song name
    // makes the controller report the clip's name, "song1", while "gift" takes the place of
    // "giftTune".
    Playlist inGame{"InGame", {{"", Clip("song1", 1), 1}, {"", Clip("song2", 1), 0.5f}}, true};
    Playlist gift{"GIFT", {{"gift", Clip("giftTune", 2), 1}}, false};
    manager->musicPlaylists = {inGame, gift};
    controller = GameObject::Create("PlaylistController")->AddComponent<PlaylistController>();
    controller->crossfadeTime = 0.5f;
  }
  AudioManager* manager = nullptr;
  PlaylistController* controller = nullptr;
};

TEST_F(AudioManagerTest, PlaySoundUsesTheGroupsVolumePitchAndAVariation) {
  AudioSource* s = AudioManager::PlaySound("Buy", 0.5f);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isPlaying());
  // Variation 0.8 x group 0.5 x call 0.5 = 0.2.
  EXPECT_FLOAT_EQ(s->volume, 0.8f * 0.5f * 0.5f);
  // Which variation sounds is not fixed, so both products are accepted: 1 x 1.5 and 2 x 1.5.
  EXPECT_TRUE(s->pitch == 1.5f || s->pitch == 3.0f);  // variation pitch x group pitch
  EXPECT_EQ(s->spatialBlend, 0);
  EXPECT_TRUE(AudioManager::IsSoundPlaying("Buy"));
  // The 0.5 s clip lasts about 0.33 s at 1.5x and 0.17 s at 3x, so it is over whichever was
  // picked.
  Advance(0.5f);  // half a second at 1.5x or 3x speed: over
  EXPECT_FALSE(AudioManager::IsSoundPlaying("Buy"));
}

TEST_F(AudioManagerTest, EachVariationSoundsOnceAndAThirdPlayRestartsTheOldest) {
  AudioSource* first = AudioManager::PlaySound("Buy");
  // A frame between the two plays makes the first clearly the older one.
  Step();
  AudioSource* second = AudioManager::PlaySound("Buy");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  // Moves both sounds on, so that a restart shows as a time of 0 and an untouched sound as an
  // unchanged time.
  Step(2);
  const float secondTime = second->time();
  // Both variations are busy, so the call takes back the source that has played longest. The
  // returned pointer equals first, which means that a caller holding on to a source may find it
  // playing a newer sound.
  AudioSource* third = AudioManager::PlaySound("Buy");
  EXPECT_EQ(third, first);
  EXPECT_EQ(first->time(), 0);
  EXPECT_EQ(second->time(), secondTime);
}

TEST_F(AudioManagerTest, ThreeDSoundsAtAPointOrFollowingAnObject) {
  AudioSource* at = AudioManager::PlaySound3DAtPosition("TruckSiren", Vector3(10, 0, 5));
  ASSERT_NE(at, nullptr);
  EXPECT_EQ(at->spatialBlend, 1);
  EXPECT_EQ(at->minDistance, 5);
  EXPECT_EQ(at->maxDistance, 50);
  EXPECT_EQ(at->transform()->position(), Vector3(10, 0, 5));
  // Stopping the group frees its only variation for the second half of the test.
  AudioManager::StopAllOfSound("TruckSiren");
  EXPECT_FALSE(at->isPlaying());

  GameObject* plane = GameObject::Create("Plane");
  AudioSource* follow = AudioManager::PlaySound3DFollowTransform("TruckSiren", plane->transform());
  ASSERT_NE(follow, nullptr);
  // Moved after the sound started, so the source has to follow during the frame and not just copy
  // the position at the start.
  plane->transform()->SetPosition(Vector3(1, 2, 3));
  Step();
  EXPECT_EQ(follow->transform()->position(), Vector3(1, 2, 3));
  // The followed object goes while the sound plays. The source must notice this, keep its last
  // position and go on.
  DestroyImmediate(plane);
  Step();
  EXPECT_TRUE(follow->isPlaying());  // goes on where the object was last
  EXPECT_EQ(follow->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(AudioManagerTest, FadeOutLowersTheVolumeOverTheTimeThenStops) {
  AudioSource* s = AudioManager::PlaySound("TruckSiren");
  ASSERT_NE(s, nullptr);
  SetFrameTime(0.1f);
  AudioManager::FadeOutAllOfSound("TruckSiren", 0.4f);
  // Two frames of 0.1 s are half of the 0.4 s fade, so the volume falls from 1 to 0.5. Two more
  // complete it, and the sound is stopped rather than left playing at 0.
  Step(2);
  EXPECT_NEAR(s->volume, 0.5f, 1e-4);
  EXPECT_TRUE(s->isPlaying());
  Step(2);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioManagerTest, MasterVolumeAppliesToPlayingSoundsAndStopEverythingStopsMusicToo) {
  AudioSource* s = AudioManager::PlaySound("TruckSiren");
  // Set after the sound started, so the new volume has to reach sources already playing: 1 x 0.25.
  AudioManager::SetMasterVolume(0.25f);
  EXPECT_FLOAT_EQ(s->volume, 0.25f);
  ASSERT_TRUE(AudioManager::StartPlaylist("InGame"));
  AudioManager::StopEverything();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(controller->State(), PlaylistState::Stopped);
}

TEST_F(AudioManagerTest, PersistedVolumesHaveNoValueUntilStoredAndSurviveARestart) {
  EXPECT_FALSE(PersistentAudioSettings::HasMixerVolume());
  EXPECT_FALSE(PersistentAudioSettings::MusicVolume().has_value());
  // Zero is a real setting, silence, and must not be taken for "nothing stored". That is why
  // HasMixerVolume is checked apart from the value.
  PersistentAudioSettings::SetMixerVolume(0);
  PersistentAudioSettings::SetMusicVolume(0.5f);
  EXPECT_EQ(AudioManager::MasterVolume(), 0);  // applied at once
  EXPECT_EQ(AudioManager::PlaylistMasterVolume(), 0.5f);
  Step();
  // Ends the first run, so manager and controller must not be used again until Build has replaced
  // them.
  Restart();
  Build();  // the next run's scene brings a new manager, which takes the stored values
  ASSERT_TRUE(PersistentAudioSettings::HasMixerVolume());
  EXPECT_EQ(*PersistentAudioSettings::MixerVolume(), 0);
  EXPECT_EQ(AudioManager::MasterVolume(), 0);
  EXPECT_EQ(AudioManager::PlaylistMasterVolume(), 0.5f);
  AudioManager::StartPlaylist("InGame");
  Step();
  // The source playing the first song is a child of the controller, found by name.
  Transform* music = controller->transform()->Find("Music A");
  ASSERT_NE(music, nullptr);
  EXPECT_FLOAT_EQ(music->gameObject()->GetComponent<AudioSource>()->volume, 0.5f);  // song 1 x music 0.5
  PersistentAudioSettings::ClearMixerVolume();
  EXPECT_FALSE(PersistentAudioSettings::HasMixerVolume());
}

TEST_F(AudioManagerTest, PlaylistStatesThroughPauseCrossfadeAndTheEnd) {
  ASSERT_TRUE(AudioManager::StartPlaylist("InGame"));
  EXPECT_EQ(controller->State(), PlaylistState::Playing);
  EXPECT_EQ(controller->PlaylistName(), "InGame");
  EXPECT_EQ(controller->CurrentSongName(), "song1");
  AudioManager::PauseAllPlaylists();
  EXPECT_EQ(controller->State(), PlaylistState::Paused);
  AudioManager::UnpauseAllPlaylists();
  EXPECT_EQ(controller->State(), PlaylistState::Playing);

  // Just past the 1 s length of the first song.
  Advance(1.1f);  // the first song ended: the second follows, cross-fading in
  EXPECT_EQ(controller->CurrentSongName(), "song2");

  ASSERT_TRUE(controller->StartPlaylist("GIFT"));  // switching while music plays cross-fades
  EXPECT_EQ(controller->State(), PlaylistState::Crossfading);
  AudioManager::PauseAllPlaylists();
  // Twice the length of the 0.5 s cross-fade. Had the fade run on during the pause, the state
  // after it would be Playing.
  Advance(1);
  AudioManager::UnpauseAllPlaylists();
  EXPECT_EQ(controller->State(), PlaylistState::Crossfading);  // the pause kept the fade where it was
  // Longer than the whole fade, so it is done however much of it was left.
  Advance(0.6f);
  EXPECT_EQ(controller->State(), PlaylistState::Playing);
  EXPECT_EQ(controller->CurrentSongName(), "gift");
  // With the 0.6 s before, 2.1 s of the 2 s tune have passed. The playlist's name stays after the
  // stop.
  Advance(1.5f);  // GIFT does not loop: after its one song the controller stops
  EXPECT_EQ(controller->State(), PlaylistState::Stopped);
  EXPECT_EQ(controller->PlaylistName(), "GIFT");
}

TEST_F(AudioManagerTest, TriggerASongByNameAndTheStartPlaylist) {
  AudioManager::StartPlaylist("InGame");
  EXPECT_TRUE(controller->TriggerPlaylistClip("song2"));
  EXPECT_EQ(controller->CurrentSongName(), "song2");
  EXPECT_FALSE(controller->TriggerPlaylistClip("nope"));
  controller->StopPlaylist();

  auto* other = GameObject::Create("Radio")->AddComponent<PlaylistController>();
  // Set before the first frame of the new controller, which is when it starts the list by itself,
  // without a StartPlaylist call.
  other->startPlaylistName = "GIFT";
  Step();
  EXPECT_EQ(other->State(), PlaylistState::Playing);
  // Controllers are found by the name of their game object.
  EXPECT_EQ(PlaylistController::ControllerByName("Radio"), other);
}

TEST_F(AudioManagerTest, EventSoundsPlayOnThePanelMessages) {
  GameObject* panel = GameObject::Create("Panel");
  auto* sounds = panel->AddComponent<EventSounds>();
  sounds->showSoundGroup = "TruckSiren";
  // Sent before the show message, while nothing plays, so a siren here could only come from the
  // hide message.
  panel->SendMessage("MORVAUIHide", {}, SendMessageOptions::DontRequireReceiver);  // no hide sound set
  EXPECT_FALSE(AudioManager::IsSoundPlaying("TruckSiren"));
  panel->SendMessage("MORVAUIShow", {}, SendMessageOptions::DontRequireReceiver);
  EXPECT_TRUE(AudioManager::IsSoundPlaying("TruckSiren"));
}

// Nothing to play and bad numbers: no crash, null results, states stay sane.
TEST_F(AudioManagerTest, EdgeCases) {
  SoundGroup empty;
  empty.name = "Empty";
  SoundGroup noClip;
  noClip.name = "NoClip";
  noClip.variations = {{nullptr, 1, 1}};
  SoundGroup silent;
  silent.name = "Silent";
  silent.variations = {{Clip("zero", 0), 1, 1}};
  manager->soundGroups.push_back(empty);
  manager->soundGroups.push_back(noClip);
  manager->soundGroups.push_back(silent);
  // A playlist without songs is still known by name, so starting it returns true although the
  // controller ends up stopped.
  manager->musicPlaylists.push_back(Playlist{"Nothing", {}, true});
  // The calls are made while this array is filled, from top to bottom, and each leaves its state
  // to the next: the empty playlist stops the controller, and the two cases after it rely on that.
  // In the pairs joined by a comma the call runs first and the check after it gives the value.
  struct Case {
    const char* what;
    bool value;
  } cases[] = {
      {"unknown group", AudioManager::PlaySound("Nope") == nullptr},
      {"empty name", AudioManager::PlaySound("") == nullptr},
      {"group without variations", AudioManager::PlaySound("Empty") == nullptr},
      {"variation without a clip", AudioManager::PlaySound("NoClip") == nullptr},
      {"zero-length clip", AudioManager::PlaySound("Silent") == nullptr},
      {"follow nothing", AudioManager::PlaySound3DFollowTransform("TruckSiren", nullptr) != nullptr},
      {"NaN volume plays at 1", AudioManager::PlaySound("Buy", NAN) != nullptr},
      {"unknown playlist", !AudioManager::StartPlaylist("Nope")},
      {"empty playlist stops", AudioManager::StartPlaylist("Nothing") && controller->State() == PlaylistState::Stopped},
      {"next song of nothing", (controller->PlayNextSong(), controller->State() == PlaylistState::Stopped)},
      {"unpause when stopped", (AudioManager::UnpauseAllPlaylists(), controller->State() == PlaylistState::Stopped)},
      {"NaN master refused", (AudioManager::SetMasterVolume(NAN), AudioManager::MasterVolume() == 1)},
      {"NaN stored volume refused",
       (PersistentAudioSettings::SetMixerVolume(NAN), !PersistentAudioSettings::HasMixerVolume())},
      {"stored volume clamped",
       (PersistentAudioSettings::SetMusicVolume(3), *PersistentAudioSettings::MusicVolume() == 1)},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.value) << c.what;
  // The siren is still sounding from the "follow nothing" case, so there is something to fade.
  AudioManager::FadeOutAllOfSound("TruckSiren", 0);  // zero time: at once
  EXPECT_FALSE(AudioManager::IsSoundPlaying("TruckSiren"));
  AudioManager::PlaySound("TruckSiren");
  // A time that is no number is treated like zero: the sound stops at once and no fade is left
  // that never ends.
  AudioManager::FadeOutAllOfSound("TruckSiren", NAN);
  EXPECT_FALSE(AudioManager::IsSoundPlaying("TruckSiren"));
  // An unknown group is ignored, and the frame after it shows that no broken fade was left to run.
  AudioManager::FadeOutAllOfSound("Nope", 1);
  Step();
}

TEST(AudioManagerWithoutScene, StaticCallsDoNothing) {
  // Declared before the runtime, so it is destroyed after it and the folder outlives everything
  // that uses it.
  testing::TempDir dir;
  Runtime runtime(testing::TestOptions(dir.path()));
  EXPECT_EQ(AudioManager::PlaySound("Buy"), nullptr);
  EXPECT_FALSE(AudioManager::StartPlaylist("InGame"));
  AudioManager::PauseAllPlaylists();
  AudioManager::StopEverything();
  AudioManager::SetMasterVolume(0.5f);
  // Without a manager the 0.5 set above has nowhere to go, so the default of 1 is returned.
  EXPECT_EQ(AudioManager::MasterVolume(), 1);
  PersistentAudioSettings::SetMixerVolume(0.5f);  // stored even without a manager
  EXPECT_EQ(PersistentAudioSettings::MixerVolume(), 0.5f);
}

}  // namespace
}  // namespace engine
