/*
 * Turns a camera and the live scene into a RenderView that a back end can draw without further
 * decisions. FrameScene::Gather walks the live lights, projectors and renderers once; each
 * ForCamera then fills in the pose, matrices, clear, sky and lights and hands the gathered scene
 * to Cull. Cull tests every gathered renderer against the camera's layers, distances and frustum,
 * then either lists it as seen or makes draw items, sorts them and attaches projectors. The world
 * box of a renderer is cached on the renderer itself, so it outlives the gathered scene.
 */
#include "engine/render/RenderView.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderLists.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// Frustum planes (a, b, c, d with ax+by+cz+d >= 0 inside) from a view-projection matrix.
struct Frustum {
  Vector4 planes[6];
  explicit Frustum(const Matrix4x4& m) {
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    auto add = [](Vector4 a, Vector4 b, float s) {
      return Vector4(a.x + s * b.x, a.y + s * b.y, a.z + s * b.z, a.w + s * b.w);
    };
    // A point is inside when -w <= x <= w in clip space, which gives row3 + row0 >= 0 and row3 -
    // row0 >= 0, and likewise for y and z. The planes are not normalized; only the sign of a
    // result is used, so their scale does not matter.
    planes[0] = add(r3, r0, 1);
    planes[1] = add(r3, r0, -1);
    planes[2] = add(r3, r1, 1);
    planes[3] = add(r3, r1, -1);
    planes[4] = add(r3, r2, 1);
    planes[5] = add(r3, r2, -1);
  }
  // Rejects a box only when it lies wholly behind one plane, so a box near a corner can pass while
  // outside. For the plane (1, 0, 0, 5) and a centre at x = -7, d is -2: an extent of 1 gives -1
  // and is rejected, an extent of 3 gives 1 and is kept.
  bool Intersects(const Bounds& b) const {
    for (const Vector4& p : planes) {
      const float r = b.extents.x * std::fabs(p.x) + b.extents.y * std::fabs(p.y) + b.extents.z * std::fabs(p.z);
      const float d = p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w;
      if (d + r < 0) return false;
    }
    return true;
  }
};

SkyItem SkyFromSettings() {
  SkyItem sky;
  auto m = RenderSettings::skybox();
  if (!m) return sky;
  sky.present = true;
  if (m->Kind("_Tex") == Material::PropertyKind::Texture)
    sky.cubemap = std::dynamic_pointer_cast<Cubemap>(m->GetTexture("_Tex"));
  // The first of these names that the material holds as a colour wins; with none of them the tint
  // stays white.
  for (const char* n : {"_Tint", "_SkyTint", "_Color"})
    if (m->Kind(n) == Material::PropertyKind::Color) {
      sky.tint = m->GetColor(n);
      break;
    }
  if (m->Kind("_Exposure") == Material::PropertyKind::Float) sky.exposure = m->GetFloat("_Exposure");
  if (m->Kind("_Rotation") == Material::PropertyKind::Float) sky.rotation = m->GetFloat("_Rotation");
  return sky;
}

}  // namespace

// Gathers the whole scene for this one camera; when several are drawn, gather once and use the
// overload below.
RenderView RenderView::ForCamera(Camera& camera) { return ForCamera(camera, FrameScene::Gather(), true); }

RenderView RenderView::ForCamera(Camera& camera, const FrameScene& scene, bool drawLists) {
  RenderView v;
  v.camera = &camera;
  v.position = camera.transform()->position();
  v.rotation = camera.transform()->rotation();
  v.view = camera.worldToCameraMatrix();
  v.projection = camera.projectionMatrix();
  v.pixelRect = camera.pixelRect();
  v.targetWidth = camera.TargetWidth();
  v.targetHeight = camera.TargetHeight();
  v.target = camera.targetTexture;
  v.clearFlags = camera.clearFlags;
  v.background = camera.backgroundColor;
  v.sky = SkyFromSettings();
  v.ambient = RenderSettings::ambientLight() * RenderSettings::State().ambientIntensity;
  v.lights = scene.lights;
  // Must come last: Cull reads the position, rotation, view and projection set above.
  v.Cull(camera, scene, drawLists);
  return v;
}

