/*
 * Samples a spline into a row of points, gives each a texture value and builds a profile mesh from
 * them, optionally closed into a hollow ring. UpdateMesh drives the work: CreateSectionMesh
 * samples the spline and sets samplingFailed_, CreatePreviewMesh extrudes the result when
 * preView() is true, and the outcome goes to SetMesh. Both builders rely on one vertex layout: n
 * points for an open profile, 2n + 1 for a hollow one. A change to that layout, or to the test
 * that picks it, has to be made in both.
 */
#include "tools/splines/SplineSectionAssetMaker.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// Decides between an open and a hollow profile: zero in all three components means open, and one
// clearly non-zero component is enough for hollow.
bool HasLength(Vector3 v) { return v.Magnitude() > std::numeric_limits<float>::denorm_min(); }

}  // namespace

void SplineSectionAssetMaker::Reflect(engine::TypeInfo& t) {
  t.Field("uvRepeatDirection", &SplineSectionAssetMaker::uvRepeatDirection)
      .Field("hollowShapeCapFlag", &SplineSectionAssetMaker::hollowShapeCapFlag)
      .Field("hollowShapePercent", &SplineSectionAssetMaker::hollowShapePercent)
      .Field("hollowPivot", &SplineSectionAssetMaker::hollowPivot)
      .Field("mirrorX", &SplineSectionAssetMaker::mirrorX)
      .Field("mirrorY", &SplineSectionAssetMaker::mirrorY)
      .Field("mirrorZ", &SplineSectionAssetMaker::mirrorZ)
      .Field("uvMode", &SplineSectionAssetMaker::uvMode)
      .Field("uvList", &SplineSectionAssetMaker::uvList)
      .Field("uvAlign", &SplineSectionAssetMaker::uvAlign)
      .Field("preViewDistance", &SplineSectionAssetMaker::preViewDistance)
      .Field("meshInfo", &SplineSectionAssetMaker::meshInfo);
}

void SplineSectionAssetMaker::UpdateMesh() {
  if (!targetMeshFilter || !targetSpline) return;
  const float started = engine::Time::realtimeSinceStartup();
  // uvList and meshSegmentPointTfs are handed over by reference, so this call can rewrite both
  // members.
  sectionMesh = CreateSectionMesh(useWorldPosition, targetSpline.Get(), mirrorX, mirrorY, mirrorZ, uvList, uvAlign,
                                  uvMode, textureUnitSize.x, textureUnitSize.y, textureUVOffset.x, hollowShapePercent,
                                  hollowShapeCapFlag, hollowPivot, normalDirection, meshSegmentPointTfs, Extrusion,
                                  ExtrusionParameter, FromTF, ToTF);
  // A failed sampling keeps what the scene stored, as the other makers do.
  if (!samplingFailed_) {
    std::shared_ptr<Mesh> stored = sectionMesh;
    if (preView())
      stored = CreatePreviewMesh(transform(), sectionMesh, preViewDistance, hollowShapePercent, hollowShapeCapFlag,
                                 uvRepeatDirection);
    SetMesh(stored);
    // The preview is null when the profile has no vertices.
    if (stored) LogBuilt(*stored);
  }
  // sectionMesh is non-null even after a failed sampling, because CreateSectionMesh then returns
  // an empty mesh.
  meshInfo = "section vertexCount:" + std::to_string(sectionMesh->vertexCount()) + " ->  use Time" +
             engine::Strings::ToString(engine::Time::realtimeSinceStartup() - started);
}

