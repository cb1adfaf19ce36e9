/*
 * Turns a list of points into a strip mesh in the object's own space and keeps it current. Awake
 * has to run before a strip can be built, because it creates the mesh that Rebuild fills and the
 * MeshFilter holds. The point setters only mark the strip dirty; LateUpdate compares the eye and
 * the pose with those last used and calls Rebuild when something differs.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void LineRenderer::Reflect(TypeInfo& t) {
  t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
  t.Field("startWidth", &LineRenderer::startWidth);
  t.Field("endWidth", &LineRenderer::endWidth);
  t.Field("startColor", &LineRenderer::startColor);
  t.Field("endColor", &LineRenderer::endColor);
  t.Field("alignment", &LineRenderer::alignment);
  t.Field("loop", &LineRenderer::loop);
  t.Field("positions", &LineRenderer::positions_);
}

void LineRenderer::Awake() {
  auto* filter = GetComponent<MeshFilter>();
  if (filter == nullptr) filter = gameObject()->AddComponent<MeshFilter>();
  auto* renderer = GetComponent<MeshRenderer>();
  // Only a renderer added here gets the default material; one already on the object keeps its own.
  if (renderer == nullptr) {
    renderer = gameObject()->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Material>("Unlit/Color"));
  }
  mesh_ = std::make_shared<Mesh>();
  filter->SetSharedMesh(mesh_);
  dirty_ = true;
}

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<size_t>(std::max(0, count)));
  dirty_ = true;
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<size_t>(index)] = position;
  dirty_ = true;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3();
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
  positions_ = std::move(positions);
  dirty_ = true;
}

void LineRenderer::Rebuild() {
  dirty_ = false;
  if (!mesh_) return;
  std::vector<Vector3> points;
  points.reserve(positions_.size() + 1);
  for (const Vector3& p : positions_) points.push_back(useWorldSpace ? transform()->InverseTransformPoint(p) : p);
  // Closing needs at least three points: 4 points become 5, the last a copy of the first.
  if (loop && points.size() > 2) points.push_back(points.front());
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
  const size_t n = points.size();
  if (n >= 2) {
    // The strip spreads across the line, perpendicular to it and to the direction it is seen from.
    Vector3 facing = Vector3::Up();
    if (alignment == LineAlignment::View) {
      // Without a main camera the last known eye stays in use.
      if (Camera* camera = Camera::main())
        lastEye_ = transform()->InverseTransformPoint(camera->transform()->position());
    }
    for (size_t i = 0; i < n; ++i) {
      // The direction runs from the previous point to the next, clamped at the ends: i = 1 uses
      // point 2 minus point 0, i = 0 uses point 1 minus point 0.
      const Vector3 along = (points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1]).Normalized();
      if (alignment == LineAlignment::View) facing = (lastEye_ - points[i]).Normalized();
      Vector3 across = Vector3::Cross(along, facing).Normalized();
      // The cross product vanishes where the line runs along the facing direction, so forward
      // stands in for it.
      if (across.SqrMagnitude() < 1e-8f) across = Vector3::Cross(along, Vector3::Forward()).Normalized();
      // The blend counts points, not length: 3 points with widths 0.1 to 0.3 get half widths 0.05,
      // 0.1 and 0.15.
      const float f = static_cast<float>(i) / static_cast<float>(n - 1);
      const float half = 0.5f * (startWidth + (endWidth - startWidth) * f);
      const Color c = Color::Lerp(startColor, endColor, f);
      vertices.push_back(points[i] - across * half);
      vertices.push_back(points[i] + across * half);
      colors.insert(colors.end(), {c, c});
      uv.insert(uv.end(), {Vector2(f, 0), Vector2(f, 1)});
      if (i + 1 < n) {
        // Point i owns vertices 2i and 2i + 1, so segment 1 gives 2, 4, 3 and 3, 4, 5.
        const int k = static_cast<int>(2 * i);
        triangles.insert(triangles.end(), {k, k + 2, k + 1, k + 1, k + 2, k + 3});
      }
    }
  }
  mesh_->Clear();
  // Vertices go in before triangles, since SetTriangles checks the indices against the vertex
  // count.
  mesh_->SetVertices(std::move(vertices));
  mesh_->SetColors(std::move(colors));
  mesh_->SetUV(std::move(uv));
  mesh_->SetTriangles(std::move(triangles));
}

void LineRenderer::LateUpdate() {
  bool eyeMoved = false;
  if (alignment == LineAlignment::View) {
    if (Camera* camera = Camera::main()) {
      // Measured in local space, so moving the object counts as well as moving the camera; the
      // threshold is a thousandth of a unit.
      eyeMoved =
          (transform()->InverseTransformPoint(camera->transform()->position()) - lastEye_).SqrMagnitude() > 1e-6f;
    }
  }
  // World-space points stay put while the object moves, so the local strip must follow.
  const Matrix4x4 pose = transform()->localToWorldMatrix();
  if (dirty_ || eyeMoved || (useWorldSpace && !(pose == lastPose_))) {
    lastPose_ = pose;
    Rebuild();
  }
}

}  // namespace engine
