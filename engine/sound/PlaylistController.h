#pragma once
// Plays the audio manager's playlists, one song after the other on two audio sources of its own, cross-fading
// between songs over `crossfadeTime` seconds of real time. A controller with a start playlist starts it when the
// controller starts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"

namespace engine {

class AudioManager;
struct Playlist;

enum class PlaylistState { Stopped, Playing, Paused, Crossfading };
ENGINE_ENUM(PlaylistState, Stopped, Playing, Paused, Crossfading)

class PlaylistController : public Behaviour {
  ENGINE_TYPE(PlaylistController, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  std::string startPlaylistName;
  float playlistVolume = 1;
  float crossfadeTime = 1;

  // The enabled controllers of the loaded scenes, in creation order; one by its object's name.
  static std::vector<PlaylistController*> Instances();
  static PlaylistController* ControllerByName(std::string_view name);

  // Starts the named playlist of the audio manager from its first song; false (and a warning) for an unknown name.
  bool StartPlaylist(std::string_view name);
  // Switches to the song of that name in the current playlist; false when there is none.
  bool TriggerPlaylistClip(std::string_view songName);
  void PlayNextSong();
  void StopPlaylist();
  void PausePlaylist();
  void UnpausePlaylist();

  PlaylistState State() const { return state_; }
  const std::string& PlaylistName() const { return playlistName_; }
  std::string CurrentSongName() const;
  // Re-reads the master volume (after it changed).
  void RefreshVolume();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  // The scene's audio manager, looked up again only when the one found last is gone or off.
  AudioManager* Manager() const;
  const Playlist* Current() const;
  void PlaySong(size_t index);
  AudioSource* Active() const { return sources_[active_].Get(); }
  AudioSource* Other() const { return sources_[1 - active_].Get(); }
  void EnsureSources();

  Ref<AudioSource> sources_[2];
  mutable Ref<AudioManager> manager_;
  size_t active_ = 0;
  PlaylistState state_ = PlaylistState::Stopped;
  PlaylistState beforePause_ = PlaylistState::Playing;
  std::string playlistName_;
  size_t song_ = 0;
  float songVolume_ = 1, fadingVolume_ = 1;
  float progress_ = 1;  // of the cross-fade, 0..1
};

}  // namespace engine