RenderView RenderView::ForCamera(Camera& camera, Vector3 position, Quaternion rotation, float fieldOfView, int width,
                                 int height, std::shared_ptr<RenderTexture> target) {
  RenderView v;
  v.camera = &camera;
  v.position = position;
  v.rotation = rotation;
  // View space looks down -z while the transform faces +z, hence the flip: a point 5 units ahead
  // ends up at z = -5.
  v.view = (Matrix4x4::TRS(position, rotation, Vector3::One()) * Matrix4x4::Scale({1, 1, -1})).Inverse();
  v.projection = Matrix4x4::Perspective(fieldOfView, static_cast<float>(width) / static_cast<float>(height),
                                        std::max(camera.nearClipPlane, 1e-4f), camera.farClipPlane);
  v.pixelRect = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  v.targetWidth = width;
  v.targetHeight = height;
  v.target = std::move(target);
  v.clearFlags = camera.clearFlags;
  v.background = camera.backgroundColor;
  v.sky = SkyFromSettings();
  v.ambient = RenderSettings::ambientLight() * RenderSettings::State().ambientIntensity;
  FrameScene scene = FrameScene::Gather();
  // The lights can be moved out before culling because Cull reads only the scene's renderers and
  // projectors.
  v.lights = std::move(scene.lights);
  v.Cull(camera, scene, true);
  return v;
}

FrameScene FrameScene::Gather() {
  FrameScene scene;
  std::vector<LightItem> directional, others;
  if (LiveList* live = render::Live(render::LightKind())) {
    live->ForEach<Light>([&](Light* l) {
      if (l->intensity <= 0) return;
      LightItem li;
      li.type = l->type;
      li.position = l->transform()->position();
      li.direction = l->transform()->forward();
      li.color = l->color;
      li.intensity = l->intensity;
      li.range = l->range;
      li.spotAngle = l->spotAngle;
      (l->type == LightType::Directional ? directional : others).push_back(li);
    });
  }
  // The brightest directional light leads; the rest are point-like (a spot counts as a point here).
  std::stable_sort(directional.begin(), directional.end(),
                   [](const LightItem& a, const LightItem& b) { return a.intensity > b.intensity; });
  // Further directional lights are dropped: of intensities 0.5, 1.2 and 0.8 only the 1.2 one
  // reaches the views. On a tie the one visited first stays in front.
  if (!directional.empty()) scene.lights.push_back(directional.front());
  for (auto& o : others) scene.lights.push_back(o);

  if (LiveList* projectors = render::Live(render::ProjectorKind())) {
    projectors->ForEach<Projector>([&](Projector* p) {
      if (!p->material) return;
      scene.projectors.push_back({p->worldToProjectorClip(), p->material, p->ignoreLayers, p->transform()->root()});
    });
  }

  LiveList* live = render::Live(render::RendererKind());
  if (!live) return scene;
  scene.renderers.reserve(live->size());
  live->ForEach<Renderer>([&](Renderer* r) {
    FrameScene::Entry e;
    e.renderer = r;
    e.layer = r->gameObject()->layer();
    e.model = r->transform()->localToWorldMatrix();
    // The exact type answers without the string compares a failing dynamic_cast makes.
    const TypeInfo& type = r->ExactType();
    Bounds local;
    if (type.IsA(MeshRenderer::StaticType())) {
      e.isMesh = true;
      e.mesh = static_cast<MeshRenderer*>(r)->DrawnMesh();
      if (e.mesh) local = e.mesh->bounds();
    } else {
      e.isSprite = type.IsA(SpriteRenderer::StaticType());
      local = r->localBounds();
    }
    // Most renderers stand still from frame to frame: their box is the one worked out last time.
    Renderer::GatheredBounds& kept = r->gathered_;
    const uint64_t version = r->transform()->Version();
    // Both keys are needed: a new mesh or sprite can change the local box while the transform's
    // version stays the same. The byte compare may recompute needlessly, as for 0.0 against -0.0,
    // but never keeps a box made from different bytes.
    if (!kept.known || kept.transformVersion != version || std::memcmp(&kept.local, &local, sizeof(Bounds)) != 0) {
      kept.world = Renderer::WorldBounds(local, e.model);
      kept.local = local;
      kept.transformVersion = version;
      kept.known = true;
    }
    e.bounds = kept.world;
    scene.renderers.push_back(std::move(e));
  });
  return scene;
}

