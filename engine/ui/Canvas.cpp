/*
 * Finds the root of a canvas tree and lays a screen-space root over the screen. Enabling registers
 * the canvas with the current CanvasUpdate, if there is one, and places it at once; disabling
 * unregisters it. Placement turns screen size and scale factor into a size, a position and a world
 * scale.
 */
#include "engine/ui/Canvas.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Reflect(TypeInfo& t) {
  t.Field("renderMode", &Canvas::renderMode);
  t.Field("sortingOrder", &Canvas::sortingOrder);
  t.Field("overrideSorting", &Canvas::overrideSorting);
  t.Field("worldCamera", &Canvas::worldCamera);
  t.Field("planeDistance", &Canvas::planeDistance);
  t.Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
}

void Canvas::SetScaleFactor(float value) {
  // A zero or negative scale would collapse the canvas and divide by zero in its size.
  if (!(value > 0.0f)) return;
  scaleFactor_ = value;
}

bool Canvas::isRootCanvas() const {
  Transform* t = transform();
  // Starts at the parent and skips disabled canvases, so a nested canvas counts as root while
  // every canvas above it is disabled.
  for (Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
    if (Canvas* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* found = const_cast<Canvas*>(this);
  // Does not stop at the first hit, so the topmost enabled canvas wins.
  for (Transform* p = transform()->parent(); p; p = p->parent())
    if (Canvas* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) found = c;
  return found;
}

const CameraProjection* Canvas::EventCamera() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  // Null too when no camera is set or the component does not implement the interface.
  return dynamic_cast<const CameraProjection*>(root->worldCamera.Get());
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::Awake() {
  if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  if (CanvasUpdate* u = CanvasUpdate::current()) u->Register(this);
  UpdatePlacement();
}

void Canvas::OnDisable() {
  if (CanvasUpdate* u = CanvasUpdate::current()) u->Unregister(this);
}

namespace {

// Moves only what changed, so a still canvas does not look moved to caches that watch transform versions.
void Place(RectTransform* rt, const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  if (!(rt->position() == position) || !(rt->rotation() == rotation)) rt->SetPositionAndRotation(position, rotation);
  if (!(rt->localScale() == scale)) rt->SetLocalScale(scale);
}

}  // namespace

void Canvas::UpdatePlacement() {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  float w = static_cast<float>(Screen::width());
  float h = static_cast<float>(Screen::height());
  float s = scaleFactor_;
  rt->SetAnchorMin(Vector2::Zero());
  rt->SetAnchorMax(Vector2::Zero());
  rt->SetPivot({0.5f, 0.5f});
  // The size is in canvas units of s pixels each: a 1920 by 1080 screen with s = 2 gives 960 by
  // 540.
  rt->SetSizeDelta({w / s, h / s});
  const auto* cam = dynamic_cast<const CameraProjection*>(worldCamera.Get());
  auto* camComponent = worldCamera.Get();
  if (renderMode == RenderMode::ScreenSpaceCamera && cam && camComponent && camComponent->transform()) {
    // In front of the camera at the plane distance, sized so the canvas covers the view exactly.
    Vector3 centre = cam->ScreenToWorldPoint({w * 0.5f, h * 0.5f, planeDistance});
    Vector3 step = cam->ScreenToWorldPoint({w * 0.5f + 1.0f, h * 0.5f, planeDistance});
    // One pixel's width in world units at that distance, times the pixels per canvas unit. With s
    // = 2 and 0.1 world units per pixel the scale is 0.2, so 960 units span 192, the width of 1920
    // pixels.
    float perPixel = (step - centre).Magnitude() * s;
    Place(rt, centre, camComponent->transform()->rotation(), {perPixel, perPixel, perPixel});
  } else {
    // Also the fallback when camera mode has no usable camera.
    Place(rt, {w * 0.5f, h * 0.5f, 0.0f}, Quaternion::Identity(), {s, s, 1.0f});
  }
}

void Canvas::ForceUpdateCanvases() {
  if (CanvasUpdate* u = CanvasUpdate::current()) u->UpdateAll();
}

}  // namespace engine
