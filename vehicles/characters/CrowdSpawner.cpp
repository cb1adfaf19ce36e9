/*
 * Replaces the current crowd with a new one on each SpawnCrowd call. It removes the figures
 * remembered in spawnedObjects, checks the chosen template and the child spots, then scatters
 * copies around randomly picked spots. The clip lookups are independent of spawning and read only
 * the animation reference.
 */
#include "vehicles/characters/CrowdSpawner.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Random.h"

void CrowdSpawner::Reflect(engine::TypeInfo& t) {
  t.Field("options", &CrowdSpawner::options);
  t.Field("optionsDesc", &CrowdSpawner::optionsDesc);
  t.Field("sizeOfCrowd", &CrowdSpawner::sizeOfCrowd);
  t.Field("selectedOption", &CrowdSpawner::selectedOption);
  t.Field("animation", &CrowdSpawner::animation);
  t.Method("SpawnCrowd", &CrowdSpawner::SpawnCrowd);
}

void CrowdSpawner::SpawnCrowd() {
  // The old crowd goes before any check, so a call that fails below, or one with a size of zero,
  // leaves no crowd.
  for (auto& o : spawnedObjects)
    if (o) engine::Destroy(o.Get());
  spawnedObjects.clear();
  if (sizeOfCrowd <= 0) return;
  if (selectedOption < 0 || selectedOption >= static_cast<int>(options.size()) ||
      !options[static_cast<size_t>(selectedOption)]) {
    engine::Log::Error("CrowdSpawner " + gameObject()->name() + " has no template at option " +
                           std::to_string(selectedOption) + "; no crowd made",
                       gameObject()->name());
    return;
  }
  engine::Transform* self = transform();
  if (self->childCount() == 0) {
    engine::Log::Error("CrowdSpawner " + gameObject()->name() + " has no child to place figures at; no crowd made",
                       gameObject()->name());
    return;
  }
  const auto& original = options[static_cast<size_t>(selectedOption)];
  // The children are the spots; taken first, since the figures join them as children.
  std::vector<engine::Ref<engine::Transform>> spots;
  for (int i = 0; i < self->childCount(); ++i) spots.emplace_back(self->GetChild(i));
  for (int i = 0; i < sizeOfCrowd; ++i) {
    // The upper bound is exclusive for integers, so each spot can be drawn, and drawn repeatedly.
    engine::Transform* spot =
        spots[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spots.size())))].Get();
    if (!spot) continue;
    // Random values from 0 to 1 give a shift of 0 to 10, doubled below to 0 to 20 along world x
    // and z; values of 0.5 and 0.25 move the figure by 10 and 5.
    const engine::Vector3 shift{10 * engine::Random::value(), 0, 10 * engine::Random::value()};
    engine::GameObject* figure = engine::Instantiate(original, spot->position() + shift * 2, spot->rotation());
    if (!figure) continue;
    // Replaces the rotation taken from the spot.
    figure->transform()->LookAt(self->position(), engine::Vector3::Up());
    figure->transform()->SetParent(self);
    spawnedObjects.emplace_back(figure);
  }
}

std::shared_ptr<engine::AnimationClip> CrowdSpawner::GetClipByIndex(int index) const {
  // A missing animation or an index outside the clip list gives null, which ClipIndexToName turns
  // into an empty name.
  const engine::Animation* a = animation.Get();
  if (!a || index < 0 || index >= a->GetClipCount()) return nullptr;
  return a->GetClipAt(index);
}

std::string CrowdSpawner::ClipIndexToName(int index) const {
  auto clip = GetClipByIndex(index);
  return clip ? clip->name() : std::string();
}
