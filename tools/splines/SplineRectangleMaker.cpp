/*
 * Builds a tube by placing six vertices around each spline sample and joining neighbouring
 * sections with quads. UpdateMesh samples first, because CreateRectangleMesh reads
 * meshSegmentPointTfs; SectionFrame then gives the up and right vectors of each section, and
 * UpdateMeshUv lays the texture over the finished vertices. A hollow tube is two such meshes
 * joined, outer before inner, and the caps are index lists over the existing vertices. The vertex
 * order within a section is shared by the walls, the caps and the texture tables, so these must
 * change together.
 */
#include "tools/splines/SplineRectangleMaker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tools/splines/SplineAdapter.h"

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr int kSection = 6;

// The ring of a hollow tube's start between the outer section (0..5) and the inner one (L..L+5).
std::vector<int> HollowStartCap(int L, bool vertical) {
  // Each of the six quads between the rings gives two triangles. With L = 12, the first two are 0,
  // 1, 12 and 1, 13, 12, which fill the quad 0, 1, 13, 12. The two lists split some quads along
  // the other diagonal.
  if (!vertical)
    return {0, 1, L,     1, L + 1, L,     1, L + 2, L + 1, 2, L + 2, 1, 2,     L + 3, L + 2, 3, L + 3, 2,
            3, 4, L + 3, 4, L + 4, L + 3, 4, L + 5, L + 4, 5, L + 5, 4, 5,     0,     L + 5, 0, L,     L + 5};
  return {4, 5, L + 4, L + 5, L + 4, 5, L, L + 5, 5,     5, 0, L,     0, L + 1, L,     0, 1, L + 1,
          1, 2, L + 1, 2,     L + 2, L + 1, 2, L + 3, L + 2, 2, 3, L + 3, 3, 4,     L + 3, 4, L + 4, L + 3};
}

// Swapping the last two indices turns a triangle over: 0, 1, 5 becomes 0, 5, 1.
std::vector<int> Reversed(std::vector<int> cap) {
  for (size_t i = 0; i + 2 < cap.size(); i += 3) std::swap(cap[i + 1], cap[i + 2]);
  return cap;
}

void Append(std::vector<int>& to, const std::vector<int>& cap, int offset) {
  for (int i : cap) to.push_back(i + offset);
}

// The mitre of two frame vectors: their normalised mean stretched by 1 / cos of the half angle between them.
bool Mitre(Vector3 a, Vector3 b, Vector3& out) {
  // Expects unit vectors. At 90 degrees apart the half angle is 45, so the result is 1 / 0.707 =
  // 1.414 long and its projection on either input is 1, which keeps the tube's width through the
  // turn.
  const Vector3 sum = a + b;
  if (sum.SqrMagnitude() < 1e-10f) return false;  // a turn of nearly 180 degrees has no mean
  const Vector3 m = sum.Normalized();
  const float c = std::cos(Vector3::Angle(a, m) * engine::Mathf::Deg2Rad);
  if (!(c > 1e-4f)) return false;
  out = m / c;
  return true;
}

}  // namespace

void SplineRectangleMaker::Reflect(engine::TypeInfo& t) {
  t.Field("uvRepeatDirection", &SplineRectangleMaker::uvRepeatDirection)
      .Field("hollowShapeCapFlag", &SplineRectangleMaker::hollowShapeCapFlag)
      .Field("hollowShapePercent", &SplineRectangleMaker::hollowShapePercent)
      .Field("rectangeSize", &SplineRectangleMaker::rectangeSize)
      .Field("mirrorDirection", &SplineRectangleMaker::mirrorDirection)
      .Field("uvMode", &SplineRectangleMaker::uvMode);
}

// One non-zero component is enough: (0.5, 0) counts as hollow, with an inner section of no height.
bool SplineRectangleMaker::Hollow() const {
  return hollowShapePercent.Magnitude() > std::numeric_limits<float>::denorm_min();
}

