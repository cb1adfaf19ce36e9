/*
 * Turns a group name into a playing audio source and keeps its volume, fade and position current.
 * The static calls look up the manager with Instance; the three play calls then meet in Play,
 * which gets the group's voices from VoicesOf, picks one, resets its state and starts it. Update
 * carries on from there, frame by frame, for voices that are sounding. Definitions in soundGroups
 * and runtime voices in groups_ are separate lists joined by group name and variation index, so
 * reordering variations while they sound gives a voice another variation's volume. Playlist calls
 * are passed on to the controllers.
 */
#include "engine/sound/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/PersistentAudioSettings.h"
#include "engine/sound/PlaylistController.h"

namespace engine {

void AudioManager::Reflect(TypeInfo& t) {
  t.Field("soundGroups", &AudioManager::soundGroups);
  t.Field("musicPlaylists", &AudioManager::musicPlaylists);
}

// Searches the loaded objects on each call instead of caching, so a manager that is disabled or
// replaced is noticed at once.
AudioManager* AudioManager::Instance() {
  for (AudioManager* m : FindObjectsOfType<AudioManager>())
    if (m->isActiveAndEnabled()) return m;
  return nullptr;
}

// A setting that was not stored leaves the field at its default of 1. The fields are set directly,
// without writing the preferences back.
void AudioManager::Awake() {
  // The player's stored settings win over the scene's.
  if (auto v = PersistentAudioSettings::MixerVolume()) masterVolume_ = Mathf::Clamp01(*v);
  if (auto v = PersistentAudioSettings::MusicVolume()) playlistMasterVolume_ = Mathf::Clamp01(*v);
}

// With duplicate names the first group wins. The pointer goes into soundGroups, so it must not be
// kept across a change to that vector.
const SoundGroup* AudioManager::FindGroup(std::string_view name) const {
  for (const SoundGroup& g : soundGroups)
    if (g.name == name) return &g;
  return nullptr;
}

const Playlist* AudioManager::FindPlaylist(std::string_view name) const {
  for (const Playlist& p : musicPlaylists)
    if (p.name == name) return &p;
  return nullptr;
}

// Finds or makes the runtime voices of a group and hands its definition back through def; null
// means the group is unknown. The result points into groups_, and a later call that adds a group
// can move it, so use it before calling again.
AudioManager::GroupVoices* AudioManager::VoicesOf(std::string_view group, const SoundGroup*& def) {
  def = FindGroup(group);
  if (!def) return nullptr;
  auto it = std::find_if(groups_.begin(), groups_.end(), [&](const GroupVoices& g) { return g.name == group; });
  if (it == groups_.end()) {
    groups_.push_back(GroupVoices{std::string(group), {}});
    it = groups_.end() - 1;
  }
  // Variations may have been added since the last play; each gets a child object with its source.
  if (it->voices.size() < def->variations.size()) it->voices.resize(def->variations.size());
  // A voice that still has its source keeps its state. One whose source is missing gets a new
  // child and a fresh Voice, whose started of 0 ranks it as the oldest. Children are numbered from
  // 1.
  for (size_t i = 0; i < def->variations.size(); ++i) {
    Voice& v = it->voices[i];
    if (v.source) continue;
    GameObject* child = GameObject::Create(std::string(group) + " " + std::to_string(i + 1), gameObject()->scene());
    child->transform()->SetParent(transform(), false);
    auto* source = child->AddComponent<AudioSource>();
    source->playOnAwake = false;
    v = Voice{};
    v.source = source;
  }
  return &*it;
}

// Multiplies the factors and clamps the result: variation 0.8, group 0.5, factor 1, fade 0.5 and
// master 1 give 0.2. A factor above 1 can lift a quiet variation, but never past full volume. The
// range check matters because voices do not shrink when variations are removed.
void AudioManager::ApplyVolume(const SoundGroup& group, size_t variation, Voice& v) {
  AudioSource* s = v.source.Get();
  if (!s || variation >= group.variations.size()) return;
  s->volume =
      Mathf::Clamp01(group.variations[variation].volume * group.volume * v.volumeFactor * v.fade * masterVolume_);
}

// mode 0: 2D, 1: at a position, 2: following a transform
AudioSource* AudioManager::Play(std::string_view group, float volume, int mode, const Vector3& position,
                                Transform* follow) {
  const SoundGroup* def = nullptr;
  GroupVoices* gv = VoicesOf(group, def);
  if (!gv) {
    Log::Warning("AudioManager: no sound group \"" + std::string(group) + "\"", gameObject()->name());
    return nullptr;
  }
  // A random idle variation; when all sound, the one that started first starts over.
  std::vector<size_t> idle;
  // The first playable voice seeds oldest through the any flag, since index 0 may have no clip.
  // With started values 7, 5 and 6, oldest ends as 1.
  size_t oldest = 0;
  bool any = false;
  for (size_t i = 0; i < def->variations.size(); ++i) {
    Voice& v = gv->voices[i];
    if (!v.source || !def->variations[i].clip) continue;
    if (!v.source->isPlaying()) idle.push_back(i);
    if (!any || v.started < gv->voices[oldest].started) oldest = i;
    any = true;
  }
  // No variation has both a source and a clip, so nothing can be played.
  if (!any) return nullptr;
  size_t pick = oldest;
  if (!idle.empty()) {
    Runtime* r = Runtime::TryCurrent();
    // The upper bound must be exclusive, as idle.size() is one past the last index. Without a
    // current runtime the first idle variation is taken.
    pick = idle[r ? static_cast<size_t>(r->Random().Range(0, static_cast<int>(idle.size()))) : 0];
  }
  Voice& v = gv->voices[pick];
  AudioSource* s = v.source.Get();
  const SoundVariation& var = def->variations[pick];
  s->clip = var.clip;
  s->loop = def->loop;
  s->pitch = var.pitch * def->pitch;
  s->spatialBlend = mode == 0 ? 0.0f : 1.0f;
  s->minDistance = def->minDistance;
  s->maxDistance = def->maxDistance;
  // Negative factors become 0 and NaN or infinity becomes 1, so a bad number cannot spread into
  // the source's volume.
  v.volumeFactor = std::isfinite(volume) ? std::max(volume, 0.0f) : 1.0f;
  // The voice may have been stopped in the middle of a fade; without this reset the new sound
  // would start quiet and go on fading.
  v.fade = 1;
  v.fadeRate = 0;
  v.follows = mode == 2;
  v.follow = follow;
  // A counter orders the plays even when several happen in one frame; the smallest value marks the
  // voice to restart first.
  v.started = ++playCount_;
  // The child may still be where an earlier 3D play left it, so a 2D play brings it back to the
  // manager. Position and volume are set before Play so that the sound does not begin with old
  // values.
  if (mode == 0) s->transform()->SetLocalPosition(Vector3::Zero());
  if (mode == 1) s->transform()->SetPosition(position);
  if (mode == 2 && follow) s->transform()->SetPosition(follow->position());
  ApplyVolume(*def, pick, v);
  s->Play();
  // Null also covers a source that did not start.
  return s->isPlaying() ? s : nullptr;
}

// Uses unscaled time, so fades keep their length when game time is slowed or stopped.
void AudioManager::Update() {
  const float dt = Time::unscaledDeltaTime();
  for (GroupVoices& gv : groups_) {
    // Looked up each frame, so edits to a group's volume reach sounds already playing. If the
    // group is gone, fading and following still run but the volume is no longer written.
    const SoundGroup* def = FindGroup(gv.name);
    for (size_t i = 0; i < gv.voices.size(); ++i) {
      Voice& v = gv.voices[i];
      AudioSource* s = v.source.Get();
      if (!s || !s->isPlaying()) continue;
      if (v.fadeRate > 0) {
        v.fade -= v.fadeRate * dt;
        // The sound stops on the frame its fade runs out, and the fade is put back to 1 for the
        // next use.
        if (v.fade <= 0) {
          v.fade = 1;
          v.fadeRate = 0;
          s->Stop();
          continue;
        }
      }
      if (v.follows)
        if (Transform* t = v.follow.Get()) s->transform()->SetPosition(t->position());
      if (def) ApplyVolume(*def, i, v);
    }
  }
}

AudioSource* AudioManager::PlaySound(std::string_view group, float volume) {
  AudioManager* m = Instance();
  return m ? m->Play(group, volume, 0, Vector3::Zero(), nullptr) : nullptr;
}

AudioSource* AudioManager::PlaySound3DAtPosition(std::string_view group, const Vector3& position, float volume) {
  AudioManager* m = Instance();
  return m ? m->Play(group, volume, 1, position, nullptr) : nullptr;
}

AudioSource* AudioManager::PlaySound3DFollowTransform(std::string_view group, Transform* follow, float volume) {
  AudioManager* m = Instance();
  return m ? m->Play(group, volume, 2, Vector3::Zero(), follow) : nullptr;
}

bool AudioManager::IsSoundPlaying(std::string_view group) {
  AudioManager* m = Instance();
  if (!m) return false;
  for (const GroupVoices& gv : m->groups_)
    if (gv.name == group)
      for (const Voice& v : gv.voices)
        if (v.source && v.source->isPlaying()) return true;
  return false;
}

// Works on the voices made so far, so a group that has never played needs no special case. Fade
// values are left alone because Play resets them.
void AudioManager::StopAllOfSound(std::string_view group) {
  AudioManager* m = Instance();
  if (!m) return;
  for (GroupVoices& gv : m->groups_)
    if (gv.name == group)
      for (Voice& v : gv.voices)
        if (AudioSource* s = v.source.Get()) s->Stop();
}

void AudioManager::FadeOutAllOfSound(std::string_view group, float seconds) {
  AudioManager* m = Instance();
  if (!m) return;
  if (!(seconds > 0)) {  // zero, negative or NaN: at once
    StopAllOfSound(group);
    return;
  }
  // The rate starts from the current fade, so a repeated call still ends after the given time: a
  // voice at 0.5 asked to fade over 2 seconds loses 0.25 per second.
  for (GroupVoices& gv : m->groups_)
    if (gv.name == group)
      for (Voice& v : gv.voices)
        if (v.source && v.source->isPlaying()) v.fadeRate = v.fade / seconds;
}

void AudioManager::StopEverything() {
  if (AudioManager* m = Instance())
    for (GroupVoices& gv : m->groups_)
      for (Voice& v : gv.voices)
        if (AudioSource* s = v.source.Get()) s->Stop();
  // Outside the manager check, because controllers are found on their own and can be stopped
  // without a manager.
  StopAllPlaylists();
}

float AudioManager::MasterVolume() {
  AudioManager* m = Instance();
  return m ? m->masterVolume_ : 1.0f;
}

// NaN and infinity are ignored. Voices are updated here so the change is heard without waiting for
// the next Update; nothing is written to the preferences.
void AudioManager::SetMasterVolume(float volume) {
  AudioManager* m = Instance();
  if (!m || !std::isfinite(volume)) return;
  m->masterVolume_ = Mathf::Clamp01(volume);
  for (GroupVoices& gv : m->groups_)
    if (const SoundGroup* def = m->FindGroup(gv.name))
      for (size_t i = 0; i < gv.voices.size(); ++i) m->ApplyVolume(*def, i, gv.voices[i]);
}

float AudioManager::PlaylistMasterVolume() {
  AudioManager* m = Instance();
  return m ? m->playlistMasterVolume_ : 1.0f;
}

// The new value must be stored before the loop, since each controller reads it back from its
// manager in RefreshVolume.
void AudioManager::SetPlaylistMasterVolume(float volume) {
  AudioManager* m = Instance();
  if (!m || !std::isfinite(volume)) return;
  m->playlistMasterVolume_ = Mathf::Clamp01(volume);
  for (PlaylistController* c : PlaylistController::Instances()) c->RefreshVolume();
}

// The fallback covers only a missing controller. When the named one exists but does not find the
// playlist, no other controller is tried and the result is false.
bool AudioManager::StartPlaylist(std::string_view playlist) {
  PlaylistController* c = PlaylistController::ControllerByName("PlaylistController");
  if (!c) {
    auto all = PlaylistController::Instances();
    c = all.empty() ? nullptr : all.front();
  }
  return c && c->StartPlaylist(playlist);
}

// Controllers that are neither playing nor cross-fading ignore this, so a stopped one stays
// stopped after the matching unpause.
void AudioManager::PauseAllPlaylists() {
  for (PlaylistController* c : PlaylistController::Instances()) c->PausePlaylist();
}

void AudioManager::UnpauseAllPlaylists() {
  for (PlaylistController* c : PlaylistController::Instances()) c->UnpausePlaylist();
}

void AudioManager::StopAllPlaylists() {
  for (PlaylistController* c : PlaylistController::Instances()) c->StopPlaylist();
}

}  // namespace engine
