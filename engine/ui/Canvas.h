#pragma once
// A canvas: the root of a UI tree (or a nested canvas with its own sort order). A root canvas in screen space is
// laid over the whole screen; in overlay mode its world units are screen pixels.
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/ui/CameraProjection.h"

namespace engine {

class RectTransform;

class Canvas : public Behaviour {
  ENGINE_TYPE(Canvas, Behaviour)
 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
  ENGINE_NESTED_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

  static void Reflect(TypeInfo& t);

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  // A nested canvas sorts by its own order only with this set.
  bool overrideSorting = false;
  // A camera component that implements CameraProjection (the render camera).
  Ref<Component> worldCamera;
  float planeDistance = 100.0f;
  float referencePixelsPerUnit = 100.0f;

  // Set by the canvas scaler on root canvases.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float value);

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The camera that projects this canvas to the screen, or none for overlay canvases (world units are pixels).
  const CameraProjection* EventCamera() const;
  RectTransform* rectTransform() const;

  // Places a root canvas over the screen (size, position, scale) and lays out its subtree.
  void UpdatePlacement();
  // Brings every canvas and layout up to date at once.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
