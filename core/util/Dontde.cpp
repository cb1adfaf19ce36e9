/*
 * Start exempts its object from scene unloading; sas() repeats a search by name until nothing
 * matches.
 */
#include "core/util/Dontde.h"

#include "engine/object/GameObject.h"

void Dontde::Start() { engine::KeepAcrossLoads(gameObject()); }

// The removal has to be immediate: with a deferred one Find could return the same object for ever.
void Dontde::sas() {
  while (engine::GameObject* tree = engine::GameObject::Find("Tree")) engine::DestroyImmediate(tree);
}
