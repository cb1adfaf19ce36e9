/*
 * Merges the static meshes under a group into combined ones, grouped by material, layer and shadow
 * settings. Batch walks the hierarchy and sorts each non-empty sub-mesh into a bucket, cuts the
 * buckets into chunks by vertex count, and has ChunkBuilder turn each chunk into one mesh in the
 * group's space. Each result sits on a new child object recorded in combinedObjects, which lets a
 * later call skip it. The source renderers are switched off last, and removed if asked.
 */
#include "engine/render/batch/MeshCombiner.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Matrix4x4.h"
#include "engine/object/TypeInfo.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshCombiner::Reflect(TypeInfo& t) { t.Field("combinedObjects", &MeshCombiner::combinedObjects); }

namespace {

enum class Level { Low, Medium, High };

Level ParseLevel(const std::string& text, const std::string& where) {
  if (text == "low") return Level::Low;
  if (text == "medium") return Level::Medium;
  if (text == "high") return Level::High;
  Log::Error("MeshCombiner: unknown optimisation level \"" + text + "\"; using \"low\"", where);
  return Level::Low;
}

// One sub-mesh of one source, placed in the group's space.
struct Part {
  std::shared_ptr<Mesh> mesh;
  int submesh = 0;
  Matrix4x4 toGroup;
  int vertexCount = 0;  // distinct vertices its triangles use
};

struct Bucket {
  std::shared_ptr<Material> material;
  int layer = 0;
  ShadowCastingMode shadows = ShadowCastingMode::On;
  bool receiveShadows = true;
  std::vector<Part> parts;
};

// A vertex with all its channels, for merging equal ones.
struct VertexKey {
  // 3 position, 3 normal, 2 uv, 4 tangent and 4 colour values make 16. The match is exact, with no
  // tolerance, so vertices that differ by a rounding error stay apart.
  std::array<float, 16> values{};
  bool operator==(const VertexKey& o) const { return values == o.values; }
};
struct VertexKeyHash {
  // An FNV-1a style hash that takes in the bits of a whole float at each step.
  size_t operator()(const VertexKey& k) const {
    size_t h = 1469598103934665603ull;
    for (float f : k.values) h = (h ^ std::bit_cast<uint32_t>(f)) * 1099511628211ull;
    return h;
  }
};

class ChunkBuilder {
 public:
  // Settles the channels over the whole chunk before the first vertex is added, because Push
  // depends on the answer. Normals and tangents survive only if every part has them; uv and
  // colours are kept if one part does, and the others get the default uv and white.
  ChunkBuilder(const std::vector<const Part*>& parts, bool weld) : weld_(weld) {
    for (const Part* p : parts) {
      const Mesh& m = *p->mesh;
      const auto n = m.vertices().size();
      allNormals_ = allNormals_ && m.normals().size() == n;
      allTangents_ = allTangents_ && m.tangents().size() == n;
      anyUV_ = anyUV_ || m.uv().size() == n;
      anyColors_ = anyColors_ || m.colors().size() == n;
    }
    for (const Part* p : parts) Add(*p);
  }

  // Moves the vertex arrays into the mesh, so it can be called only once per builder.
  std::shared_ptr<Mesh> Make(const std::string& name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(name);
    mesh->SetVertices(std::move(vertices_));
    if (allNormals_) mesh->SetNormals(std::move(normals_));
    if (anyUV_) mesh->SetUV(std::move(uv_));
    if (allTangents_) mesh->SetTangents(std::move(tangents_));
    if (anyColors_) mesh->SetColors(std::move(colors_));
    mesh->SetTriangles(std::move(triangles_));
    // Has to follow SetTriangles, since normals are worked out from the faces.
    if (!allNormals_) mesh->RecalculateNormals();
    return mesh;
  }

 private:
  void Add(const Part& p) {
    const Mesh& m = *p.mesh;
    const auto n = m.vertices().size();
    // The inverse transpose keeps normals at right angles to their surface under uneven scale.
    // With scale (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0) before it is normalised.
    const Matrix4x4 normalMatrix = p.toGroup.Inverse().Transpose();
    // A mirroring placement turns the faces inside out unless the winding turns with it.
    const bool mirrored = p.toGroup.Determinant() < 0.0f;
    // Maps the source mesh's indices to the merged ones for this part alone. Vertices that the
    // sub-mesh does not use are never looked up and so never copied.
    std::unordered_map<int, int> remap;
    const std::vector<int>& tris = m.GetTriangles(p.submesh);
    std::vector<int> mapped(tris.size());
    for (size_t i = 0; i < tris.size(); ++i) {
      const int source = tris[i];
      auto found = remap.find(source);
      if (found == remap.end())
        found = remap.emplace(source, Push(m, source, n, p.toGroup, normalMatrix, mirrored)).first;
      mapped[i] = found->second;
    }
    // Triangle 0 1 2 is written as 0 2 1 when mirrored. The bound i + 2 leaves out an incomplete
    // last triangle.
    for (size_t i = 0; i + 2 < mapped.size(); i += 3) {
      triangles_.push_back(mapped[i]);
      triangles_.push_back(mirrored ? mapped[i + 2] : mapped[i + 1]);
      triangles_.push_back(mirrored ? mapped[i + 1] : mapped[i + 2]);
    }
  }

