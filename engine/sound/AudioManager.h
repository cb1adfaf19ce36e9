#pragma once
// The scene's audio manager: named sound groups with variations, the playlists its playlist controllers play, and
// the master volumes of both. One per scene; the static operations act on the first enabled one of the loaded
// scenes and do nothing (returning null or false) when there is none.
//
// Each variation plays through an audio source on a child object of the manager (made on first use), so a group
// sounds as many times at once as it has variations; a play when all of them sound restarts the one that started
// first. Volumes: variation x group x the play's volume factor x master (x fade), updated every frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/sound/Playlist.h"
#include "engine/sound/SoundGroup.h"

namespace engine {

class AudioSource;
class Transform;

class AudioManager : public Behaviour {
  ENGINE_TYPE(AudioManager, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  std::vector<SoundGroup> soundGroups;
  std::vector<Playlist> musicPlaylists;

  static AudioManager* Instance();

  // Plays the group once, 2D, at volume factor `volume` with the group's pitch; the source of the variation that
  // plays, or null (unknown group, no variations, no manager).
  static AudioSource* PlaySound(std::string_view group, float volume = 1);
  // 3D at a world position, or following an object until the sound ends (staying where the object was last when
  // it is destroyed).
  static AudioSource* PlaySound3DAtPosition(std::string_view group, const Vector3& position, float volume = 1);
  static AudioSource* PlaySound3DFollowTransform(std::string_view group, Transform* follow, float volume = 1);
  static bool IsSoundPlaying(std::string_view group);
  static void StopAllOfSound(std::string_view group);
  // Every playing sound of the group fades to silence over `seconds` of real time, then stops.
  static void FadeOutAllOfSound(std::string_view group, float seconds);
  // Every sound group and every playlist stops.
  static void StopEverything();

  // Master volumes (0..1) of the sound groups and of the playlists.
  static float MasterVolume();
  static void SetMasterVolume(float volume);
  static float PlaylistMasterVolume();
  static void SetPlaylistMasterVolume(float volume);

  // Playlists: started on the controller named "PlaylistController" (or the first one); pause, unpause and stop
  // act on every controller.
  static bool StartPlaylist(std::string_view playlist);
  static void PauseAllPlaylists();
  static void UnpauseAllPlaylists();
  static void StopAllPlaylists();

  const SoundGroup* FindGroup(std::string_view name) const;
  const Playlist* FindPlaylist(std::string_view name) const;
  float masterVolume() const { return masterVolume_; }
  float playlistMasterVolume() const { return playlistMasterVolume_; }

  void Awake() override;
  void Update() override;

 private:
  struct Voice {
    Ref<AudioSource> source;
    float volumeFactor = 1;
    float fade = 1;
    float fadeRate = 0;  // per second; 0: not fading
    bool follows = false;
    Ref<Transform> follow;
    uint64_t started = 0;
  };
  struct GroupVoices {
    std::string name;
    std::vector<Voice> voices;  // one per variation
  };

  AudioSource* Play(std::string_view group, float volume, int mode, const Vector3& position, Transform* follow);
  GroupVoices* VoicesOf(std::string_view group, const SoundGroup*& def);
  void ApplyVolume(const SoundGroup& group, size_t variation, Voice& v);

  float masterVolume_ = 1;
  float playlistMasterVolume_ = 1;
  std::vector<GroupVoices> groups_;
  uint64_t playCount_ = 0;
};

}  // namespace engine
