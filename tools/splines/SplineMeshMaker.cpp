/*
 * Turns a range of a spline into a rising list of parameters between 0 and 1 and supplies what the
 * derived makers build around it. Their UpdateMesh first calls GetSegmentPointTfWithCheckError,
 * which fills meshSegmentPointTfs, then asks Interpolate for a position at each parameter, and
 * ends with SetMesh and LogBuilt. The adaptive rule leaves its stepping to MoveByAngle, while the
 * other rules step inside GetSegmentPointTf. CombineMesh and SwapUv work only on the data passed
 * to them.
 */
#include "tools/splines/SplineMeshMaker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "tools/splines/SplineAdapter.h"

using engine::Mesh;
using engine::Spline;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// The loop bound of the turning step: with the smallest step it still walks the whole spline many times.
constexpr int kMaxTurnSteps = 10000;

// The tolerance is relative: near 1 it is 0.000001, and against 0 only an exact 0 passes. The
// sampler uses it to avoid storing its end point twice after rounding.
bool NearlyEqual(float a, float b) {
  return std::fabs(a - b) <= 1e-6f * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

void SplineMeshMaker::Reflect(engine::TypeInfo& t) {
  t.Field("targetMeshFilter", &SplineMeshMaker::targetMeshFilter)
      .Field("useWorldPosition", &SplineMeshMaker::useWorldPosition)
      .Field("targetSpline", &SplineMeshMaker::targetSpline)
      .Field("normalDirection", &SplineMeshMaker::normalDirection)
      .Field("pointDirectionType", &SplineMeshMaker::pointDirectionType)
      .Field("textureUnitSize", &SplineMeshMaker::textureUnitSize)
      .Field("textureUVOffset", &SplineMeshMaker::textureUVOffset)
      .Field("autoInEditRefresh", &SplineMeshMaker::autoInEditRefresh)
      .Field("meshColliderFlag", &SplineMeshMaker::meshColliderFlag)
      .Field("FromTF", &SplineMeshMaker::FromTF)
      .Field("ToTF", &SplineMeshMaker::ToTF)
      .Field("Extrusion", &SplineMeshMaker::Extrusion)
      .Field("ExtrusionParameter", &SplineMeshMaker::ExtrusionParameter)
      .Field("meshSegmentPointTfs", &SplineMeshMaker::meshSegmentPointTfs);
  // Reset, GetRequireComponent and UpdateMesh are virtual, so calling them through these base
  // pointers still runs a derived maker's override.
  t.Method("Reset", &SplineMeshMaker::Reset)
      .Method("AuthoringSetUp", &SplineMeshMaker::Reset)
      .Method("GetRequireComponent", &SplineMeshMaker::GetRequireComponent)
      .Method("UpdateMesh", &SplineMeshMaker::UpdateMesh)
      .Method("SetTOSplineTransformInfo", &SplineMeshMaker::SetTOSplineTransformInfo)
      .Method("CheckInEditAndUpdate", &SplineMeshMaker::CheckInEditAndUpdate);
}

Vector3 SplineMeshMaker::worldUpDirection() const {
  return targetSpline ? targetSpline->transform()->up() : Vector3::Up();
}

Vector3 SplineMeshMaker::worldRightDirection() const {
  return targetSpline ? targetSpline->transform()->right() : Vector3::Right();
}

void SplineMeshMaker::Reset() { GetRequireComponent(); }

// A mesh filter on another object is replaced by this object's own. A spline on another object is
// kept unless this object has one too, so a maker can follow a spline that sits elsewhere.
void SplineMeshMaker::GetRequireComponent() {
  if (!targetMeshFilter || targetMeshFilter->gameObject() != gameObject())
    targetMeshFilter = GetComponent<engine::MeshFilter>();
  Spline* own = GetComponent<Spline>();
  if (!targetSpline || (targetSpline->gameObject() != gameObject() && own)) targetSpline = own;
}

void SplineMeshMaker::OnFirstFrame() {
  if (targetMeshFilter && !targetMeshFilter->sharedMesh()) UpdateMesh();
  // The spline has done its work once the mesh exists; it should cost nothing while the game runs.
  if (targetSpline) targetSpline->SetEnabled(false);
}

// Without a mesh filter nothing is stored, not even in the collider. A missing collider is added
// only when meshColliderFlag asks for it.
void SplineMeshMaker::SetMesh(std::shared_ptr<Mesh> mesh) {
  if (!targetMeshFilter) return;
  targetMeshFilter->SetSharedMesh(mesh);
  if (!meshColliderFlag) return;
  auto* collider = GetComponent<engine::MeshCollider>();
  if (!collider) collider = gameObject()->AddComponent<engine::MeshCollider>();
  collider->SetSharedMesh(targetMeshFilter->sharedMesh());
}

void SplineMeshMaker::LogBuilt(const Mesh& mesh) const {
  engine::Log::Info("Spline mesh: " + gameObject()->name() + ", " + std::to_string(mesh.vertexCount()) +
                    " vertices, " + std::to_string(mesh.triangleCount()) + " triangles");
}

// Lines this object up with the spline's object, which suits builds with useWorldPosition off.
// Local scale is relative to the parent, so it is copied after it.
void SplineMeshMaker::SetTOSplineTransformInfo() {
  if (!targetSpline || targetSpline->gameObject() == gameObject()) return;
  engine::Transform* own = transform();
  engine::Transform* other = targetSpline->transform();
  own->SetPosition(other->position());
  own->SetRotation(other->rotation());
  own->SetParent(other->parent());
  own->SetLocalScale(other->localScale());
}

Vector3 SplineMeshMaker::GetPosition(const Spline*, const engine::Transform* t) const {
  return t ? t->localPosition() : Vector3::Zero();
}

Vector3 SplineMeshMaker::GetWorldPosition(const Spline* spline, Vector3 point) const {
  return spline ? spline->ToWorldPosition(point) : point;
}

Vector3 SplineMeshMaker::GetWorldDirection(const Spline* spline, Vector3 direction) const {
  return spline ? spline->ToWorldDirection(direction) : direction;
}

Vector3 SplineMeshMaker::GetLocalPosition(const Spline* spline, Vector3 point) const {
  return spline ? spline->ToLocalPosition(point) : point;
}

Vector3 SplineMeshMaker::GetLocalDirection(const Spline* spline, Vector3 direction) const {
  return spline ? spline->ToLocalDirection(direction) : direction;
}

// With worldPosition the point is brought from the world into this object's space, so the mesh
// lies on the spline wherever this object stands. Otherwise the spline's local coordinates serve
// directly as mesh coordinates, which fits when both objects share a transform.
Vector3 SplineMeshMaker::Interpolate(const Spline* spline, float tf, bool worldPosition) const {
  if (worldPosition) return transform()->InverseTransformPoint(SplineAdapter::WorldPosition(spline, tf));
  return SplineAdapter::LocalPosition(spline, tf);
}

Vector3 SplineMeshMaker::GetTangent(const Spline* spline, float tf) { return SplineAdapter::TfToForward(spline, tf); }

// Too few control points do not end the method at once: the sampling still runs, so tfs is
// overwritten and both errors can be logged in one call.
bool SplineMeshMaker::GetSegmentPointTfWithCheckError(Spline* spline, std::vector<float>& tfs,
                                                      MeshSegmentExtrusion rule, float parameter, float from,
                                                      float to) {
  SplineAdapter::ForceRefresh(spline);
  bool stop = false;
  if (!spline || spline->ControlPointCount() < 2) {
    engine::Log::Error("Point Count Limit Large Than 1", gameObject()->name());
    stop = true;
  }
  tfs = GetSegmentPointTf(spline, rule, parameter, from, to);
  if (tfs.empty()) {
    engine::Log::Error("Error Tf Range Or ExtrusionParameter", gameObject()->name());
    return true;
  }
  return stop;
}

// The result rises strictly and ends at `to`, give or take rounding; an empty list is the sign of
// failure.
std::vector<float> SplineMeshMaker::GetSegmentPointTf(const Spline* spline, MeshSegmentExtrusion rule,
                                                      float parameter, float from, float to) const {
  auto clamp01 = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); };
  from = clamp01(from);
  to = clamp01(to);
  std::vector<float> out;
  if (!(from < to)) return out;
  // A step that leaves the parameter where it was would repeat forever: the sampling ends as a failed one.
  auto advanced = [&](float before, float after) {
    if (after > before) return true;
    out.clear();
    return false;
  };
  if (rule == MeshSegmentExtrusion::SegmentPoint) {
    out.push_back(from);
    const float length = spline ? spline->Length() : 0.0f;
    if (spline && length > 0) {
      // The comparison with the last sample drops duplicates and points at or before `from`; the
      // break relies on segments coming in order of distance. With length 10, points at 0, 4 and 7
      // and a range of 0.2 to 0.6, the result is 0.2, 0.4, 0.6.
      for (engine::SplineControlPoint* segment : spline->Segments()) {
        const float d = segment->Distance() / length;
        if (d > out.back()) {
          if (d < to)
            out.push_back(d);
          else
            break;
        }
      }
    }
  } else {
    if (!(parameter > 0)) return out;
    if (rule == MeshSegmentExtrusion::FixedF) {
      for (float t = from; t < to;) {
        out.push_back(t);
        const float next = t + parameter;
        if (!advanced(t, next)) return out;
        t = next;
      }
    } else if (rule == MeshSegmentExtrusion::FixedDistance) {
      if (!spline) return out;
      // The step is added to the distance, not to the parameter, so samples stay evenly spaced
      // along the curve even where the parameter runs unevenly.
      float s = spline->TFToDistance(from);
      for (float t = spline->DistanceToTF(s); t < to;) {
        out.push_back(t);
        s += parameter;
        const float next = spline->DistanceToTF(s);
        if (!advanced(t, next)) return out;
        t = next;
      }
    } else {
      int direction = 1;
      for (float t = from; t < to;) {
        out.push_back(t);
        const float before = t;
        // Only the change to t matters here; the returned position is dropped. If t passes `to`,
        // the loop ends without storing it.
        MoveByAngle(spline, t, direction, parameter, 0.005f);
        if (!advanced(before, t)) return out;
      }
    }
  }
  if (!out.empty() && !NearlyEqual(out.back(), to)) out.push_back(to);
  return out;
}

