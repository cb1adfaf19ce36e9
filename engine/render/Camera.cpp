/*
 * Converts points between world, viewport and screen space, and finds and draws cameras. The
 * matrices and pixelRect are worked out from the transform and the public fields at each call, so
 * a changed field counts at once. A world point goes through worldToCameraMatrix and
 * projectionMatrix to the viewport, then through pixelRect to the screen; the way back rebuilds
 * the point from the transform's axes without inverting the projection. Camera lookups read the
 * renderer's live list, and drawing is handed to RenderSystem.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/Cubemap.h"
#include "engine/render/RenderLists.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Screen.h"

namespace engine {

void Camera::Reflect(TypeInfo& t) {
  t.Field("fieldOfView", &Camera::fieldOfView);
  t.Field("nearClipPlane", &Camera::nearClipPlane);
  t.Field("farClipPlane", &Camera::farClipPlane);
  t.Field("orthographic", &Camera::orthographic);
  t.Field("orthographicSize", &Camera::orthographicSize);
  t.Field("depth", &Camera::depth);
  t.Field("cullingMask", &Camera::cullingMask);
  t.Field("layerCullDistances", &Camera::layerCullDistances);
  t.Field("clearFlags", &Camera::clearFlags);
  t.Field("backgroundColor", &Camera::backgroundColor);
  t.Field("rect", &Camera::rect);
  t.Field("targetTexture", &Camera::targetTexture);
  t.Method("Render", &Camera::Render);
}

Camera* Camera::main() {
  LiveList* cameras = render::Live(render::CameraKind());
  if (!cameras) return nullptr;
  Camera* found = nullptr;
  cameras->ForEach<Camera>([&](Camera* c) {
    // The callback has no way to end the walk, so the !found test is what keeps the first match.
    if (!found && c->CompareTag("MainCamera")) found = c;
  });
  return found;
}

std::vector<Camera*> Camera::allCameras() {
  LiveList* cameras = render::Live(render::CameraKind());
  if (!cameras) return {};
  std::vector<Camera*> out = cameras->Members<Camera>();
  // The stable sort leaves cameras of equal depth in the live list's order, so their drawing order
  // does not flicker.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

int Camera::TargetWidth() const { return targetTexture ? targetTexture->PixelWidth() : Screen::width(); }
int Camera::TargetHeight() const { return targetTexture ? targetTexture->PixelHeight() : Screen::height(); }

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(TargetWidth()), h = static_cast<float>(TargetHeight());
  // The edges are clamped, not the size: x -0.5 with width 1 on an 800 pixel target becomes
  // 0..400. The max below turns a negative size into an empty rect.
  const float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  const float x1 = Mathf::Clamp01(rect.xMax()), y1 = Mathf::Clamp01(rect.yMax());
  return Rect::MinMaxRect(x0 * w, y0 * h, std::max(x0, x1) * w, std::max(y0, y1) * h);
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  // The object's own scale is left out, so a scaled parent does not distort the view. The z flip
  // applies to the point first, which puts view -z along the transform's forward.
  return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::One()) *
         Matrix4x4::Scale({1, 1, -1});
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().Inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
  // Keeps near above zero and pushes far past it, since the projection divides by their
  // difference.
  const float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
  if (orthographic) {
    const float h = orthographicSize, w = h * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, n, f);
  }
  return Matrix4x4::Perspective(std::clamp(fieldOfView, 0.01f, 179.0f), aspect(), n, f);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector4 clip = projectionMatrix() * (worldToCameraMatrix() * Vector4(world.x, world.y, world.z, 1.0f));
  // z is the distance along forward, not clip depth; it is negative behind the camera.
  const float distance = Vector3::Dot(world - transform()->position(), transform()->forward());
  const float w = std::fabs(clip.w) > 1e-8f ? clip.w : 1e-8f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, distance};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  const Rect r = pixelRect();
  // An empty view gives 0 instead of dividing by its size.
  return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  const float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
  float x, y;
  if (orthographic) {
    x = nx * orthographicSize * aspect();
    y = ny * orthographicSize;
  } else {
    // Half the view's height at distance 1; the clamp has to match projectionMatrix or round trips
    // drift. At 60 degrees t is about 0.577, so the top edge at distance 10 lies 5.77 units up.
    const float t = std::tan(std::clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * Mathf::Deg2Rad);
    x = nx * t * aspect() * v.z;
    y = ny * t * v.z;
  }
  const Transform* tr = transform();
  return tr->position() + tr->right() * x + tr->up() * y + tr->forward() * v.z;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Vector3 Camera::ScreenPointDirection(const Vector3& s) const {
  if (orthographic) return transform()->forward();
  // Points at any positive distance share this direction; at 0 the difference would have no length
  // to normalise.
  const Vector3 far = ScreenToWorldPoint({s.x, s.y, 1.0f});
  return (far - transform()->position()).Normalized();
}

void Camera::OnEnable() { RenderSystem::Get(); }

bool Camera::Render() { return RenderSystem::Get().RenderCameraNow(*this); }

bool Camera::RenderToCubemap(const std::shared_ptr<Cubemap>& cubemap) {
  if (!cubemap) return false;
  return RenderSystem::Get().RenderCameraToCubemap(*this, *cubemap);
}

}  // namespace engine
