#pragma once
// The promotion library's own more-games window: tabs, each a page of its own (usually a scroll list), switched by
// tab buttons with a slide on real time. A higher tab index lies to the right: going up slides the old page out to
// the left and the new one in from the right; going down the other way; equal indexes count as forward.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/tween/Easing.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Tween;
class UITexture;
}  // namespace engine

namespace Vorbel {

class PromotScrollList;

class PromotMoregameTapButton : public engine::Behaviour {
  ENGINE_TYPE(PromotMoregameTapButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::AuthoredEvent<PromotMoregameTapButton*> onClickEvent;
  engine::Ref<engine::Image> stateImage;
  std::shared_ptr<engine::UITexture> onStateSprite;
  std::shared_ptr<engine::UITexture> offStateSprite;
  engine::Ref<engine::Text> stateLable;
  engine::Color onStateLableColor = engine::Color::White();
  engine::Color offStateLableColor = engine::Color::White();

  void InvokeClickEvent() { onClickEvent.Invoke(this); }
  void SetButtonStateView(bool flag);
};

struct PromotMoregamesTap {
  ENGINE_RECORD(PromotMoregamesTap)
  static void Reflect(engine::TypeInfo& t);

  int tapIndex = -1;
  bool disactiveInHide = true;
  engine::Ref<PromotMoregameTapButton> tapButton;
  engine::Ref<engine::RectTransform> tapWindow;
  engine::Ref<PromotScrollList> scrollList;

  static PromotMoregamesTap* GetTapByButton(std::vector<PromotMoregamesTap>& list, const PromotMoregameTapButton* button);
  void CaculateScrollContentSize();
  void SetButtonStateView(bool flag);
};

class PromotMoregames : public engine::Behaviour {
  ENGINE_TYPE(PromotMoregames, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  using TweenList = std::vector<std::shared_ptr<engine::Tween>>;

  bool destroyToClose = true;
  engine::Ease hideTweenType = engine::Ease::OutQuad;
  engine::Ease showTweenType = engine::Ease::OutQuad;
  float tweenDuration = 0.3f;
  engine::Ref<engine::RectTransform> leftSideHideTransform;
  engine::Ref<engine::RectTransform> centerShowTransform;
  engine::Ref<engine::RectTransform> rightSideHideTransform;
  TweenList inTweeningTweens;
  // The authored record names the tab to start with by its button; afterwards the shown tab is one of `taps`.
  PromotMoregamesTap currentTap;
  std::vector<PromotMoregamesTap> taps;

  void Start() override { InitTapWindows(); }
  void OnDestroy() override;

  void InitTapWindows();
  void InitTapWindows(PromotMoregamesTap* initTap);
  void ChangeToTap(PromotMoregamesTap* nextTap, bool withoutTween);
  void OnTapClick(PromotMoregameTapButton* button);
  void Close();
  void CaculateScrollContentSize();
  void FinishWindowTweening();
  static void TweenTap(TweenList& list, PromotMoregamesTap* tab, engine::Vector2 start, engine::Vector2 end,
                       float duration, engine::Ease easing, bool switchOffAtEnd);
  engine::Vector2 leftSideHidePosition() const;
  engine::Vector2 centerShowPosition() const;
  engine::Vector2 rightSideHidePosition() const;
  // The shown tab: the authored record until the first change.
  PromotMoregamesTap* shownTap() { return current_ ? current_ : &currentTap; }

 private:
  PromotMoregamesTap* current_ = nullptr;
};

}  // namespace Vorbel
