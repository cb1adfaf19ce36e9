/*
 * Builds the matrix that takes world points into the projector's clip space, from its transform
 * and lens fields. Out-of-range lens values are clamped on the way, and the stored fields stay as
 * set.
 */
#include "engine/render/Projector.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"

namespace engine {

void Projector::Reflect(TypeInfo& t) {
  t.Field("nearClipPlane", &Projector::nearClipPlane);
  t.Field("farClipPlane", &Projector::farClipPlane);
  t.Field("fieldOfView", &Projector::fieldOfView);
  t.Field("aspectRatio", &Projector::aspectRatio);
  t.Field("orthographic", &Projector::orthographic);
  t.Field("orthographicSize", &Projector::orthographicSize);
  t.Field("ignoreLayers", &Projector::ignoreLayers);
  t.Field("material", &Projector::material);
}

Matrix4x4 Projector::worldToProjectorClip() const {
  // The same frame as a camera's: looking along +z, the view space's z turned to look down -z.
  const Matrix4x4 view =
      (Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::One()) * Matrix4x4::Scale({1, 1, -1}))
          .Inverse();
  // Near 0 and far 0 become 0.0001 and 0.0011, so the depth range does not collapse to zero.
  const float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
  const float aspect = aspectRatio > 0 ? aspectRatio : 1.0f;
  Matrix4x4 projection;
  if (orthographic) {
    // The size is half the height: 10 with aspect 1.5 spans -15..15 across and -10..10 up.
    const float h = std::max(orthographicSize, 1e-4f), w = h * aspect;
    projection = Matrix4x4::Ortho(-w, w, -h, h, n, f);
  } else {
    projection = Matrix4x4::Perspective(std::clamp(fieldOfView, 0.01f, 179.0f), aspect, n, f);
  }
  return projection * view;
}

}  // namespace engine