// Walks tf in small steps until the tangent has turned by `angle` degrees from where it started,
// or stops exactly at 0 or 1. The angle must be above zero: previousAngle then stays below it,
// which keeps the divisor further down positive.
Vector3 SplineMeshMaker::MoveByAngle(const Spline* spline, float& tf, int& direction, float angle,
                                     float stepSize) const {
  const float step = std::max(0.0001f, stepSize);
  const Vector3 reference = GetTangent(spline, tf);
  float previousAngle = 0;
  for (int i = 0; i < kMaxTurnSteps; ++i) {
    tf += step * static_cast<float>(direction);
    if (tf > 1) {
      tf = 1;
      return Interpolate(spline, tf, false);
    }
    if (tf < 0) {
      tf = 0;
      return Interpolate(spline, tf, false);
    }
    const float a = Vector3::Angle(reference, GetTangent(spline, tf));
    if (a >= angle) {
      // A step can overshoot, so tf is moved back in proportion: for a limit of 10 degrees, with 8
      // before the step and 12 after it, half the step is kept. A linear spline turns abruptly at
      // its points, so there tf stays on the step.
      if (spline && spline->interpolation != engine::SplineInterpolation::Linear) {
        const float previous = tf - step * static_cast<float>(direction);
        tf = previous + (tf - previous) * ((angle - previousAngle) / (a - previousAngle));
      }
      return Interpolate(spline, tf, false);
    }
    previousAngle = a;
  }
  return Vector3::Zero();
}

