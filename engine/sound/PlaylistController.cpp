/*
 * Runs a state machine over two audio sources, one active and the other stopped or fading out.
 * StartPlaylist, TriggerPlaylistClip and PlayNextSong lead to PlaySong, which chooses the source
 * and the state; Update then advances the cross-fade and asks for the next song once the active
 * source falls silent. Because silence is the only sign of a song's end, code that stops or pauses
 * the sources must also leave the Playing and Crossfading states. The playlist is kept by name and
 * looked up at each use, so no pointer into the manager's list is held.
 */
#include "engine/sound/PlaylistController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/sound/AudioManager.h"

namespace engine {

void PlaylistController::Reflect(TypeInfo& t) {
  t.Field("startPlaylistName", &PlaylistController::startPlaylistName);
  t.Field("playlistVolume", &PlaylistController::playlistVolume);
  t.Field("crossfadeTime", &PlaylistController::crossfadeTime);
  t.Method("PlayNextSong", &PlaylistController::PlayNextSong);
  t.Method("StopPlaylist", &PlaylistController::StopPlaylist);
  t.Method("PausePlaylist", &PlaylistController::PausePlaylist);
  t.Method("UnpausePlaylist", &PlaylistController::UnpausePlaylist);
}

std::vector<PlaylistController*> PlaylistController::Instances() {
  std::vector<PlaylistController*> out;
  for (PlaylistController* c : FindObjectsOfType<PlaylistController>())
    if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

PlaylistController* PlaylistController::ControllerByName(std::string_view name) {
  for (PlaylistController* c : Instances())
    if (c->gameObject()->name() == name) return c;
  return nullptr;
}

// Fills only empty slots, so it can be repeated. PlaySong calls it too, which covers a start
// before Awake and a source that has since been destroyed.
void PlaylistController::EnsureSources() {
  for (int i = 0; i < 2; ++i) {
    if (sources_[i]) continue;
    GameObject* child = GameObject::Create(i == 0 ? "Music A" : "Music B", gameObject()->scene());
    child->transform()->SetParent(transform(), false);
    auto* s = child->AddComponent<AudioSource>();
    s->playOnAwake = false;
    sources_[i] = s;
  }
}

void PlaylistController::Awake() { EnsureSources(); }

void PlaylistController::Start() {
  // A playlist already started by other code before Start is not replaced.
  if (!startPlaylistName.empty() && state_ == PlaylistState::Stopped) StartPlaylist(startPlaylistName);
}

// The state changes as well as the sources, so a disabled controller reports Stopped and does not
// resume from a pause.
void PlaylistController::OnDisable() {
  state_ = PlaylistState::Stopped;
  for (auto& s : sources_)
    if (s) s->Stop();
}

AudioManager* PlaylistController::Manager() const {
  AudioManager* m = manager_.Get();
  // The cache is mutable so that const lookups can refresh it.
  if (!m || !m->isActiveAndEnabled()) manager_ = m = AudioManager::Instance();
  return m;
}

const Playlist* PlaylistController::Current() const {
  AudioManager* m = Manager();
  return m ? m->FindPlaylist(playlistName_) : nullptr;
}

// True means the playlist was found, not that a song sounds: with an empty playlist PlaySong(0)
// stops the controller and the result is still true.
bool PlaylistController::StartPlaylist(std::string_view name) {
  AudioManager* m = Manager();
  if (!m || !m->FindPlaylist(name)) {
    Log::Warning("PlaylistController: no playlist \"" + std::string(name) + "\"", gameObject()->name());
    return false;
  }
  playlistName_ = std::string(name);
  PlaySong(0);
  return true;
}

bool PlaylistController::TriggerPlaylistClip(std::string_view songName) {
  const Playlist* p = Current();
  if (!p) return false;
  // When two songs share a display name, the earlier one is played.
  for (size_t i = 0; i < p->songs.size(); ++i)
    if (p->songs[i].DisplayName() == songName) {
      PlaySong(i);
      return true;
    }
  Log::Warning("PlaylistController: no song \"" + std::string(songName) + "\" in playlist \"" + playlistName_ + "\"",
               gameObject()->name());
  return false;
}

void PlaylistController::PlayNextSong() {
  const Playlist* p = Current();
  if (!p || p->songs.empty()) {
    StopPlaylist();
    return;
  }
  // With three songs and song_ at 2, 3 < 3 fails, so the list loops to 0 or stops. An index left
  // too high by a shortened list ends the same way.
  if (song_ + 1 < p->songs.size())
    PlaySong(song_ + 1);
  else if (p->loop)
    PlaySong(0);
  else
    StopPlaylist();
}

void PlaylistController::PlaySong(size_t index) {
  EnsureSources();
  const Playlist* p = Current();
  if (!p || index >= p->songs.size() || !isActiveAndEnabled()) {
    StopPlaylist();
    return;
  }
  const PlaylistSong& song = p->songs[index];
  song_ = index;
  // A cross-fade needs a song that is sounding now; from stopped, paused or ended the new song
  // starts directly at full progress.
  const bool audible =
      (state_ == PlaylistState::Playing || state_ == PlaylistState::Crossfading) && Active() && Active()->isPlaying();
  if (audible && crossfadeTime > 0) {
    // If a cross-fade is already running, the older song is cut off here to free its source for
    // the new one.
    Other()->Stop();
    active_ = 1 - active_;
    // Must be saved before songVolume_ is overwritten below, or the outgoing song would fade from
    // the new song's volume.
    fadingVolume_ = songVolume_;
    progress_ = 0;
    state_ = PlaylistState::Crossfading;
  } else {
    Other()->Stop();
    Active()->Stop();
    progress_ = 1;
    state_ = PlaylistState::Playing;
  }
  songVolume_ = song.volume;
  Active()->clip = song.clip;
  Active()->loop = false;
  // Set before Play, so a cross-faded song starts at volume 0 instead of with a burst at the
  // source's old volume.
  RefreshVolume();
  Active()->Play();
  // Left in Playing, a silent source would make Update move to another song each frame. During a
  // cross-fade the state stays, and Update goes on to the next song.
  if (!Active()->isPlaying() && state_ == PlaylistState::Playing) state_ = PlaylistState::Stopped;  // nothing to hear
}

void PlaylistController::StopPlaylist() {
  state_ = PlaylistState::Stopped;
  progress_ = 1;
  for (auto& s : sources_)
    if (s) s->Stop();
}

void PlaylistController::PausePlaylist() {
  if (state_ != PlaylistState::Playing && state_ != PlaylistState::Crossfading) return;
  // Remembered so that a cross-fade paused halfway continues from the same progress_, which Update
  // leaves alone while paused.
  beforePause_ = state_;
  state_ = PlaylistState::Paused;
  for (auto& s : sources_)
    if (s) s->Pause();
}

void PlaylistController::UnpausePlaylist() {
  if (state_ != PlaylistState::Paused) return;
  state_ = beforePause_;
  for (auto& s : sources_)
    if (s) s->UnPause();
}

std::string PlaylistController::CurrentSongName() const {
  const Playlist* p = Current();
  // A paused song still has its name reported.
  if (!p || state_ == PlaylistState::Stopped || song_ >= p->songs.size()) return {};
  return p->songs[song_].DisplayName();
}

// The two volumes move in opposite directions: at progress 0.25 with master 0.5, a new song of
// volume 0.8 gets 0.1 and an old one of volume 1 gets 0.375. A playlistVolume that is not finite
// counts as 0.
void PlaylistController::RefreshVolume() {
  AudioManager* m = Manager();
  const float master = (m ? m->playlistMasterVolume() : 1.0f) * (std::isfinite(playlistVolume) ? playlistVolume : 0.0f);
  if (AudioSource* a = Active()) a->volume = Mathf::Clamp01(songVolume_ * master * progress_);
  if (AudioSource* o = Other()) o->volume = Mathf::Clamp01(fadingVolume_ * master * (1 - progress_));
}

void PlaylistController::Update() {
  if (state_ == PlaylistState::Crossfading) {
    // A 0.02 second frame in a 2 second fade adds 0.01. If crossfadeTime is set to 0 or less
    // during a fade, the fade ends on this frame and the division is avoided.
    progress_ = crossfadeTime > 0 ? progress_ + Time::unscaledDeltaTime() / crossfadeTime : 1.0f;
    if (progress_ >= 1) {
      progress_ = 1;
      if (AudioSource* o = Other()) o->Stop();
      state_ = PlaylistState::Playing;
    }
  }
  // Done each frame, so changes to playlistVolume are heard while a song plays.
  RefreshVolume();
  // A song that ended makes way for the next.
  if ((state_ == PlaylistState::Playing || state_ == PlaylistState::Crossfading) && Active() && !Active()->isPlaying())
    PlayNextSong();
}

}  // namespace engine