  int Push(const Mesh& m, int i, size_t n, const Matrix4x4& toGroup, const Matrix4x4& normalMatrix, bool mirrored) {
    const auto at = static_cast<size_t>(i);
    Vector3 position = toGroup.MultiplyPoint3x4(m.vertices()[at]);
    Vector3 normal = allNormals_ ? normalMatrix.MultiplyVector(m.normals()[at]).Normalized() : Vector3::Zero();
    Vector2 uv = m.uv().size() == n ? m.uv()[at] : Vector2();
    Vector4 tangent;
    if (allTangents_) {
      const Vector4& t = m.tangents()[at];
      Vector3 d = toGroup.MultiplyVector(Vector3(t.x, t.y, t.z)).Normalized();
      // w gives the side the bitangent points to, which a mirroring placement reverses.
      tangent = Vector4(d.x, d.y, d.z, mirrored ? -t.w : t.w);
    }
    Color color = m.colors().size() == n ? m.colors()[at] : Color::White();
    if (weld_) {
      // Adding 0 folds -0 into 0, so the two compare and hash alike.
      VertexKey key{{position.x + 0.0f, position.y + 0.0f, position.z + 0.0f, normal.x + 0.0f, normal.y + 0.0f,
                     normal.z + 0.0f, uv.x + 0.0f, uv.y + 0.0f, tangent.x + 0.0f, tangent.y + 0.0f, tangent.z + 0.0f,
                     tangent.w + 0.0f, color.r, color.g, color.b, color.a}};
      // The index offered is the one the vertex would get, so this must run before the push_back
      // below. If an equal vertex is already there, emplace changes nothing and its index is
      // returned.
      auto [it, fresh] = welded_.emplace(key, static_cast<int>(vertices_.size()));
      if (!fresh) return it->second;
    }
    // All five arrays grow together, even for channels that Make will drop, so one index fits them
    // all.
    vertices_.push_back(position);
    normals_.push_back(normal);
    uv_.push_back(uv);
    tangents_.push_back(tangent);
    colors_.push_back(color);
    return static_cast<int>(vertices_.size()) - 1;
  }

  bool weld_;
  bool allNormals_ = true, allTangents_ = true, anyUV_ = false, anyColors_ = false;
  std::vector<Vector3> vertices_, normals_;
  std::vector<Vector2> uv_;
  std::vector<Vector4> tangents_;
  std::vector<Color> colors_;
  std::vector<int> triangles_;
  std::unordered_map<VertexKey, int, VertexKeyHash> welded_;
};

// Counts before welding, so the result is the most vertices a part can add to a chunk.
int DistinctIndices(const std::vector<int>& tris) {
  std::unordered_map<int, bool> seen;
  for (int i : tris) seen.emplace(i, true);
  return static_cast<int>(seen.size());
}

}  // namespace