// Turns a distance d along a profile of length T into a texture value. Outside FixLength, f runs
// from 0 to 1 over the whole profile. With FixLength, f grows by 1 per U, and the alignment shifts
// it: for T = 10, unitLength 8 and tileValue 2, U is 4 and g is -1.5. Middle then gives the
// midpoint d = 5 an f of 1.25 - 0.75 = 0.5, and Right gives the end d = 10 an f of 2.5 - 1.5 = 1.
float SplineSectionAssetMaker::CaculateUVValue(float d, float T, SectionHorizontalUvAlign align,
                                               SectionHorizontalUvMode mode, float unitLength, float tileValue,
                                               float offset) {
  const bool fixed = mode == SectionHorizontalUvMode::FixLength;
  const float U = fixed ? unitLength / tileValue : T;
  float f = d / U;
  if (fixed && align != SectionHorizontalUvAlign::Left) {
    const float g = (U - T) / U;
    f += align == SectionHorizontalUvAlign::Middle ? g / 2 : g;
  }
  return (f + offset) * tileValue;
}

Vector3 SplineSectionAssetMaker::InverseValue(Vector3 v, bool mx, bool my, bool mz) {
  return {mx ? -v.x : v.x, my ? -v.y : v.y, mz ? -v.z : v.z};
}

