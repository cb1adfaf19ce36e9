#pragma once
// Keeps a promotion window's canvas in step with the screen's orientation: the scaler's reference resolution (its
// sides swapped for portrait) and two sets of objects shown only in portrait or only in landscape. Optionally sets
// the device's orientation and auto-rotation while the window is on and puts them back when it goes off.
//
// A desktop window does not rotate: the screen counts as portrait while the window is at least as high as wide,
// so turning the window (Screen::SetResolution) turns the canvas.
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/device/Device.h"
#include "engine/runtime/ScreenOrientationNames.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/CanvasScaler.h"

namespace Vorbel {

// A device orientation setting: the orientation (Unknown: leave the device alone) and the rotations allowed.
struct ScreenOrientationConfig {
  ENGINE_RECORD(ScreenOrientationConfig)
  static void Reflect(engine::TypeInfo& t);
  std::string tempName;
  engine::ScreenOrientation orientation = engine::ScreenOrientation::AutoRotation;
  bool autorotateToPortrait = false;
  bool autorotateToPortraitUpsideDown = false;
  bool autorotateToLandscapeRight = false;
  bool autorotateToLandscapeLeft = false;

  std::string ToString() const;
  // Both landscapes to LandscapeLeft, both portraits to Portrait; Unknown and AutoRotation stay.
  static engine::ScreenOrientation ClampScreenOrientationType(engine::ScreenOrientation orientation);
  bool IsAvailableOrientation(engine::ScreenOrientation target) const;
};

class PromotCanvasOrientation : public engine::Behaviour {
  ENGINE_TYPE(PromotCanvasOrientation, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool showDebugLog = false;
  engine::AuthoredEvent<> _canvasOrientationChangeEvent;
  std::vector<engine::Ref<engine::GameObject>> portraitStateItems;
  std::vector<engine::Ref<engine::GameObject>> landscapeStateItems;
  bool inChangeCanvasOrientation = false;
  bool detectCanvasOrientation = true;
  float detectCanvasOrientationDelay = 1;
  float detectCanvasOrientationLeft = 0.5f;
  bool setDeviceOrientation = false;
  ScreenOrientationConfig oldScreenOrientation;
  ScreenOrientationConfig targetScreenOrientation;

  static engine::ScreenOrientation screenOrientation();
  static engine::ScreenOrientation deviceOrientation();
  engine::CanvasScaler* rootCanvasScaler();
  engine::ScreenOrientation canvasOrientation();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void CheckCanvasOrientation();
  void SetCanvasToOrientation(engine::ScreenOrientation target);
  engine::Routine SetCanvasOrientation(engine::ScreenOrientation target);
  void SetScreenStateItems();
  void SetScreenStateItems(engine::ScreenOrientation state);
  void SetDeviceToScreenOrientation(const ScreenOrientationConfig& config);
  void ChangeDeviceToTargetScreenOrientation() { SetDeviceToScreenOrientation(targetScreenOrientation); }
  void ChangeDeviceBackToScreenOrientation() { SetDeviceToScreenOrientation(oldScreenOrientation); }
  void TriggerOrientationChangeEvent() { _canvasOrientationChangeEvent.Invoke(); }

 private:
  void Diagnose(const std::string& message) const;
  engine::Ref<engine::CanvasScaler> _rootCanvasScaler;
  engine::Ref<engine::Transform> _rootParentItem;
};

}  // namespace Vorbel
