#pragma once
// The gallery button: opens the gallery and shows on a badge how many screenshots were kept since the gallery was
// last opened. The count lives in the preference store, so it outlives scenes and runs.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MobileScreenshot {

class MobileScreenshotBrowerButton : public engine::Behaviour {
  ENGINE_TYPE(MobileScreenshotBrowerButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static constexpr const char* kElementCountKey = "MobileScreenshotBrowerButton_ElementCount";

  engine::Ref<engine::Transform> dotFlag;
  engine::Ref<engine::Text> targetElementCountText;
  engine::Ref<engine::RectTransform> rootTransform;

  static MobileScreenshotBrowerButton* Instance() { return _instance.Get(); }
  static int GetElementCount();
  static void SetElementCount(int count);
  // Stores the count (at least 0) and redraws the scene's button.
  static void FreshElementCount(int count);
  static void AddElementCount(int count);
  static void ClearElementCount() { FreshElementCount(0); }
  static void ShowScreenshotBrowser();
  // Opens the gallery at the page whose index is the count of new screenshots, read before the gallery clears it.
  static void ShowScreenshotBrowserWithIndex();
  static int elementCount() { return elementCount_; }
  static void ResetStatics();

  void Start() override;
  // The same operations for buttons and events bound in scenes.
  void OpenGallery() { ShowScreenshotBrowser(); }
  void OpenGalleryAtNewCount() { ShowScreenshotBrowserWithIndex(); }
  void ClearCount() { ClearElementCount(); }

 private:
  void FreshElementCount(bool withoutTween);
  static inline engine::Ref<MobileScreenshotBrowerButton> _instance;
  static inline int elementCount_ = 0;
};

}  // namespace MobileScreenshot
