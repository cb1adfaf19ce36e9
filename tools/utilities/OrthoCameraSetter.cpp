/*
 * Sets the camera and its position once, on start; the target size also goes into a static that
 * all instances share, so the last one started wins.
 */
#include "tools/utilities/OrthoCameraSetter.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"

void OrthoCameraSetter::Reflect(engine::TypeInfo& t) {
  t.Field("targetWidth", &OrthoCameraSetter::targetWidth);
  t.Field("targetHeight", &OrthoCameraSetter::targetHeight);
}

void OrthoCameraSetter::Start() {
  screenSize = {static_cast<float>(targetWidth), static_cast<float>(targetHeight)};
  camera = GetComponent<engine::Camera>();
  if (auto* c = camera.Get()) {
    c->orthographic = true;
    c->farClipPlane = 10000;
    // This is half the visible height: 768 gives 384.
    c->orthographicSize = targetHeight / 2.0f;
  }
  transform()->SetPosition({targetWidth / 2.0f, targetHeight / 2.0f, -1500});
}
