/*
 * Batches first, then keeps the object across loads only if dontDestoy is set; it is off by
 * default.
 */
#include "core/city/BatchScene.h"

#include "engine/object/GameObject.h"
#include "engine/render/StaticBatchingUtility.h"

void BatchScene::Start() {
  engine::StaticBatchingUtility::Combine(gameObject());
  if (dontDestoy) engine::KeepAcrossLoads(gameObject());
}
