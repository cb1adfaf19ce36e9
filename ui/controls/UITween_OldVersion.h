/*
 * Declares a component whose settings come in pairs, one half for showing and one for hiding, plus
 * three stored values for each kind of animation. tweenType decides which trio is used; the others
 * lie idle. Public methods act on this object, the static ones on all active tweens of a name, and
 * the private helpers carry out both.
 */
#pragma once
// The earlier form of the named show/hide tween, still on some authored objects: its own show and hide animations of
// one kind, static calls that reach every legacy tween of a name on an active object, and a migration command that
// puts a UITween with the same settings on the object.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/AnimationCurveField.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "ui/widget/UITween.h"

class UITween_OldVersion : public engine::Behaviour {
  ENGINE_TYPE(UITween_OldVersion, engine::Behaviour)
 public:
  // Separate from the global UITweenType used by UITween. The macro below repeats the names, so a
  // new kind has to be added in both places and in each switch over tweenType.
  enum class UITweenType { uiPosition = 0, uiScale = 1, uiRotate = 2, uiRectTransfrom = 3, uiColor = 4 };
  ENGINE_NESTED_ENUM(UITweenType, uiPosition, uiScale, uiRotate, uiRectTransfrom, uiColor)
  using TweenOverEvent = engine::AuthoredEvent<>;
  static void Reflect(engine::TypeInfo& t);

  UITweenType tweenType = UITweenType::uiPosition;
  std::string tweenName;
  float showTime = 0.5f, hideTime = 0.5f;
  float showDelayTime = 0, hideDelayTime = 0;
  engine::Ease showEase = engine::Ease::Linear;
  // When set, the matching curve is used in place of showEase or hideEase.
  bool useShowAnmation = false, useHideAnmation = false;
  engine::AnimationCurve showAnimationCurve, hideAnimationgCurve;
  engine::Ease hideEase = engine::Ease::Linear;
  // Covers the delayed calls as well as the animation, so both stay on one clock. With the default
  // they go on while game time is frozen.
  bool ignoreTimeScale = true;
  int showLoopTime = 1;
  engine::LoopType showLoopType = engine::LoopType::Restart;
  int hideLoopTime = 1;
  engine::LoopType hideLoopType = engine::LoopType::Restart;
  bool autoPlay = false, autoPlayThisID = false;
  bool isTweening = false, isRelated = false, isTransfromPosition = false, isSprite = false;
  // Record the last direction asked for, not whether the motion has finished. Both are false until
  // the first call that sets them.
  bool isShow = false, isHide = false;
  bool useTweenOverCall = false;
  // These hold a tweenName, so one entry can start a group of several tweens. An empty string ends
  // the chain.
  std::string ShowOverNextIDToPlayer, HideOverNextIDToPlayer;
  float ShowOverNextIDToPlayerDelay = 0, HideOverNextIDToPlayerDelay = 0;
  bool showOverIsUseShow = true, HideOverIsUseShow = true;
  // With isRelated on, Show and Hide treat the target and hide values as offsets, and the start
  // value is used only by SetShow.
  engine::Vector3 showStartPosition{}, showTargetPosition{}, hidePosition{};
  engine::Vector3 showStartAngle{}, showTargetAngle{}, hideAngle{};
  // Default to zero rather than one, so a scale left unset shrinks the object to nothing.
  engine::Vector3 showStartScale{}, showTargetScale{}, hideScale{};
  engine::Vector2 showStartSize{}, showTargetSize{}, hideSize{};
  // An unset colour has zero alpha and therefore makes the graphic invisible.
  engine::Color showStartColor{0, 0, 0, 0}, showTargetColor{0, 0, 0, 0}, hideColor{0, 0, 0, 0};
  engine::Ref<UITween_OldVersion> saveInPlay;
  TweenOverEvent OnOver;
  engine::Ref<UITween> newVersionTween;

  void Awake() override;
  void Start() override;

  static void ShowTween(std::string_view tweenId);
  static void HideTween(std::string_view tweenId);
  static void SetTweenShow(std::string_view tweenId);
  static void SetTweenTarget(std::string_view tweenId);
  static void SetTweenHide(std::string_view tweenId);
  static void ShowTween(std::span<const std::string> ids);
  static void HideTween(std::span<const std::string> ids);
  static void SetTweenShow(std::span<const std::string> ids);
  static void SetTweenTarget(std::span<const std::string> ids);
  static void SetTweenHide(std::span<const std::string> ids);
  static bool GetIsTweening(std::string_view tweenId);

  void Show();
  void Hide();
  void SetShow();
  void SetTarget();
  void SetHide();
  void ShowAllThisName();
  void HideAllThisName();
  void ShowUIByName() { ShowTween(tweenName); }
  void HideUIByName() { HideTween(tweenName); }
  void SetUIShowByName() { SetTweenShow(tweenName); }
  void SetUITargetByName() { SetTweenTarget(tweenName); }
  void SetUIHideByName() { SetTweenHide(tweenName); }
  void TweenOver();
  void ShowOverPlayNextTween();
  void HideOverPlayNextTween();
  void ChangeToNewVersion();

 private:
  // Selects one value of the active trio. Animate is only given Target or Hide, and treats
  // anything but Target as Hide.
  enum class State { Start, Target, Hide };
  void Apply(State s);
  engine::Object* AnimatedComponent();
  void Animate(State to, float duration, float delay, int loops, engine::LoopType loopType, bool useCurve,
               const engine::AnimationCurve& curve, engine::Ease ease);
  void After(float delay, std::function<void()> fn);
  engine::Ref<engine::RectTransform> rectTransform;
  // Cache for the non-sprite colour case, filled by AnimatedComponent on first use.
  engine::Ref<engine::Graphic> image;
};