void SplineMeshMaker::CheckUvRepeation(std::vector<Vector2>& uv, UVRepeatDirection target, UVRepeatDirection old) {
  if (target != old) SwapUv(uv);
}

void SplineMeshMaker::SwapUv(std::vector<Vector2>& uv) {
  for (Vector2& c : uv) c = Vector2(c.y, c.x);
}

std::shared_ptr<Mesh> SplineMeshMaker::CombineMesh(const std::shared_ptr<Mesh>& a, const std::shared_ptr<Mesh>& b) {
  return CombineMesh(std::vector<std::shared_ptr<Mesh>>{a, b});
}

std::shared_ptr<Mesh> SplineMeshMaker::CombineMesh(const std::vector<std::shared_ptr<Mesh>>& meshes) {
  if (meshes.empty()) return nullptr;
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<Vector4> tangents;
  std::vector<int> triangles;
  for (const auto& mesh : meshes) {
    if (!mesh) continue;
    // Indices shift by the vertices already collected: after a mesh of 12, triangle 0, 1, 2
    // becomes 12, 13, 14. SplineRectangleMaker relies on this order to find its inner tube.
    const int base = static_cast<int>(vertices.size());
    const size_t count = mesh->vertices().size();
    vertices.insert(vertices.end(), mesh->vertices().begin(), mesh->vertices().end());
    // A mesh without one of the arrays gets zeros there, so each array keeps one entry per vertex.
    auto append = [count](auto& to, const auto& from) {
      const size_t start = to.size();
      to.insert(to.end(), from.begin(), from.begin() + static_cast<std::ptrdiff_t>(std::min(count, from.size())));
      to.resize(start + count);
    };
    append(uv, mesh->uv());
    append(tangents, mesh->tangents());
    append(normals, mesh->normals());
    for (int i : mesh->triangles()) triangles.push_back(i + base);
  }
  auto out = std::make_shared<Mesh>();
  out->SetVertices(std::move(vertices));
  out->SetUV(std::move(uv));
  out->SetTangents(std::move(tangents));
  out->SetNormals(std::move(normals));
  out->SetTriangles(std::move(triangles));
  return out;
}
