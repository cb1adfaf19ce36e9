#pragma once
// Fades, disables and hides from pointers a whole subtree: alpha multiplies down the tree, interactable and
// blocksRaycasts must hold at every group above an element (unless a group ignores its parents).
#include "engine/object/Component.h"

namespace engine {

class CanvasGroup : public Behaviour {
  ENGINE_TYPE(CanvasGroup, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined effect of every group on `object` and above it.
  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect Combined(const GameObject* object);
};

}  // namespace engine
