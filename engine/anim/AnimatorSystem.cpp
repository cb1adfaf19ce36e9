/*
 * Holds references to the registered animators and animations and moves the active ones forward by
 * the frame's delta time, animators first. Entries whose object is gone are passed over in the
 * loops and dropped from the lists at the end.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Runtime.h"

namespace engine {

template <class T>
static void AddOnce(std::vector<Ref<T>>& list, T* item) {
  Ref<T> ref(item);
  if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

template <class T>
static void RemoveOne(std::vector<Ref<T>>& list, T* item) {
  Ref<T> ref(item);
  // Entries whose object is gone leave along with the one asked for.
  std::erase_if(list, [&](const Ref<T>& r) { return r == ref || !r; });
}

void AnimatorSystem::Add(Animator* a) { AddOnce(animators_, a); }
void AnimatorSystem::Remove(Animator* a) { RemoveOne(animators_, a); }
void AnimatorSystem::Add(Animation* a) { AddOnce(animations_, a); }
void AnimatorSystem::Remove(Animation* a) { RemoveOne(animations_, a); }

void AnimatorSystem::AfterUpdate() {
  const float dt = runtime_.Clock().deltaTime;
  // Copies: an IK handler may enable, disable or destroy animators.
  std::vector<Ref<Animator>> animators = animators_;
  for (const Ref<Animator>& r : animators)
    if (Animator* a = r.Get(); a && a->isActiveAndEnabled()) a->Advance(dt);
  // Copied after the animators have run, so what their handlers change in the animation list
  // already counts this frame.
  std::vector<Ref<Animation>> animations = animations_;
  for (const Ref<Animation>& r : animations)
    if (Animation* a = r.Get(); a && a->isActiveAndEnabled()) a->Advance(dt);
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
  std::erase_if(animations_, [](const Ref<Animation>& r) { return !r; });
}

}  // namespace engine
