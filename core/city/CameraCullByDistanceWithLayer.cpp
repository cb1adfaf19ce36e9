/*
 * Hands the per-layer distances to the camera on the same object when it starts. The two authoring
 * methods edit only cullDistance, so a change made after Start does not reach the camera by
 * itself. Without a camera, all three do nothing.
 */
#include "core/city/CameraCullByDistanceWithLayer.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"

void CameraCullByDistanceWithLayer::Reflect(engine::TypeInfo& t) {
  t.Field("layerName", &CameraCullByDistanceWithLayer::layerName);
  t.Field("cullDistance", &CameraCullByDistanceWithLayer::cullDistance);
  t.Method("DefaultData", &CameraCullByDistanceWithLayer::DefaultData);
  t.Method("FreashData", &CameraCullByDistanceWithLayer::FreashData);
}

void CameraCullByDistanceWithLayer::Start() {
  if (auto* camera = GetComponent<engine::Camera>()) {
    // Works on a copy, so the authored list keeps its length: 3 entries reach the camera as those
    // 3 plus 29 zeros, and entries past 32 are dropped.
    std::vector<float> distances = cullDistance;
    distances.resize(32, 0.0f);
    camera->layerCullDistances = distances;
  }
}

void CameraCullByDistanceWithLayer::DefaultData() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) return;
  cullDistance.assign(32, camera->farClipPlane);
}

void CameraCullByDistanceWithLayer::FreashData() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) return;
  cullDistance.resize(32, 0.0f);
  // With a far clip of 500, the entries 100, 0, -5 become 100, 500, 500, and padded zeros become
  // 500 too.
  for (float& d : cullDistance)
    if (d <= 0.0f) d = camera->farClipPlane;
}
