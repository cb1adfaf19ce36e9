#pragma once
// Plays or cross-fades an animator's states by name from bound controls.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class AnimatorStatePreview : public engine::Behaviour {
  ENGINE_TYPE(AnimatorStatePreview, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<std::string> stateList;
  engine::Ref<engine::Animator> targetAnimator;
  float crossfadeTime = 0.5f;

  void PlayState(const std::string& stateName);
  void CrossState(const std::string& stateName, float transitionDuration);
  // For a bound control, which passes only the state: the authored cross-fade time.
  void CrossFadeByDefault(const std::string& stateName) { CrossState(stateName, crossfadeTime); }
  // The text after the last "/", else after the last backslash, else all of it.
  static std::string GetFileName(const std::string& source);
  // Asset search belongs to an editor: in the game there is nothing to find.
  template <class T>
  static std::vector<T*> GetSelectedTypeObject() {
    return {};
  }
};
