/*
 * Collects this object's children as variants and shows one chosen by index. AddTrashTypes fills
 * the list that SetTrashType picks from, and with an empty list SetTrashType does nothing.
 */
#include "tools/editor/TrashRandom.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Template.h"

void TrashRandom::Reflect(engine::TypeInfo& t) {
  t.Field("randomIndex", &TrashRandom::randomIndex).Field("trashTypes", &TrashRandom::trashTypes);
  t.Method("AddTrashTypes", &TrashRandom::AddTrashTypes).Method("SetTrashType", &TrashRandom::SetTrashType);
}

void TrashRandom::AddTrashTypes() {
  trashTypes.clear();
  for (engine::Transform* child : transform()->Children()) trashTypes.emplace_back(child->gameObject());
}

void TrashRandom::SetTrashType(int targetIndex) {
  // Also protects the remainder below from dividing by zero. Larger indices wrap around: 7 with 3
  // variants picks 1.
  if (trashTypes.empty()) return;
  engine::Transform* parent = transform()->parent();
  if (!parent) {
    engine::Log::Error("TrashRandom: the object has no parent", gameObject()->name());
    return;
  }
  // A negative index keeps its negative remainder and so matches no variant.
  randomIndex = targetIndex % static_cast<int>(trashTypes.size());
  if (randomIndex < 0) return;
  engine::GameObject* variant = trashTypes[static_cast<size_t>(randomIndex)].Get();
  if (!variant) return;
  // The name test is case-sensitive and matches anywhere in the parent's name. Here the variant
  // itself is switched on and its siblings keep their state.
  if (parent->gameObject()->name().find("Factory") != std::string::npos) {
    variant->SetActive(true);
    return;
  }
  engine::GameObject* copy =
      engine::Instantiate(variant, variant->transform()->position(), variant->transform()->rotation(), nullptr);
  // The variant may be inactive, so the copy is switched on explicitly while the variant stays as
  // it was.
  if (copy) copy->SetActive(true);
}