void SplineRectangleMaker::UpdateMesh() {
  if (!targetMeshFilter || !targetSpline) return;
  if (GetSegmentPointTfWithCheckError(targetSpline.Get(), meshSegmentPointTfs, Extrusion, ExtrusionParameter, FromTF,
                                      ToTF))
    return;
  std::shared_ptr<Mesh> mesh = CreateRectangleMesh(kSection, {1, 1}, normalDirection);
  if (Hollow()) {
    // The inner wall is seen from inside the tube, so front and back trade places; Both stays
    // Both.
    NormalDirection side = NormalDirection::Both;
    if (normalDirection == NormalDirection::Front) side = NormalDirection::Back;
    if (normalDirection == NormalDirection::Back) side = NormalDirection::Front;
    mesh = CombineMesh(mesh, CreateRectangleMesh(kSection, hollowShapePercent, side));
  }
  if (hollowShapeCapFlag) {
    std::vector<int> triangles = mesh->triangles();
    std::vector<int> start;
    int E = 0;
    if (Hollow()) {
      // L is the vertex count of one tube and E the first vertex of its last section. With three
      // sections L = 18 and E = 12, so adding E moves outer vertex 0 to 12 and inner vertex 18 to
      // 30.
      const int L = mesh->vertexCount() / 2;
      E = L - kSection;
      start = HollowStartCap(L, mirrorDirection == MirrorDirection::Vertical);
    } else {
      E = mesh->vertexCount() - kSection;
      start = {0, 1, 5, 1, 4, 5, 1, 3, 4, 1, 2, 3};
    }
    const std::vector<int> reversed = Reversed(start);
    // The far cap looks the opposite way along the tube, so it takes the reversed winding.
    if (HasFrontFaces(normalDirection)) {
      Append(triangles, start, 0);
      Append(triangles, reversed, E);
    }
    if (HasBackFaces(normalDirection)) {
      Append(triangles, reversed, 0);
      Append(triangles, start, E);
    }
    mesh->SetTriangles(std::move(triangles));
  }
  mesh->RecalculateBounds();
  // The caps share vertices with the walls, so normals are worked out again once the cap triangles
  // are in.
  mesh->RecalculateNormals();
  SetMesh(mesh);
  LogBuilt(*mesh);
}

void SplineRectangleMaker::SectionFrame(float tf, Vector3& up, Vector3& right) const {
  const engine::Spline* spline = targetSpline.Get();
  auto tangentFrame = [&] {
    up = SplineAdapter::TfToUpward(spline, tf);
    right = Vector3::Cross(up, SplineAdapter::TfToForward(spline, tf));
  };
  if (pointDirectionType == PointDirectionType::PointDirection) {
    engine::SplineControlPoint* point = SplineAdapter::TfToSegment(spline, tf);
    up = point ? point->transform()->up() : Vector3::Up();
    right = point ? point->transform()->right() : Vector3::Right();
    return;
  }
  // At either end there is no neighbour on one side to average with.
  if (pointDirectionType == PointDirectionType::TangentDirection || tf == 0.0f || tf == 1.0f) {
    tangentFrame();
    return;
  }
  const float length = spline->Length();
  // The neighbours lie about one unit of length away on long splines: a length of 400 gives
  // 0.0025, while 50 stays at the limit of 0.01.
  const float d = std::min(0.01f, length > 0 ? 1.0f / length : 0.01f);
  const Vector3 uA = SplineAdapter::TfToUpward(spline, tf - d);
  const Vector3 uB = SplineAdapter::TfToUpward(spline, tf + d);
  const Vector3 rA = Vector3::Cross(uA, SplineAdapter::TfToForward(spline, tf - d));
  const Vector3 rB = Vector3::Cross(uB, SplineAdapter::TfToForward(spline, tf + d));
  // If either mitre fails, both vectors are replaced, so they come from the same frame.
  if (!Mitre(uA, uB, up) || !Mitre(rA, rB, right)) tangentFrame();
}

