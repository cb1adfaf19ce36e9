/*
 * Turns a layer name into an index at the time of the call and writes it to the object and, if
 * asked, its descendants. AuthoringSetUp goes the other way and stores the name of the layer the
 * object is on now.
 */
#include "tools/utilities/SetGameObjectLayer.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "engine/physics/PhysicsLayers.h"

void SetGameObjectLayer::Reflect(engine::TypeInfo& t) {
  t.Field("targetlayerName", &SetGameObjectLayer::targetlayerName);
  t.Field("includeChildren", &SetGameObjectLayer::includeChildren);
  t.Field("initInAwake", &SetGameObjectLayer::initInAwake);
  t.Method("SetToTargetLayer", &SetGameObjectLayer::SetToTargetLayer);
  t.Method("AuthoringSetUp", &SetGameObjectLayer::AuthoringSetUp);
}

void SetGameObjectLayer::AuthoringSetUp() { targetlayerName = engine::PhysicsLayers::LayerToName(gameObject()->layer()); }

namespace {
// Depth first, parent before children; a child's active state is not looked at.
void SetLayer(engine::GameObject* go, int layer, bool children) {
  go->SetLayer(layer);
  if (children)
    for (engine::Transform* child : go->transform()->Children()) SetLayer(child->gameObject(), layer, true);
}
}  // namespace

void SetGameObjectLayer::SetToTargetLayer() {
  const int layer = engine::PhysicsLayers::NameToLayer(targetlayerName);
  // Layer indices run from 0 to 31. Returning before the first write keeps the hierarchy from
  // being left half changed.
  if (layer < 0 || layer > 31) {
    engine::Log::Error("SetGameObjectLayer: no layer named \"" + targetlayerName + "\"", gameObject()->name());
    return;
  }
  SetLayer(gameObject(), layer, includeChildren);
}
