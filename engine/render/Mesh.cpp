/*
 * Holds mesh data, derives bounds, normals and tangents from it, builds the primitive shapes and
 * converts meshes to and from JSON files. Vertices must be set before triangles, because
 * SetTriangles checks every index against them; normals need the triangles, and tangents need
 * triangles, normals and UVs. Primitives are collected in a Builder by Face, Lathe and Disc, then
 * handed over in that order. The loader follows the same order, and MeshFileText writes the shape
 * the loader reads.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Strings.h"
#include "engine/object/JsonNumbers.h"
#include "engine/scene/Resources.h"

namespace engine {

// Only positions change here; the bounds keep their old value until RecalculateBounds runs.
void Mesh::SetVertices(std::vector<Vector3> v) {
  vertices_ = std::move(v);
  Touch();
}
void Mesh::SetNormals(std::vector<Vector3> n) {
  normals_ = std::move(n);
  Touch();
}
void Mesh::SetUV(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  Touch();
}
void Mesh::SetTangents(std::vector<Vector4> t) {
  tangents_ = std::move(t);
  Touch();
}
void Mesh::SetColors(std::vector<Color> c) {
  colors_ = std::move(c);
  Touch();
}

// Builds a joined copy in submesh order, so changing the result does not change the mesh.
std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

// Both checks finish before anything is stored, so a refused list leaves the mesh as it was. A
// negative submesh replaces all submeshes with this single list.
bool Mesh::SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds) {
  if (triangles.size() % 3 != 0) {
    Log::Error("Mesh.SetTriangles: " + std::to_string(triangles.size()) + " indices is not a whole number of triangles",
               name());
    return false;
  }
  for (int i : triangles)
    if (i < 0 || i >= vertexCount()) {
      Log::Error("Mesh.SetTriangles: index " + std::to_string(i) + " is out of bounds of " +
                     std::to_string(vertexCount()) + " vertices",
                 name());
      return false;
    }
  if (submesh < 0) {
    subMeshes_.assign(1, std::move(triangles));
  } else {
    // Growing fills the gap with empty submeshes: writing submesh 3 of a mesh that has one adds
    // empty submeshes 1 and 2.
    if (submesh >= static_cast<int>(subMeshes_.size())) subMeshes_.resize(submesh + 1);
    subMeshes_[submesh] = std::move(triangles);
  }
  if (calculateBounds) RecalculateBounds();
  Touch();
  return true;
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
  // A static empty list lets the function return a reference even for an index out of range.
  static const std::vector<int> none;
  if (submesh < 0 || submesh >= static_cast<int>(subMeshes_.size())) return none;
  return subMeshes_[submesh];
}

// Shrinking drops the last submeshes with their triangles, growing adds empty ones, and a negative
// count acts as 0.
void Mesh::SetSubMeshCount(int count) {
  subMeshes_.resize(static_cast<size_t>(std::max(0, count)));
  Touch();
}

int Mesh::triangleCount() const {
  size_t n = 0;
  for (auto& s : subMeshes_) n += s.size();
  return static_cast<int>(n / 3);
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from the first vertex rather than from zero keeps the origin out of the box unless
  // the mesh reaches it.
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (auto& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

// Sums the face normals at each vertex and normalises the sum. Triangles that share a vertex are
// smoothed together, while vertices duplicated along an edge keep it hard.
void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(vertices_.size(), Vector3::Zero());
  for (auto& s : subMeshes_)
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      // The cross product is left unnormalised: its length is twice the triangle's area, so larger
      // faces weigh more.
      const Vector3 a = vertices_[s[i]], b = vertices_[s[i + 1]], c = vertices_[s[i + 2]];
      // Clockwise from the front: (b-a) x (c-a) points towards the viewer in a left-handed space.
      const Vector3 face = Vector3::Cross(b - a, c - a);
      n[s[i]] += face;
      n[s[i + 1]] += face;
      n[s[i + 2]] += face;
    }
  // A vertex that no triangle uses, or whose faces cancel out, gets up instead of a zero vector.
  for (auto& v : n) v = v.SqrMagnitude() > 0 ? v.Normalized() : Vector3::Up();
  normals_ = std::move(n);
  Touch();
}

// Finds the direction in which u grows across each triangle, sums it per vertex and makes it
// perpendicular to the normal. Normals must be current before the call; where they are missing, up
// is used. If the UV count differs from the vertex count, every tangent is the default (1, 0, 0,
// 1).
void Mesh::RecalculateTangents() {
  std::vector<Vector3> t(vertices_.size(), Vector3::Zero());
  if (uv_.size() == vertices_.size())
    for (auto& s : subMeshes_)
      for (size_t i = 0; i + 2 < s.size(); i += 3) {
        const int i0 = s[i], i1 = s[i + 1], i2 = s[i + 2];
        const Vector3 e1 = vertices_[i1] - vertices_[i0], e2 = vertices_[i2] - vertices_[i0];
        const Vector2 d1 = uv_[i1] - uv_[i0], d2 = uv_[i2] - uv_[i0];
        // Twice the signed area of the triangle in UV space. A triangle with almost none has no
        // usable u direction and is skipped, which also avoids dividing by zero.
        const float det = d1.x * d2.y - d2.x * d1.y;
        if (std::fabs(det) < 1e-12f) continue;
        // For corners (0,0,0), (0,1,0), (1,1,0) with UVs (0,0), (0,1), (1,1), det is -1 and the
        // result is (1, 0, 0), the way u grows.
        const Vector3 tan = (e1 * d2.y - e2 * d1.y) / det;
        t[i0] += tan;
        t[i1] += tan;
        t[i2] += tan;
      }
  tangents_.assign(vertices_.size(), Vector4(1, 0, 0, 1));
  for (size_t i = 0; i < t.size(); ++i) {
    Vector3 nrm = i < normals_.size() ? normals_[i] : Vector3::Up();
    // Removes the part along the normal. If nearly nothing is left, the default assigned above
    // stays.
    Vector3 tan = t[i] - nrm * Vector3::Dot(nrm, t[i]);
    if (tan.SqrMagnitude() < 1e-12f) continue;
    tan = tan.Normalized();
    tangents_[i] = Vector4(tan.x, tan.y, tan.z, 1);
  }
  Touch();
}

// Empties every list and resets the bounds; the mesh object itself stays, so its holders see it
// empty.
void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  tangents_.clear();
  colors_.clear();
  subMeshes_.clear();
  bounds_ = Bounds();
  Touch();
}

// ---- primitives ------------------------------------------------------------------------------------------------
namespace {

// Collects a shape's vertices and triangles. Add pushes to all three vertex lists, so they stay
// equally long, and returns the new index for use in triangles. Quad splits a-b-c-d along a-c.
struct Builder {
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> t;
  int Add(Vector3 p, Vector3 normal, Vector2 tex) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(tex);
    return static_cast<int>(v.size()) - 1;
  }
  // A quad a-b-c-d clockwise seen from the front.
  void Quad(int a, int b, int c, int d) { t.insert(t.end(), {a, b, c, a, c, d}); }
};

// `right` and `up` are half extents, so a unit face takes 0.5 for each. The winding follows from
// them alone: up × right must point along `normal`, or the face is seen from the wrong side. Each
// face has four vertices of its own, which keeps a cube's edges hard.
void Face(Builder& b, Vector3 center, Vector3 right, Vector3 up, Vector3 normal) {
  const int a = b.Add(center - right - up, normal, {0, 0});
  const int c1 = b.Add(center - right + up, normal, {0, 1});
  const int c2 = b.Add(center + right + up, normal, {1, 1});
  const int d = b.Add(center + right - up, normal, {1, 0});
  b.Quad(a, c1, c2, d);
}

// A lathe around y: rings of (radius, y, normal-y) from bottom to top.
void Lathe(Builder& b, const std::vector<std::pair<Vector2, Vector2>>& profile, int segments) {
  // One vertex more than there are segments: the first and last share a position but carry u = 0
  // and u = 1, so the texture does not run backwards across the seam.
  const int ringSize = segments + 1;
  // Indices are offset by what the builder already holds, so several parts can go into one mesh.
  const int base = static_cast<int>(b.v.size());
  for (size_t r = 0; r < profile.size(); ++r) {
    const float radius = profile[r].first.x, y = profile[r].first.y;
    for (int s = 0; s <= segments; ++s) {
      // Angle 0 points along +z and a quarter turn along +x.
      const float a = 2.0f * Mathf::PI * s / segments;
      const Vector3 dir(std::sin(a), 0, std::cos(a));
      Vector3 normal = dir * profile[r].second.x + Vector3(0, profile[r].second.y, 0);
      normal = normal.SqrMagnitude() > 0 ? normal.Normalized() : Vector3::Up();
      // v grows by ring number, not by height, and the division needs a profile of at least two
      // rings.
      b.Add(Vector3(dir.x * radius, y, dir.z * radius), normal,
            {static_cast<float>(s) / segments, static_cast<float>(r) / (profile.size() - 1)});
    }
  }
  for (size_t r = 0; r + 1 < profile.size(); ++r)
    for (int s = 0; s < segments; ++s) {
      // With 24 segments a ring has 25 vertices, so ring 1, step 3 starts at base + 28 and the
      // vertex above it is base + 53.
      const int a = base + static_cast<int>(r) * ringSize + s;
      const int up = a + ringSize;
      // Seen from outside, a growing angle moves to the viewer's left.
      b.Quad(a, a + 1, up + 1, up);
    }
}

// A fan around a centre vertex. The rim has its own vertices with the flat normal, so a cylinder's
// edge stays sharp against its side.
void Disc(Builder& b, float y, float radius, bool facingUp, int segments) {
  const Vector3 normal = facingUp ? Vector3::Up() : Vector3::Down();
  const int center = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
  const int first = static_cast<int>(b.v.size());
  for (int s = 0; s <= segments; ++s) {
    const float a = 2.0f * Mathf::PI * s / segments;
    b.Add({std::sin(a) * radius, y, std::cos(a) * radius}, normal,
          {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
  }
  for (int s = 0; s < segments; ++s) {
    // The order is swapped for a disc facing down, so that it is clockwise when seen from below.
    if (facingUp)
      b.t.insert(b.t.end(), {center, first + s, first + s + 1});
    else
      b.t.insert(b.t.end(), {center, first + s + 1, first + s});
  }
}

}  // namespace

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
  Builder b;
  constexpr int seg = 24;
  switch (type) {
    case PrimitiveType::Cube: {
      const float h = 0.5f;
      // Each pair of right and up is chosen so that up × right gives the normal passed with it;
      // here y × x gives -z.
      Face(b, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, Vector3::Back());
      Face(b, {0, 0, h}, {-h, 0, 0}, {0, h, 0}, Vector3::Forward());
      Face(b, {h, 0, 0}, {0, 0, h}, {0, h, 0}, Vector3::Right());
      Face(b, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}, Vector3::Left());
      Face(b, {0, h, 0}, {h, 0, 0}, {0, 0, h}, Vector3::Up());
      Face(b, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}, Vector3::Down());
      break;
    }
    case PrimitiveType::Quad: Face(b, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, Vector3::Back()); break;
    case PrimitiveType::Plane: {
      constexpr int n = 10;
      // An 11 by 11 grid of vertices, one unit apart from -5 to 5, makes 100 cells and 200
      // triangles.
      for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x)
          b.Add({x - 5.0f, 0, z - 5.0f}, Vector3::Up(), {static_cast<float>(x) / n, static_cast<float>(z) / n});
      for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
          // For x = 2, z = 1 this is 13, and the quad is 13, 24, 25, 14.
          const int a = z * (n + 1) + x;
          b.Quad(a, a + n + 1, a + n + 2, a + 1);
        }
      break;
    }
    case PrimitiveType::Sphere: {
      std::vector<std::pair<Vector2, Vector2>> profile;
      constexpr int rings = 16;
      for (int r = 0; r <= rings; ++r) {
        // The angle runs from the bottom pole at -90° to the top at 90°; ring 8 is the equator
        // with radius 0.5.
        const float phi = Mathf::PI * r / rings - Mathf::PI / 2;
        profile.push_back({{0.5f * std::cos(phi), 0.5f * std::sin(phi)}, {std::cos(phi), std::sin(phi)}});
      }
      Lathe(b, profile, seg);
      break;
    }
    case PrimitiveType::Cylinder: {
      // Both rings have a purely outward normal, and the ends are closed by separate discs. The
      // result is 2 units high.
      Lathe(b, {{{0.5f, -1}, {1, 0}}, {{0.5f, 1}, {1, 0}}}, seg);
      Disc(b, 1, 0.5f, true, seg);
      Disc(b, -1, 0.5f, false, seg);
      break;
    }
    case PrimitiveType::Capsule: {
      std::vector<std::pair<Vector2, Vector2>> profile;
      constexpr int cap = 8;
      // The lower half sphere is centred at y = -0.5 and the upper at 0.5. Both loops include
      // their equator, and the band that Lathe puts between those two rings is the straight side.
      // The total height is 2.
      for (int r = 0; r <= cap; ++r) {
        const float phi = Mathf::PI / 2 * r / cap - Mathf::PI / 2;
        profile.push_back({{0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi)}, {std::cos(phi), std::sin(phi)}});
      }
      for (int r = 0; r <= cap; ++r) {
        const float phi = Mathf::PI / 2 * r / cap;
        profile.push_back({{0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)}, {std::cos(phi), std::sin(phi)}});
      }
      Lathe(b, profile, seg);
      break;
    }
  }
  auto m = std::make_shared<Mesh>();
  m->SetName(EnumName(type));
  // The order matters: SetTriangles checks indices against these vertices, and RecalculateTangents
  // reads the normals, UVs and triangles.
  m->SetVertices(std::move(b.v));
  m->SetNormals(std::move(b.n));
  m->SetUV(std::move(b.uv));
  m->SetTriangles(std::move(b.t));
  m->RecalculateTangents();
  return m;
}

std::shared_ptr<Mesh> Mesh::BuiltIn(PrimitiveType type) {
  // Immutable once made, so one per process is safe to share between runtimes.
  static std::map<PrimitiveType, std::shared_ptr<Mesh>> cache;
  // The first request for a type inserts a null entry, which is then filled. Later callers get the
  // same object, so a mesh that will be edited should come from CreatePrimitive.
  auto& m = cache[type];
  if (!m) m = CreatePrimitive(type);
  return m;
}

// ---- loader ----------------------------------------------------------------------------------------------------
namespace {

// Each entry must hold exactly N numbers. Entries are appended as they are read, so `out` may be
// partly filled after a failure; the loader then gives up the whole mesh. The comma in the returns
// sets the error and yields false.
template <class V, int N>
bool ReadVectors(const nlohmann::json& j, std::vector<V>& out, std::string& error, const char* what) {
  if (!j.is_array()) return error = std::string(what) + " must be a list", false;
  for (auto& e : j) {
    if (!e.is_array() || e.size() != N)
      return error = std::string(what) + " entries need " + std::to_string(N) + " numbers", false;
    float f[4] = {0, 0, 0, 1};
    for (int i = 0; i < N; ++i) {
      if (!json::ToFloat(e[i], f[i])) return error = std::string(what) + " entries need numbers", false;
    }
    if constexpr (N == 2)
      out.push_back(V(f[0], f[1]));
    else if constexpr (N == 3)
      out.push_back(V(f[0], f[1], f[2]));
    else
      out.push_back(V(f[0], f[1], f[2], f[3]));
  }
  return true;
}

// Triangle indices: whole numbers that fit an int (the range against the vertices is checked by SetTriangles).
bool ReadIndices(const nlohmann::json& j, std::vector<int>& out, std::string& error) {
  if (!j.is_array()) return error = "triangles must be a list of indices", false;
  out.clear();
  for (auto& e : j) {
    int index = 0;
    if (!json::ToInt(e, index)) return error = "triangle indices must be whole numbers", false;
    out.push_back(index);
  }
  return true;
}

// Reads either a named primitive or explicit geometry. A "primitive" key wins and the file's other
// keys are ignored. JSON exceptions are not caught here but in LoadMeshAsset.
std::shared_ptr<Asset> LoadMeshFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return error = "not a JSON object", nullptr;
  if (j.contains("primitive")) {
    // A value that is not a string is treated like an unknown name.
    auto type = j["primitive"].is_string() ? EnumParse<PrimitiveType>(j["primitive"].get<std::string>()) : std::nullopt;
    if (!type) return error = "unknown primitive", nullptr;
    auto m = Mesh::CreatePrimitive(*type);
    m->SetName(file.stem().stem().string());
    return m;
  }
  auto m = std::make_shared<Mesh>();
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<Vector4> c;
  // A missing list counts as empty, and then any triangle index is out of range.
  if (!ReadVectors<Vector3, 3>(j.value("vertices", nlohmann::json::array()), v, error, "vertices")) return nullptr;
  if (j.contains("normals") && !ReadVectors<Vector3, 3>(j["normals"], n, error, "normals")) return nullptr;
  if (j.contains("uv") && !ReadVectors<Vector2, 2>(j["uv"], uv, error, "uv")) return nullptr;
  if (j.contains("colors") && !ReadVectors<Vector4, 4>(j["colors"], c, error, "colors")) return nullptr;
  std::vector<Vector4> tangents;
  if (j.contains("tangents") && !ReadVectors<Vector4, 4>(j["tangents"], tangents, error, "tangents")) return nullptr;
  // Set before the triangles, which are checked against it.
  m->SetVertices(std::move(v));
  std::vector<std::vector<int>> subs;
  // "subMeshes" takes precedence over "triangles"; a plain "triangles" list becomes submesh 0.
  if (j.contains("subMeshes")) {
    if (!j["subMeshes"].is_array()) return error = "subMeshes must be a list", nullptr;
    for (auto& s : j["subMeshes"])
      if (!ReadIndices(s, subs.emplace_back(), error)) return nullptr;
  } else if (j.contains("triangles")) {
    if (!ReadIndices(j["triangles"], subs.emplace_back(), error)) return nullptr;
  }
  // One refused submesh fails the whole file.
  for (size_t i = 0; i < subs.size(); ++i)
    if (!m->SetTriangles(subs[i], static_cast<int>(i))) return error = "triangle indices out of range", nullptr;
  // Normals are worked out only when the file gives none, and this has to wait until the triangles
  // are in place.
  if (n.empty())
    m->RecalculateNormals();
  else
    m->SetNormals(std::move(n));
  m->SetUV(std::move(uv));
  // Tangents are taken as read; a file without them gives a mesh without them.
  m->SetTangents(std::move(tangents));
  std::vector<Color> colors;
  for (auto& x : c) colors.push_back(Color(x));
  m->SetColors(std::move(colors));
  // Covers a file with vertices but no triangles, for which SetTriangles never ran.
  m->RecalculateBounds();
  m->SetName(file.stem().stem().string());
  return m;
}

// The double whose shortest text is the float's, so files hold "0.1" rather than the float's long expansion.
double Tidy(float f) { return std::isfinite(f) ? std::stod(Strings::ToString(f)) : 0.0; }

// `n` is the number of components to write, 2 to 4. The conditions keep the third and fourth from
// being read on shorter vectors.
template <class V>
nlohmann::json Rows(const std::vector<V>& list, int n) {
  nlohmann::json out = nlohmann::json::array();
  for (const V& v : list) {
    const float f[4] = {v.x, v.y, n > 2 ? v[2] : 0, n > 3 ? v[3] : 0};
    nlohmann::json row = nlohmann::json::array();
    // Infinities and NaN come out as 0, because JSON has no way to write them.
    for (int i = 0; i < n; ++i) row.push_back(Tidy(f[i]));
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace

// Writes what LoadMeshFile reads. The ordered JSON type keeps the keys in the order they are
// added. Empty optional lists are left out, so a mesh saved without normals gets calculated ones
// when loaded.
std::string MeshFileText(const Mesh& mesh) {
  nlohmann::ordered_json j;
  j["vertices"] = Rows(mesh.vertices(), 3);
  // With two or more submeshes the division is kept, empty ones included; otherwise a single flat
  // list is enough.
  if (mesh.subMeshCount() > 1) {
    nlohmann::json subs = nlohmann::json::array();
    for (int i = 0; i < mesh.subMeshCount(); ++i) subs.push_back(mesh.GetTriangles(i));
    j["subMeshes"] = subs;
  } else {
    j["triangles"] = mesh.triangles();
  }
  if (!mesh.normals().empty()) j["normals"] = Rows(mesh.normals(), 3);
  if (!mesh.uv().empty()) j["uv"] = Rows(mesh.uv(), 2);
  if (!mesh.tangents().empty()) j["tangents"] = Rows(mesh.tangents(), 4);
  if (!mesh.colors().empty()) {
    nlohmann::json colors = nlohmann::json::array();
    for (const Color& c : mesh.colors()) colors.push_back({Tidy(c.r), Tidy(c.g), Tidy(c.b), Tidy(c.a)});
    j["colors"] = colors;
  }
  return j.dump(1) + "\n";
}

bool WriteMeshFile(const Mesh& mesh, const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  // The error code keeps this from throwing; a folder that could not be made shows up as a failed
  // open below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Binary mode keeps line ends the same on every platform.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return error = "cannot write " + file.string(), false;
  out << MeshFileText(mesh);
  // Closing flushes the buffer, so the test after it also catches late write errors such as a full
  // disk.
  out.close();
  if (!out) return error = "cannot write " + file.string(), false;
  return true;
}

// Parsing itself does not throw, but reading values from the parsed JSON can; such an exception
// becomes an error text and a null result.
std::shared_ptr<Asset> LoadMeshAsset(const std::filesystem::path& file, std::string& error) {
  try {
    return LoadMeshFile(file, error);
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return std::shared_ptr<Asset>();
  }
}

}  // namespace engine