std::shared_ptr<Mesh> SplineRectangleMaker::CreateRectangleMesh(int N, Vector2 size, NormalDirection faces) const {
  const std::vector<float>& tfs = meshSegmentPointTfs;
  const int S = static_cast<int>(tfs.size());
  std::vector<Vector3> vertices;
  vertices.reserve(static_cast<size_t>(N * S));
  const float hw = size.x * rectangeSize.x * 0.5f;
  const float hh = size.y * rectangeSize.y * 0.5f;
  const bool vertical = mirrorDirection == MirrorDirection::Vertical;
  for (float tf : tfs) {
    const Vector3 c = Interpolate(targetSpline.Get(), tf, useWorldPosition);
    Vector3 up, right;
    SectionFrame(tf, up, right);
    const Vector3 R = right * hw;
    const Vector3 U = up * hh;
    // Both orders run once around the edge from the corner at -R + U; only the places of the two
    // middles differ.
    if (!vertical) {
      for (Vector3 v : {c - R + U, c + U, c + R + U, c + R - U, c - U, c - R - U}) vertices.push_back(v);
    } else {
      for (Vector3 v : {c - R + U, c + R + U, c + R, c + R - U, c - R - U, c - R}) vertices.push_back(v);
    }
  }
  std::vector<int> triangles;
  auto side = [&](bool front) {
    for (int s = 0; s + 1 < S; ++s)
      for (int j = 0; j < N; ++j) {
        // The remainder closes the ring: for s = 0 and j = 5 the quad joins 5 and 11 to 0 and 6.
        const int a = N * s + j, b = a + N;
        const int a1 = N * s + (j + 1) % N, b1 = a1 + N;
        if (front) {
          for (int i : {a, b, b1, a, b1, a1}) triangles.push_back(i);
        } else {
          for (int i : {a, b1, b, a, a1, b1}) triangles.push_back(i);
        }
      }
  };
  if (HasFrontFaces(faces)) side(true);
  if (HasBackFaces(faces)) side(false);
  auto mesh = std::make_shared<Mesh>();
  const size_t count = vertices.size();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTangents(std::vector<Vector4>(count, Vector4(1, 0, 0, 1)));
  mesh->SetNormals(std::vector<Vector3>(count, Vector3::Up()));
  mesh->SetTriangles(std::move(triangles));
  mesh->RecalculateNormals();
  UpdateMeshUv(*mesh, N);
  return mesh;
}

void SplineRectangleMaker::UpdateMeshUv(Mesh& mesh, int N) const {
  const float w = rectangeSize.x, h = rectangeSize.y;
  const float Y = textureUnitSize.y, oy = textureUVOffset.y;
  // With w, h and Y all 1, the six values are 0, -0.5, 0, 1, 1.5 and 1: v turns back at each
  // middle, which mirrors the texture there. An inner tube uses the full size too.
  const float vHorizontal[kSection] = {0.5f - (h / 2) / Y, 0.5f - (w / 2 + h / 2) / Y, 0.5f - (h / 2) / Y,
                                       0.5f + (h / 2) / Y, 0.5f + (w / 2 + h / 2) / Y, 0.5f + (h / 2) / Y};
  const float vVertical[kSection] = {0.5f - (w / 2) / Y, 0.5f + (w / 2) / Y, 0.5f + (w / 2 + h / 2) / Y,
                                     0.5f + (w / 2) / Y, 0.5f - (w / 2) / Y, 0.5f - (w / 2 + h / 2) / Y};
  const float* table = mirrorDirection == MirrorDirection::Vertical ? vVertical : vHorizontal;
  const std::vector<Vector3>& vertices = mesh.vertices();
  const int S = N > 0 ? static_cast<int>(vertices.size()) / N : 0;
  std::vector<Vector2> uv(vertices.size());
  for (int s = 0; s < S; ++s) {
    float mean = 0;
    if (s > 0) {
      for (int j = 0; j < N; ++j) mean += uv[static_cast<size_t>(N * (s - 1) + j)].x;
      mean /= static_cast<float>(N);
    }
    for (int j = 0; j < N; ++j) {
      const size_t k = static_cast<size_t>(N * s + j);
      float u = textureUVOffset.x;
      if (s > 0) {
        // Sections must be handled in order, since u builds on the previous one. If a vertex had 2
        // there and the section's mean was 3, the three modes start from 2, 3 or 2.5.
        const float own = uv[k - static_cast<size_t>(N)].x;
        float base = mean;
        if (uvMode == SectionVerticalUvMode::VerticsPostion) base = own;
        if (uvMode == SectionVerticalUvMode::VerticsAndControlPointPosition) base = (own + mean) / 2;
        u = base + Vector3::Distance(vertices[k], vertices[k - static_cast<size_t>(N)]) / textureUnitSize.x;
      }
      uv[k] = Vector2(u, oy + table[j % kSection]);
    }
  }
  // Swapping waits until the end because the loop reads the previous u from x.
  if (uvRepeatDirection == UVRepeatDirection::Vertical) SwapUv(uv);
  mesh.SetUV(std::move(uv));
}
