#pragma once
// The gallery: an endless horizontal pager over the screenshot records, newest first, drawn by a small ring of
// 2k + 1 page elements whatever the number of pictures. Page p lies at page-root position -p x D (D: the page
// template's width plus the gap); its picture is record p wrapped into the list. While shown it holds game time at
// 0 and moves on unscaled time.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tools/screenshot/ScreenshotData.h"

namespace MobileScreenshot {

class MobileScreenshotElement;
class MobileScreenshotManager;

class MobileScreenshotScrollView : public engine::Behaviour {
  ENGINE_TYPE(MobileScreenshotScrollView, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool setTimeScale = true;
  engine::Ref<MobileScreenshotManager> manager;
  int preLoadCountInSidee = 1;
  int preLoadDataLimit = -1;
  bool loop = true;
  std::vector<ScreenshotDataPtr> dataList;
  std::vector<engine::Ref<MobileScreenshotElement>> screenshotElementList;
  engine::Ref<MobileScreenshotElement> elementPrefab;
  engine::Color elementEmptyColor{0.5f, 0.5f, 0.5f, 1};
  engine::Ref<engine::RectTransform> showPosition;
  float pagesOffset = 10;
  engine::Vector3 pageLocalPositionVector;
  engine::Ref<engine::RectTransform> pageRoot;
  float targetPagePosition = 0;
  float pageMoveSpeed = 800;
  float pageMoveDuration = 1;
  int loopClampCount = 5;
  engine::Ref<engine::Transform> loadingFlag;
  float rotationSpeed = 0;
  engine::Ref<engine::Button> leftButton;
  engine::Ref<engine::Button> rightButton;
  engine::Ref<engine::GameObject> emptyListTip;
  engine::Ref<engine::Text> pageIndexText;
  std::string pageIndexFormat;
  engine::Ref<engine::ScrollRect> pageScrollRect;

  void Load(const std::vector<ScreenshotDataPtr>& list, int showIndex);
  void Init();
  void LoadAllSprites();
  void PageStep(int step) { PageStep(step, false); }
  void PageStep(int step, bool withoutTween);
  void PageLeft() { PageStep(-1); }
  void PageRight() { PageStep(1); }
  void ShowPageElement(int targetIndex, bool withoutTween);
  void FreshElementDatas(int targetIndex);
  int CaculatePageIndex(float position) const;
  void FreshIndexTextInfo(int index);
  bool InPreLoadRange(int recordIndex, int pageIndex) const;

  // The page's record (wrapped into the list) and element (wrapped into the ring).
  ScreenshotDataPtr Data(int pageIndex) const;
  MobileScreenshotElement* Element(int pageIndex) const;
  static int RepeatIndex(int index, int count);
  int DataIndex(const MobileScreenshotElement* element) const;
  int DataIndex(int elementIndex) const;

  float PageDistance() const;
  float LimitPosition() const { return PageDistance() * preLoadCountInSidee; }
  int CurrentDataIndex() const { return _currentDataIndex; }
  int TargetDataIndex() const { return CaculatePageIndex(targetPagePosition); }
  void SetTargetDataIndex(int value);
  float PageRootPosition() const;
  void SetPageRootPosition(float x);
  bool Dragging() const { return onDraging; }

  void HandleDragBegin();
  void HandleDrag() {}
  void HandleDragEnd();
  void Update() override;
  void AuthoringSetUp();

 private:
  void SetButtons(bool shown);
  int _currentDataIndex = 0;
  int _targetDataIndex = 0;
  bool onDraging = false;
};

}  // namespace MobileScreenshot
