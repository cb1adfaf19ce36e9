#pragma once
// The show/hide animation of the interface, addressed by name. A tween animates one kind of value of its own object
// between three states (show-start, shown, hidden), plays or jumps between them, raises its events, sends
// "MORVAUIShow" / "MORVAUIHide" to its object, switches `rootTarget` with its state and can start another named
// tween when it ends. Every enabled tween is in one registry; the static calls act on every tween of a name.
//
// Every animation and delayed call of a tween carries the tween as its identity and targets the tween or the animated
// component, so none outlives either. A new Show, Hide or jump first stops the tween's running animation, and Show
// and the jumps drop a pending one-shot completion action: a widget shown again while it hides stays open.
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Gradient.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/AnimationCurveField.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/GameObject.h"
#include "engine/object/GradientField.h"
#include "engine/object/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class Graphic;
class CanvasGroup;
class SpriteRenderer;
}  // namespace engine

enum class UITweenType {
  uiPosition = 0,
  uiScale = 1,
  uiRotate = 2,
  uiRectTransfrom = 3,
  uiColor = 4,
  CanvasGroupAlpha = 5,
  uiColorGradient = 6
};
ENGINE_ENUM(UITweenType, uiPosition, uiScale, uiRotate, uiRectTransfrom, uiColor, CanvasGroupAlpha, uiColorGradient)

