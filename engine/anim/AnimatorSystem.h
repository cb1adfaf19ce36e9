#pragma once
// Advances every enabled animator and legacy animation once per frame on scaled game time, after Update and the
// delayed calls, before LateUpdate (so LateUpdate sees this frame's states and IK goals).
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class Runtime;
class Animator;
class Animation;

class AnimatorSystem final : public RuntimeSystem {
 public:
  explicit AnimatorSystem(Runtime& runtime) : runtime_(runtime) {}
  void AfterUpdate() override;

  void Add(Animator* animator);
  void Remove(Animator* animator);
  void Add(Animation* animation);
  void Remove(Animation* animation);

 private:
  Runtime& runtime_;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animation>> animations_;
};

}  // namespace engine
