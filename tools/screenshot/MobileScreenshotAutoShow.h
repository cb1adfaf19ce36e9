#pragma once
// The preview shown right after a capture, over a game held at time scale 0: the player keeps the picture (it
// shrinks and flies into the gallery button, whose badge counts one more) or discards it (the file is deleted and
// the picture slides away). In automatic mode it keeps the picture by itself. Everything runs on unscaled time.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tools/screenshot/ScreenshotData.h"

namespace MobileScreenshot {

class MobileScreenshotBrowerButton;
class MobileScreenshotElement;

class MobileScreenshotAutoShow : public engine::Behaviour {
  ENGINE_TYPE(MobileScreenshotAutoShow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool enableAutoShow = true;
  float autoHideShowDuration = 2;
  float intervalLeft = 0;
  engine::Ref<MobileScreenshotElement> showElement;
  float hideTweenDuration = 0.5f;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float delayShow = -1;
  bool autoHide = false;
  bool setTimeScale = true;
  engine::Ref<MobileScreenshotBrowerButton> browerButton;
  float maxAnimationLocalScale = 0.25f;
  engine::Ref<engine::RectTransform> animationRoot;
  engine::Ref<engine::RectTransform> animationHidePosition;
  engine::Ref<engine::RectTransform> animationSavePosition;
  engine::Ref<engine::RectTransform> animationSaveInitPosition;
  engine::Vector3 initLocalPosition;
  std::vector<engine::Ref<engine::GameObject>> buttons;
  engine::Ref<engine::Image> bgMask;
  engine::Color initBgMaskColor{0, 0, 0, 0};
  engine::Vector3 saveAnimationDurationVector{0.4f, 0.25f, 0.75f};
  engine::Vector3 saveAnimationRotationValueVector{20, -45, -405};
  engine::Ease saveMoveTweenType = engine::Ease::Linear;

  // Shows the preview for the record; false (and nothing shown) when the preview is off or there is no file.
  bool ShowWithCheck(const ScreenshotDataPtr& data);
  void Hide(bool withoutTween);
  void SaveCurrentScreenshot();
  void DiscardCurrentScreenshot();
  void BeginSaveAnimation();
  void BeginHideAnimation(bool saveFlag);
  void EndAnimation(bool addElementFlag);
  void AuthoringSetUp();

  bool Showing() const { return showing_; }
  // The keep animation's end scale for a gallery button of that diagonal, against a frame of that diagonal.
  float EndScale(float buttonDiagonal, float frameDiagonal) const;

  void Start() override;
  void Update() override;

 private:
  void HideBgAndButtons();
  void HideNow();
  // Ends the animation of the preview shown as number `serial`.
  void FinishAnimation(bool addElementFlag, int serial);
  engine::Vector3 initLocalScale;
  bool recorded_ = false;
  bool showing_ = false;
  bool animating_ = false;
  int serial_ = 0;
};

}  // namespace MobileScreenshot
