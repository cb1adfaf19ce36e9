/*
 * Samples the spline, raises each sample by fenceHeight and joins neighbouring pairs into quads.
 * Vertices are stored as bottom, top, bottom, top, so sample p owns vertices 2p and 2p + 1, and
 * both the texture loop and the triangle loop depend on that order. When the sampling fails,
 * UpdateMesh returns before the stored mesh is touched.
 */
#include "tools/splines/SplineFenceMaker.h"

#include <vector>

#include "engine/object/Transform.h"

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

void SplineFenceMaker::Reflect(engine::TypeInfo& t) {
  t.Field("uvRepeatDirection", &SplineFenceMaker::uvRepeatDirection).Field("fenceHeight", &SplineFenceMaker::fenceHeight);
}

void SplineFenceMaker::UpdateMesh() {
  if (!targetMeshFilter || !targetSpline) return;
  if (GetSegmentPointTfWithCheckError(targetSpline.Get(), meshSegmentPointTfs, Extrusion, ExtrusionParameter, FromTF,
                                      ToTF))
    return;
  const int S = static_cast<int>(meshSegmentPointTfs.size());
  const Vector3 rise = worldUpDirection() * fenceHeight;
  std::vector<Vector3> vertices;
  for (float tf : meshSegmentPointTfs) {
    const Vector3 bottom = Interpolate(targetSpline.Get(), tf, useWorldPosition);
    vertices.push_back(bottom);
    vertices.push_back(bottom + rise);
  }
  std::vector<Vector2> uv;
  float walked = 0;
  // With a vertical rise, a top vertex adds no horizontal distance and shares u with its bottom,
  // so u grows only between samples. For a height of 2, a unit of 1 and no offset, v runs from 0
  // to 2.
  for (size_t k = 0; k < vertices.size(); ++k) {
    const Vector3 delta = k == 0 ? Vector3::Zero() : vertices[k] - vertices[k - 1];
    const bool top = k % 2 == 1;
    const float v = textureUVOffset.y + (top ? delta.y / textureUnitSize.y : 0.0f);
    walked += Vector3(delta.x, 0, delta.z).Magnitude() / textureUnitSize.x;
    uv.emplace_back(walked + textureUVOffset.x, v);
  }
  if (uvRepeatDirection == UVRepeatDirection::Vertical) SwapUv(uv);
  std::vector<int> triangles;
  auto strip = [&](bool front) {
    for (int p = 0; p + 1 < S; ++p) {
      // For p = 0 the front triangles are 0, 1, 3 and 0, 3, 2; a single sample gives none.
      const int b = 2 * p, t = b + 1, b1 = b + 2, t1 = b + 3;
      if (front) {
        for (int i : {b, t, t1, b, t1, b1}) triangles.push_back(i);
      } else {
        for (int i : {b, t1, t, b, b1, t1}) triangles.push_back(i);
      }
    }
  };
  if (HasFrontFaces(normalDirection)) strip(true);
  if (HasBackFaces(normalDirection)) strip(false);
  auto mesh = std::make_shared<Mesh>();
  const size_t count = vertices.size();
  mesh->SetVertices(std::move(vertices));
  mesh->SetUV(std::move(uv));
  mesh->SetTangents(std::vector<Vector4>(count, Vector4(1, 0, 0, 1)));
  mesh->SetTriangles(std::move(triangles));
  mesh->SetNormals(std::vector<Vector3>(count, Vector3::Up()));
  SetMesh(mesh);
  LogBuilt(*mesh);
}