// Returns the number of combined objects made by this call, 0 without a game object. Those from
// earlier calls stay in place and are not counted.
int MeshCombiner::Batch(bool addMeshColliders, bool removeLeftovers, bool exportPattern, bool prepareForLightmapping,
                        const std::string& optimizationLevel) {
  (void)prepareForLightmapping;  // no light maps to prepare (see the header)
  GameObject* root = gameObject();
  if (!root) return 0;
  const Level level = ParseLevel(optimizationLevel, root->name());
  if (exportPattern)
    Log::Warning("MeshCombiner: the merged meshes are kept in memory; no pattern is exported", root->name());

  std::vector<GameObject*> made;
  // References whose object is gone give null and are passed over.
  for (auto& ref : combinedObjects)
    if (GameObject* g = ref.Get()) made.push_back(g);
  auto isOurs = [&](GameObject* g) { return std::find(made.begin(), made.end(), g) != made.end(); };

  // Sources, in hierarchy order: switched-off objects below the group draw nothing and stay out.
  std::vector<MeshRenderer*> sources;
  std::vector<Bucket> buckets;
  const Matrix4x4 groupFromWorld = root->transform()->worldToLocalMatrix();
  // The lambda receives itself as an argument so that it can recurse. Being static passes down: a
  // child of a static object counts as static even if its own flag is off. Objects made by earlier
  // calls are skipped with everything below them.
  auto visit = [&](auto& self, GameObject* g, bool staticAbove) -> void {
    if (isOurs(g)) return;
    const bool isStatic = staticAbove || g->isStatic();
    if (isStatic)
      if (auto* r = g->GetComponent<MeshRenderer>(); r && r->enabled() && !r->isPartOfStaticBatch) {
        auto* filter = g->GetComponent<MeshFilter>();
        std::shared_ptr<Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
        if (mesh && mesh->vertexCount() > 0) {
          sources.push_back(r);
          const Matrix4x4 toGroup = groupFromWorld * g->transform()->localToWorldMatrix();
          const auto& materials = r->sharedMaterials();
          for (int s = 0; s < mesh->subMeshCount(); ++s) {
            if (mesh->GetTriangles(s).empty()) continue;
            std::shared_ptr<Material> material;
            // Sub-meshes beyond the last material reuse it: with 2 materials, sub-mesh 3 takes
            // index 1.
            if (!materials.empty())
              material = materials[std::min<size_t>(static_cast<size_t>(s), materials.size() - 1)];
            // Materials are compared by pointer, so two separate copies with equal settings land
            // in different buckets.
            auto bucket = std::find_if(buckets.begin(), buckets.end(), [&](const Bucket& b) {
              return b.material == material && b.layer == g->layer() && b.shadows == r->shadowCastingMode &&
                     b.receiveShadows == r->receiveShadows;
            });
            if (bucket == buckets.end()) {
              buckets.push_back({material, g->layer(), r->shadowCastingMode, r->receiveShadows, {}});
              // push_back may move the vector's storage, so the iterator is taken afresh.
              bucket = buckets.end() - 1;
            }
            bucket->parts.push_back({mesh, s, toGroup, DistinctIndices(mesh->GetTriangles(s))});
          }
        }
      }
    std::vector<Transform*> kids = g->transform()->Children();
    for (Transform* k : kids)
      if (k && k->gameObject() && k->gameObject()->activeSelf()) self(self, k->gameObject(), isStatic);
  };
  visit(visit, root, false);

  int count = 0;
  auto emit = [&](const Bucket& b, const std::vector<const Part*>& chunk) {
    if (chunk.empty()) return;
    // Numbering goes on from the earlier results still alive: with 2 of them, the next is
    // "Combined Mesh 2".
    const std::string name = "Combined Mesh " + std::to_string(made.size());
    auto mesh = ChunkBuilder(chunk, level != Level::Low).Make(name);
    GameObject* g = GameObject::Create(name, root->scene());
    // The vertices are already in the group's space, so the new object must keep an unchanged
    // local placement under the root.
    g->transform()->SetParent(root->transform(), false);
    g->SetLayer(b.layer);
    g->SetStatic(true);
    g->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* r = g->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(b.material);
    r->shadowCastingMode = b.shadows;
    r->receiveShadows = b.receiveShadows;
    r->isPartOfStaticBatch = true;
    if (addMeshColliders) g->AddComponent<MeshCollider>()->SetMesh(mesh->vertices(), mesh->triangles());
    made.push_back(g);
    combinedObjects.emplace_back(g);
    ++count;
  };
  for (const Bucket& b : buckets) {
    // Holds pointers into b.parts, which stay valid because the buckets no longer change after the
    // walk.
    std::vector<const Part*> chunk;
    int vertices = 0;
    for (const Part& p : b.parts) {
      // Cuts before the part that would pass the limit; "high" never cuts. Two parts of 60% of the
      // limit each go into separate chunks. A single part above the limit still gets a chunk,
      // since an empty one is not cut.
      if (level != Level::High && !chunk.empty() && vertices + p.vertexCount > kMaxVertices) {
        emit(b, chunk);
        chunk.clear();
        vertices = 0;
      }
      chunk.push_back(&p);
      vertices += p.vertexCount;
    }
    // Sends out what is left after the last cut.
    emit(b, chunk);
  }

  // Waits until the merged objects exist. Each source is listed once however many sub-meshes it
  // has, so it is destroyed at most once.
  for (MeshRenderer* r : sources) {
    r->SetEnabled(false);
    if (!removeLeftovers) continue;
    // Fetched before the renderer is destroyed, as the filter is looked up through it afterwards.
    // The object itself and its other components stay.
    GameObject* g = r->gameObject();
    Destroy(r);
    if (auto* filter = g->GetComponent<MeshFilter>()) Destroy(filter);
  }
  return count;
}

}  // namespace engine
