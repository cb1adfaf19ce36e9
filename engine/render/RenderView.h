#pragma once
// What one camera draws in one pass, worked out without any GPU: the view and projection, the clear, the lights, and
// the culled renderers split into opaque (front to back) and transparent (back to front) lists. Back ends draw
// these as they are.
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace engine {

class Renderer;
class Mesh;
class Material;
class Sprite;
class Cubemap;
class RenderTexture;
class Transform;

struct DrawItem {
  Renderer* renderer = nullptr;  // valid for this pass only
  std::shared_ptr<Mesh> mesh;    // null for a sprite
  int subMesh = 0;
  std::shared_ptr<Material> material;
  std::shared_ptr<Sprite> sprite;
  Color spriteColor = Color::White();
  bool flipX = false, flipY = false;
  Matrix4x4 model;
  Bounds bounds;  // world box
  int layer = 0;
  float distance = 0;
  int queue = 2000;
  int sortingOrder = 0;
};

struct LightItem {
  LightType type = LightType::Directional;
  Vector3 position;
  Vector3 direction;  // where the light travels
  Color color = Color::White();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
};

// A projector's decal for one pass: the opaque draw items (indices into `RenderView::opaque`) it lies on.
struct ProjectorItem {
  Matrix4x4 worldToClip;
  std::shared_ptr<Material> material;
  std::vector<size_t> receivers;
};

struct SkyItem {
  bool present = false;
  std::shared_ptr<Cubemap> cubemap;  // null: a plain colour
  Color tint = Color::White();
  float exposure = 1;
  float rotation = 0;  // degrees about y
};

// What every camera of a frame culls from, worked out once for all of them: the lights and, per live renderer, its
// layer, world bounds and model matrix. Pointers are valid for this frame only.
struct FrameScene {
  struct Entry {
    Renderer* renderer = nullptr;
    std::shared_ptr<Mesh> mesh;  // a mesh renderer's mesh (null: it draws nothing)
    bool isMesh = false, isSprite = false;
    int layer = 0;
    Bounds bounds;
    Matrix4x4 model;
  };
  struct ProjectorEntry {
    Matrix4x4 worldToClip;
    std::shared_ptr<Material> material;
    int ignoreLayers = 0;
    Transform* root = nullptr;  // its own tree receives nothing
  };
  std::vector<LightItem> lights;  // the directional one first
  std::vector<Entry> renderers;   // creation order
  std::vector<ProjectorEntry> projectors;

  static FrameScene Gather();
};

struct RenderView {
  Camera* camera = nullptr;  // valid for this pass only
  Vector3 position;
  Quaternion rotation;
  Matrix4x4 view;
  Matrix4x4 projection;
  Rect pixelRect;
  int targetWidth = 0, targetHeight = 0;
  std::shared_ptr<RenderTexture> target;  // null: the screen
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color background;
  SkyItem sky;
  Color ambient;
  std::vector<LightItem> lights;  // the directional one first
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> transparent;
  std::vector<ProjectorItem> projectors;  // drawn after the opaque items, before the transparent ones
  // Without draw lists (a frame nobody reads): the renderers the pass sees, each once, in creation order.
  bool hasDrawLists = true;
  std::vector<Renderer*> seen;

  // The camera as it is, into its own target.
  static RenderView ForCamera(Camera& camera);
  // The same from a frame's gathered scene; without draw lists only `seen` is filled (the renderers that would have
  // draw items), which is all visibility needs.
  static RenderView ForCamera(Camera& camera, const FrameScene& scene, bool drawLists);
  // The camera's culling from another pose and projection (cube map faces).
  static RenderView ForCamera(Camera& camera, Vector3 position, Quaternion rotation, float fieldOfView, int width,
                              int height, std::shared_ptr<RenderTexture> target);

 private:
  void Cull(Camera& camera, const FrameScene& scene, bool drawLists);
};

}  // namespace engine
