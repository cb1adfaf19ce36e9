/*
 * Samples the spline into an outline, gives each sample one vertex and fills the area with
 * triangles that all start at vertex 0. Texture coordinates are a projection from above, taken
 * from x and z, so height does not affect them. The fan matches the outline only if the first
 * sample can see the whole of it.
 */
#include "tools/splines/SplinePlaneMaker.h"

#include <vector>

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

void SplinePlaneMaker::UpdateMesh() {
  if (!targetMeshFilter || !targetSpline) return;
  if (GetSegmentPointTfWithCheckError(targetSpline.Get(), meshSegmentPointTfs, Extrusion, ExtrusionParameter, FromTF,
                                      ToTF))
    return;
  const int S = static_cast<int>(meshSegmentPointTfs.size());
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  for (float tf : meshSegmentPointTfs) {
    const Vector3 p = Interpolate(targetSpline.Get(), tf, useWorldPosition);
    vertices.push_back(p);
    uv.emplace_back(p.x / textureUnitSize.x + textureUVOffset.x, p.z / textureUnitSize.y + textureUVOffset.y);
  }
  std::vector<int> triangles;
  // Five samples give 0, 1, 2, then 0, 2, 3, then 0, 3, 4; fewer than three give no triangles.
  if (HasFrontFaces(normalDirection))
    for (int k = 0; k + 2 < S; ++k)
      for (int i : {0, k + 1, k + 2}) triangles.push_back(i);
  if (HasBackFaces(normalDirection))
    for (int k = 0; k + 2 < S; ++k)
      for (int i : {k + 2, k + 1, 0}) triangles.push_back(i);
  auto mesh = std::make_shared<Mesh>();
  const size_t count = vertices.size();
  mesh->SetVertices(std::move(vertices));
  mesh->SetUV(std::move(uv));
  mesh->SetTangents(std::vector<Vector4>(count, Vector4(1, 0, 0, 1)));
  mesh->SetTriangles(std::move(triangles));
  mesh->SetNormals(std::vector<Vector3>(count, Vector3::Up()));
  mesh->RecalculateBounds();
  SetMesh(mesh);
  LogBuilt(*mesh);
}
