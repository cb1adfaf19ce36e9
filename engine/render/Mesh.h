#pragma once
// Triangle meshes: the built-in primitives and meshes built at run time. Triangles are clockwise seen from the
// front. Loaded by path from ".mesh.json" files: {"primitive": "Cube"} or {"vertices": [[x,y,z],...],
// "triangles": [...], "normals", "uv", "tangents", "colors", "subMeshes": [[...], ...]}; WriteMeshFile writes that
// form, and what it writes reads back equal.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/object/Asset.h"
#include "engine/object/Enum.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };
ENGINE_ENUM(PrimitiveType, Sphere, Capsule, Cylinder, Cube, Plane, Quad)

class Mesh : public Asset {
 public:
  Mesh() = default;
  Mesh(const Mesh&) = default;
  Mesh& operator=(const Mesh&) = default;

  // A fresh mesh of a primitive shape (unit size, centred; the plane is 10 × 10, facing up; the quad 1 × 1,
  // facing -z like a card held towards the camera).
  static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
  // One shared mesh per primitive (what renderers of primitives use unless they need their own copy).
  static std::shared_ptr<Mesh> BuiltIn(PrimitiveType type);

  const std::vector<Vector3>& vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> v);
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> n);
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUV(std::vector<Vector2> uv);
  const std::vector<Vector4>& tangents() const { return tangents_; }
  void SetTangents(std::vector<Vector4> t);
  const std::vector<Color>& colors() const { return colors_; }
  void SetColors(std::vector<Color> c);

  // All sub-meshes' triangles, one after the other.
  std::vector<int> triangles() const;
  // Replaces everything with one sub-mesh. Indices out of range make the call fail with an error.
  bool SetTriangles(std::vector<int> triangles) { return SetTriangles(std::move(triangles), -1); }
  // submesh -1: all of them (one sub-mesh); else that one (the count grows as needed).
  bool SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds = true);
  const std::vector<int>& GetTriangles(int submesh) const;
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  int triangleCount() const;

  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& b) { bounds_ = b; }
  void RecalculateBounds();
  // Face normals averaged at each vertex (weighted by area); vertices split at hard edges stay hard.
  void RecalculateNormals();
  void RecalculateTangents();
  void Clear();
  void MarkDynamic() {}

  // Bumped on every change, for the back end's upload.
  uint64_t Version() const { return version_; }

 private:
  void Touch() { ++version_; }
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Vector4> tangents_;
  std::vector<Color> colors_;
  std::vector<std::vector<int>> subMeshes_;
  Bounds bounds_;
  uint64_t version_ = 1;
};

// Writes a mesh in the ".mesh.json" form (one-space indent, each number the shortest text of its float); false with
// `error` when the file cannot be written.
bool WriteMeshFile(const Mesh& mesh, const std::filesystem::path& file, std::string& error);
std::string MeshFileText(const Mesh& mesh);

// Reads a Mesh from its file (the loader its library registers).
std::shared_ptr<Asset> LoadMeshAsset(const std::filesystem::path& file, std::string& error);

}  // namespace engine
