#pragma once
// A camera: perspective or orthographic projection of the layers in its culling mask, drawn in depth order into the
// screen or its target texture. Screen points are in pixels from the bottom left; viewport points are 0..1; the z of
// either is the distance in front of the camera in world units.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/ui/CameraProjection.h"

namespace engine {

class RenderTexture;
class Cubemap;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
ENGINE_ENUM(CameraClearFlags, Skybox, SolidColor, Depth, Nothing)

class Camera : public Behaviour, public CameraProjection {
  ENGINE_TYPE(Camera, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height
  float depth = 0.0f;             // lower draws first
  int cullingMask = -1;
  // Per layer: objects further than this are not drawn (0: the far clip plane).
  std::vector<float> layerCullDistances = std::vector<float>(32, 0.0f);
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
  Rect rect{0, 0, 1, 1};  // viewport, normalised
  std::shared_ptr<RenderTexture> targetTexture;

  // The first enabled camera tagged "MainCamera" (nullptr when none).
  static Camera* main();
  // Enabled cameras on active objects, in depth order.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  // Size of what this camera draws into (its target texture, else the screen).
  int TargetWidth() const;
  int TargetHeight() const;
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const;

  // OpenGL conventions: view space looks down -z (our +z forward is flipped here), clip depth -1..1.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const override;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const override;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // The direction from the camera through a screen point (unit length).
  Vector3 ScreenPointDirection(const Vector3& screen) const;

  // Renders this camera now into its target (false, with an error, when there is no GPU context).
  bool Render();
  // Renders the six faces seen from this camera's position into the cube map.
  bool RenderToCubemap(const std::shared_ptr<Cubemap>& cubemap);

  // Makes sure the frame has a render system to draw (and cull) this camera.
  void OnEnable() override;

  // Whether a layer is in the culling mask.
  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }
};

}  // namespace engine
