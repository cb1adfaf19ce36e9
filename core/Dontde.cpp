/*
 * Keeps its object across scene loads from Start on; sas separately clears out objects named
 * "Tree".
 */
#include "core/Dontde.h"

#include "engine/object/GameObject.h"

ENGINE_REGISTER(Dontde)

void Dontde::Start() { engine::KeepAcrossLoads(gameObject()); }

// Each pass must make Find stop returning that tree, hence the immediate destroy; the loop ends
// when Find gives null.
void Dontde::sas() {
  while (engine::GameObject* tree = engine::GameObject::Find("Tree")) engine::DestroyImmediate(tree);
}