void RenderView::Cull(Camera& camera, const FrameScene& scene, bool drawLists) {
  hasDrawLists = drawLists;
  // Projection times view maps world to clip space, so the planes come out in world space and can
  // be tested against world boxes directly.
  const Frustum frustum(projection * view);
  const Vector3 forward = rotation * Vector3::Forward();
  for (const FrameScene::Entry& e : scene.renderers) {
    Renderer* r = e.renderer;
    const int layer = e.layer;
    if (!camera.SeesLayer(layer)) continue;
    const Bounds& b = e.bounds;
    // Depth along the view direction, used for sorting; it can be negative for a large box whose
    // centre is behind the camera.
    const float distance = Vector3::Dot(b.center - position, forward);
    const float limit =
        layer < static_cast<int>(camera.layerCullDistances.size()) ? camera.layerCullDistances[layer] : 0;
    // Measured in a straight line to the renderer's origin, not by depth or box: 40 ahead and 40
    // to the side is about 56.6, beyond a limit of 50. Zero means no limit.
    if (limit > 0 && Vector3::Distance(r->transform()->position(), position) > limit) continue;
    if (!frustum.Intersects(b)) continue;
    // A renderer of neither kind falls through both branches, so it gets no draw item and is not
    // listed as seen.
    if (e.isMesh) {
      const auto& mesh = e.mesh;
      if (!mesh || mesh->subMeshCount() == 0) continue;
      if (!drawLists) {
        seen.push_back(r);
        continue;
      }
      const auto& mats = r->sharedMaterials();
      for (int s = 0; s < mesh->subMeshCount(); ++s) {
        DrawItem item;
        item.renderer = r;
        item.mesh = mesh;
        item.subMesh = s;
        // With fewer materials than submeshes the last one repeats: two materials over four
        // submeshes give 0, 1, 1, 1.
        item.material = mats.empty() ? nullptr : mats[std::min<size_t>(s, mats.size() - 1)];
        item.model = e.model;
        item.bounds = b;
        item.layer = layer;
        item.distance = distance;
        // Without a material the item counts as queue 2000 and so lands in the opaque list, below
        // the 2500 split.
        item.queue = item.material ? item.material->renderQueue() : 2000;
        item.sortingOrder = r->sortingOrder;
        (item.queue >= 2500 ? transparent : opaque).push_back(std::move(item));
      }
    } else if (e.isSprite) {
      auto* sr = static_cast<SpriteRenderer*>(r);
      if (!sr->sprite) continue;
      if (!drawLists) {
        seen.push_back(r);
        continue;
      }
      DrawItem item;
      item.renderer = r;
      item.sprite = sr->sprite;
      item.spriteColor = sr->color;
      item.flipX = sr->flipX;
      item.flipY = sr->flipY;
      item.material = sr->sharedMaterial();
      item.model = e.model;
      item.distance = distance;
      // Fixed, whatever queue the sprite's material has, so sprites always sort among the
      // transparent items.
      item.queue = 3000;
      item.sortingOrder = r->sortingOrder;
      transparent.push_back(std::move(item));
    }
  }
  // Nearest first within a queue, so near surfaces can hide those behind them before they are
  // shaded. The sorting order is not consulted here.
  std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.queue != b.queue ? a.queue < b.queue : a.distance < b.distance;
  });
  // Farthest first, for blending, but the sorting order outranks distance: order 0 at distance 5
  // is drawn before order 1 at distance 20.
  std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;
  });
  if (!drawLists) return;
  // Has to follow the sort, since receivers are stored as indices into the opaque list; reordering
  // it later would point them at other items.
  for (const FrameScene::ProjectorEntry& p : scene.projectors) {
    const Frustum reach(p.worldToClip);
    ProjectorItem item{p.worldToClip, p.material, {}};
    for (size_t i = 0; i < opaque.size(); ++i) {
      const DrawItem& d = opaque[i];
      // A set bit in ignoreLayers excludes that layer: a mask of 5 skips layers 0 and 2. The range
      // check comes first because shifting by 32 or more is undefined.
      if (!d.mesh || (d.layer >= 0 && d.layer < 32 && (static_cast<unsigned>(p.ignoreLayers) >> d.layer & 1u)) ||
          d.renderer->transform()->root() == p.root) continue;
      if (reach.Intersects(d.bounds)) item.receivers.push_back(i);
    }
    if (!item.receivers.empty()) projectors.push_back(std::move(item));
  }
}

}  // namespace engine
