/*
 * Merges the object's static children into batches on start, then keeps it across loads if
 * dontDestoy is set.
 */
#include "core/BatchScene.h"

#include "engine/object/GameObject.h"
#include "engine/render/StaticBatchingUtility.h"

ENGINE_REGISTER(BatchScene)

void BatchScene::Start() {
  engine::StaticBatchingUtility::Combine(gameObject());
  if (dontDestoy) engine::KeepAcrossLoads(gameObject());
}