std::shared_ptr<Mesh> SplineSectionAssetMaker::CreateSectionMesh(
    bool worldPosition, engine::Spline* spline, bool mx, bool my, bool mz, std::vector<float>& uvs,
    SectionHorizontalUvAlign align, SectionHorizontalUvMode mode, float unitLength, float tileValue, float offset,
    Vector3 percent, bool capFlag, HollowPivot pivotKind, NormalDirection faces, std::vector<float>& parameters,
    MeshSegmentExtrusion rule, float ruleParameter, float from, float to) {
  auto mesh = std::make_shared<Mesh>();
  samplingFailed_ = GetSegmentPointTfWithCheckError(spline, parameters, rule, ruleParameter, from, to);
  if (samplingFailed_) return mesh;
  const int n = static_cast<int>(parameters.size());
  const float T = spline->Length();
  // A Custom list with at least n values is kept and its surplus ignored. Otherwise the list is
  // refilled, and since UpdateMesh passes uvList itself, that member then holds the computed
  // values. A Custom list that is too short is filled as for StretchingFill.
  if (!(mode == SectionHorizontalUvMode::Custom && static_cast<int>(uvs.size()) >= n)) {
    uvs.clear();
    for (int k = 0; k < n; ++k) {
      // Mirroring along x reverses the order of the values; the other two mirrors leave it alone.
      const float t = parameters[static_cast<size_t>(mx ? n - 1 - k : k)];
      uvs.push_back(CaculateUVValue(T * t, T, align, mode, unitLength, tileValue, offset));
    }
  }
  std::vector<Vector3> points;
  std::vector<Vector2> uv;
  for (int k = 0; k < n; ++k) {
    // Back takes the points from the far end, which turns round the faces CreatePreviewMesh builds
    // from neighbouring points. The values in uvs are read in output order either way.
    const float t = parameters[static_cast<size_t>(faces == NormalDirection::Back ? n - 1 - k : k)];
    points.push_back(InverseValue(Interpolate(spline, t, worldPosition), mx, my, mz));
    uv.emplace_back(uvs[static_cast<size_t>(k)], 0.0f);
  }
  if (uvRepeatDirection != UVRepeatDirection::Vertical) SwapUv(uv);
  std::vector<Vector4> tangents(static_cast<size_t>(n), Vector4(1, 0, 0, 1));
  std::vector<Vector3> normals(static_cast<size_t>(n), Vector3::Up());
  if (!HasLength(percent)) {
    mesh->SetVertices(std::move(points));
    mesh->SetUV(std::move(uv));
    mesh->SetTangents(std::move(tangents));
    mesh->SetNormals(std::move(normals));
    return mesh;
  }
  Vector3 pivot = Vector3::Zero();
  if (pivotKind == HollowPivot::WorldPivot) pivot = transform()->InverseTransformPoint(Vector3::Zero());
  if (pivotKind == HollowPivot::VertesCenter && n > 0) {
    for (const Vector3& p : points) pivot += p;
    pivot = pivot / static_cast<float>(n);
  }
  std::vector<Vector3> vertices = points;
  // The inner copies go in backwards so that the outline runs on as a ring, and a repeat of the
  // first point closes it. For n = 3 the order is p0 p1 p2 i2 i1 i0 p0, so the inner copy of point
  // g sits at 2n - 1 - g.
  for (int k = n - 1; k >= 0; --k)
    vertices.push_back(pivot + Vector3::Scale(points[static_cast<size_t>(k)] - pivot, percent));
  if (n > 0) vertices.push_back(points[0]);
  // Gives the other vertex arrays the same out, back and close order, so they too have 2n + 1
  // entries.
  auto doubled = [n](const auto& items) {
    auto out = GetDoubleWithAddReverse(items);
    if (n > 0) out.push_back(items[0]);
    return out;
  };
  std::vector<int> triangles;
  // Two triangles fill each strip between neighbouring outer points and their inner copies: with n
  // = 3, g = 0 gives 0 1 5 and 5 1 4.
  if (capFlag)
    for (int g = 0; g + 1 < n; ++g)
      for (int i : {g, g + 1, 2 * n - 1 - g, 2 * n - 1 - g, g + 1, 2 * n - 2 - g}) triangles.push_back(i);
  mesh->SetVertices(std::move(vertices));
  mesh->SetUV(doubled(uv));
  mesh->SetTangents(doubled(tangents));
  mesh->SetNormals(doubled(normals));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

std::shared_ptr<Mesh> SplineSectionAssetMaker::CreatePreviewMesh(const engine::Transform*,
                                                                 const std::shared_ptr<Mesh>& profile,
                                                                 float distance, Vector3 percent, bool capFlag,
                                                                 UVRepeatDirection direction) {
  if (!profile || profile->vertexCount() == 0) {
    engine::Log::Error("Section Mesh is null");
    return nullptr;
  }
  const int n = profile->vertexCount();
  std::vector<Vector3> vertices = profile->vertices();
  // The far copy of vertex a lands at index a + n, which the triangles below count on.
  for (const Vector3& v : profile->vertices()) vertices.push_back(v + Vector3(0, 0, 1) * distance);
  // Cuts or pads to the vertex count first, so that the second half starts exactly at index n.
  auto twice = [](auto items, int count) {
    items.resize(static_cast<size_t>(count));
    auto out = items;
    out.insert(out.end(), items.begin(), items.end());
    return out;
  };
  std::vector<int> triangles;
  for (int a = 0; a + 1 < n; ++a)
    for (int i : {a, a + n, a + n + 1, a, a + n + 1, a + 1}) triangles.push_back(i);
  if (HasLength(percent) && capFlag) {
    // Undoes the 2n + 1 of the hollow layout: 7 vertices give m = 3 outer points.
    const int m = (n - 1) / 2;
    std::vector<int> cap;
    for (int b = 0; b + 1 < m; ++b)
      for (int i : {b, b + 1, 2 * m - 1 - b, 2 * m - 1 - b, b + 1, 2 * m - 2 - b}) cap.push_back(i);
    triangles.insert(triangles.end(), cap.begin(), cap.end());
    // Reading the list backwards reverses each triangle, so the far cap faces the opposite way
    // from the near one.
    for (auto it = cap.rbegin(); it != cap.rend(); ++it) triangles.push_back(*it + n);
  }
  std::vector<Vector2> uv = profile->uv();
  uv.resize(static_cast<size_t>(n));
  // Undoes the swap made in CreateSectionMesh, so that x is again the value along the profile
  // while the far copies are added; the second swap restores it. The direction must therefore
  // equal the uvRepeatDirection the profile was built with.
  if (direction != UVRepeatDirection::Vertical) SwapUv(uv);
  for (int k = 0; k < n; ++k) uv.emplace_back(uv[static_cast<size_t>(k)].x, 1.0f);
  if (direction != UVRepeatDirection::Vertical) SwapUv(uv);
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetUV(std::move(uv));
  mesh->SetTangents(twice(profile->tangents(), n));
  mesh->SetTriangles(std::move(triangles));
  mesh->SetNormals(twice(profile->normals(), n));
  mesh->RecalculateBounds();
  return mesh;
}