class UITween : public engine::Behaviour {
  ENGINE_TYPE(UITween, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // ---- authored ----
  UITweenType tweenType = UITweenType::uiPosition;
  std::string tweenName;
  float showTime = 0.5f;
  float hideTime = 0.5f;
  float showDelayTime = 0;
  float hideDelayTime = 0;
  engine::Ease showEase = engine::Ease::Linear;
  bool useShowAnmation = false;
  bool useHideAnmation = false;
  engine::AnimationCurve showAnimationCurve;
  engine::AnimationCurve hideAnimationgCurve;
  engine::Ease hideEase = engine::Ease::Linear;
  bool ignoreTimeScale = true;
  int showLoopTime = 1;
  engine::LoopType showLoopType = engine::LoopType::Restart;
  int hideLoopTime = 1;
  engine::LoopType hideLoopType = engine::LoopType::Restart;
  bool autoPlay = false;
  bool autoPlayThisID = false;
  bool isTweening = false;
  bool isRelated = false;
  bool isTransfromPosition = false;
  bool isSprite = false;
  bool isShow = false;
  bool isHide = false;
  bool useTweenOverCall = false;
  std::string ShowOverNextIDToPlayer;
  std::string HideOverNextIDToPlayer;
  float ShowOverNextIDToPlayerDelay = 0;
  float HideOverNextIDToPlayerDelay = 0;
  bool showOverIsUseShow = true;
  bool HideOverIsUseShow = true;
  engine::Vector3 showStartPosition{}, showTargetPosition{}, hidePosition{};
  engine::Vector3 showStartAngle{}, showTargetAngle{}, hideAngle{};
  engine::Vector3 showStartScale{}, showTargetScale{}, hideScale{};
  engine::Vector2 showStartSize{}, showTargetSize{}, hideSize{};
  engine::Color showStartColor{0, 0, 0, 0}, showTargetColor{0, 0, 0, 0}, hideColor{0, 0, 0, 0};
  float startAlpha = 0, showTargetAlpha = 0, hideAlpha = 0;
  engine::Gradient colorGradient;
  float currentGradient = 0;
  float showStartColorGradient = 0, showTargetColorGradient = 0, hideColorGradient = 0;
  bool hideActive = false;
  bool showActive = true;
  engine::Ref<engine::GameObject> rootTarget;
  // One-shot: run and cleared at the end of the next animation.
  std::function<void()> OverCallBack;
  engine::AuthoredEvent<> TweenStartEvent;
  engine::AuthoredEvent<> TweenOverEvent;

  // ---- lifecycle ----
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // ---- instance operations ----
  void Show();
  void Hide();
  void SetShow();
  void SetTarget();
  void SetHide();
  void ShowAllThisName();
  void HideAllThisName();
  void ShowUIByName() { ShowTween(tweenName, true); }
  void HideUIByName() { HideTween(tweenName, true); }
  void SetUIShowByName() { SetTweenShow(tweenName); }
  void SetUITargetByName() { SetTweenTarget(tweenName); }
  void SetUIHideByName() { SetTweenHide(tweenName); }
  void TweenOver();
  void DoTweenStartEvent() { TweenStartEvent.Invoke(); }
  void DoTweenOverEvent() { TweenOverEvent.Invoke(); }
  void ShowOverPlayNextTween();
  void HideOverPlayNextTween();
  // Plays the hide animation; the action is not used (nothing needs it run).
  void PerformOnHideTweens(const std::function<void()>& callBack);
  void SetActive();

  // ---- current values of the object ----
  engine::Vector3 GetPositionValue();
  void SetPositionValue(const engine::Vector3& v);
  engine::Vector2 GetUiRectSizeValue();
  void SetUiRectSizeValue(const engine::Vector2& v);
  engine::Vector3 GetRotationValue();
  void SetRotationValue(const engine::Vector3& v);
  engine::Vector3 GetScaleValue();
  void SetScaleValue(const engine::Vector3& v);
  engine::Color GetColorValue();
  void SetColorValue(const engine::Color& c);
  engine::Color uIComponentColor() { return GetColorValue(); }
  float AlphaValue();
  void SetAlphaValue(float a);
  void GradientValue(float position);
  void UpdateCurrentGradientColorValue();

  engine::RectTransform* GetRectTrandform();
  engine::Graphic* GetImage();
  engine::CanvasGroup* GetCanvasGroup();
  engine::SpriteRenderer* GetSpriteRender();
  void CheckAndAddCanvasGroup();

  // ---- authoring commands ----
  void UpdateShowStartValue();
  void UpdateTargetValue();
  void UpdateHideValue();
  static void UpdateShowStartValue(const std::vector<engine::Ref<UITween>>& list);
  static void UpdateTargetValue(const std::vector<engine::Ref<UITween>>& list);
  static void UpdateHideValue(const std::vector<engine::Ref<UITween>>& list);
  static void UpdateCurrentGradientColorValue(const std::vector<engine::Ref<UITween>>& list);
  static void PaterConfigureFromPrefabTween(UITween* target, const UITween* source);

  // ---- registry ----
  static void AddTweenToList(UITween* tween);
  static void RemoveTweenFromList(UITween* tween);
  // The enabled tweens in registration order (destroyed entries pruned).
  static const std::vector<engine::Ref<UITween>>& TotalTweens();
  // Empties the registry; every new runtime starts with none.
  static void ClearRegistry();

  // ---- by name ----
  static void ShowTween(std::string_view tweenId, bool ingorePreState);
  static void HideTween(std::string_view tweenId, bool ingorePreState);
  static void SetTweenShow(std::string_view tweenId);
  static void SetTweenTarget(std::string_view tweenId);
  static void SetTweenHide(std::string_view tweenId);
  static bool GetIsTweening(std::string_view tweenId);
  static void ToggleToState(std::string_view tweenName, bool showFlag, bool ingorePreState, bool withoutTween);

  // ---- over several names ----
  static void ShowTween(const std::vector<std::string>& names, bool ingorePreState);
  static void ShowTween(bool ingorePreState, std::span<const std::string> names);
  static void HideTween(const std::vector<std::string>& names, bool ingorePreState);
  static void HideTween(bool ingorePreState, std::span<const std::string> names);
  static void SetTweenShow(const std::vector<std::string>& names);
  static void SetTweenShow(std::span<const std::string> names);
  static void SetTweenTarget(const std::vector<std::string>& names);
  static void SetTweenTarget(std::span<const std::string> names);
  static void SetTweenHide(const std::vector<std::string>& names);
  static void SetTweenHide(std::span<const std::string> names);

  // ---- over tween objects (null entries skipped) ----
  static void ShowTween(const std::vector<engine::Ref<UITween>>& items, bool ingorePreState);
  static void ShowTween(bool ingorePreState, std::span<const engine::Ref<UITween>> items);
  static void HideTween(const std::vector<engine::Ref<UITween>>& items, bool ingorePreState);
  static void HideTween(bool ingorePreState, std::span<const engine::Ref<UITween>> items);
  static void SetTweenShow(const std::vector<engine::Ref<UITween>>& items);
  static void SetTweenShow(std::span<const engine::Ref<UITween>> items);
  static void SetTweenTarget(const std::vector<engine::Ref<UITween>>& items);
  static void SetTweenTarget(std::span<const engine::Ref<UITween>> items);
  static void SetTweenHide(const std::vector<engine::Ref<UITween>>& items);
  static void SetTweenHide(std::span<const engine::Ref<UITween>> items);
  static void ToggleToState(const std::vector<engine::Ref<UITween>>& items, bool showFlag, bool ingorePreState,
                            bool withoutTween);
  static void ToggleToState(bool showFlag, bool ingorePreState, bool withoutTween,
                            std::span<const engine::Ref<UITween>> items);

  // ---- over one tween object (a null item logs "Target Item is null. --> " and the game time) ----
  static void ShowTween(UITween* item, bool ingorePreState);
  static void HideTween(UITween* item, bool ingorePreState);
  static void SetTweenShow(UITween* item);
  static void SetTweenTarget(UITween* item);
  static void SetTweenHide(UITween* item);

 private:
  enum class State { ShowStart, Target, Hide };
  // Stops every animation and delayed call this tween started.
  void StopOwn();
  // Stops the animations of the animated component (other tweens on it included), then this tween's own.
  void StopComponent();
  // Puts the value of the kind at one of the three states; false for a kind that cannot act (no canvas group, or
  // a kind outside the seven).
  bool ApplyState(State s);
  bool CanAnimate();
  void Animate(State to, float duration, float delay, int loops, engine::LoopType loopType, bool useCurve,
               const engine::AnimationCurve& curve, engine::Ease ease);
  void Jump(State s);
  void After(float delay, bool realTime, std::function<void()> fn);

  engine::Ref<engine::RectTransform> rectTransform_;
  engine::Ref<engine::Graphic> image_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
};
