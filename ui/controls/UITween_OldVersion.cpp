/*
 * Animates one property of a game object between a start, a target and a hide value, alone or for
 * each active tween that shares a name. The static calls gather matching tweens through Named and
 * run the instance method on each. Show and Hide set the flags, queue a message with After, snap
 * to the first value with Apply and leave the motion to Animate, whose completion returns through
 * TweenOver and may start another named group. AnimatedComponent links starting and stopping:
 * Animate uses its result as tween target, and the Set methods kill by it. Awake must run first,
 * because it fills rectTransform.
 */
#include "ui/controls/UITween_OldVersion.h"

#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

// The strings repeat the exact member spelling, odd ones such as hideAnimationgCurve included, so
// renaming a member also means deciding what happens to its registered name. newVersionTween is
// not registered; ChangeToNewVersion fills it.
void UITween_OldVersion::Reflect(engine::TypeInfo& t) {
  t.Field("tweenType", &UITween_OldVersion::tweenType)
      .Field("tweenName", &UITween_OldVersion::tweenName)
      .Field("showTime", &UITween_OldVersion::showTime)
      .Field("hideTime", &UITween_OldVersion::hideTime)
      .Field("showDelayTime", &UITween_OldVersion::showDelayTime)
      .Field("hideDelayTime", &UITween_OldVersion::hideDelayTime)
      .Field("showEase", &UITween_OldVersion::showEase)
      .Field("useShowAnmation", &UITween_OldVersion::useShowAnmation)
      .Field("useHideAnmation", &UITween_OldVersion::useHideAnmation)
      .Field("showAnimationCurve", &UITween_OldVersion::showAnimationCurve)
      .Field("hideAnimationgCurve", &UITween_OldVersion::hideAnimationgCurve)
      .Field("hideEase", &UITween_OldVersion::hideEase)
      .Field("ignoreTimeScale", &UITween_OldVersion::ignoreTimeScale)
      .Field("showLoopTime", &UITween_OldVersion::showLoopTime)
      .Field("showLoopType", &UITween_OldVersion::showLoopType)
      .Field("hideLoopTime", &UITween_OldVersion::hideLoopTime)
      .Field("hideLoopType", &UITween_OldVersion::hideLoopType)
      .Field("autoPlay", &UITween_OldVersion::autoPlay)
      .Field("autoPlayThisID", &UITween_OldVersion::autoPlayThisID)
      .Field("isTweening", &UITween_OldVersion::isTweening)
      .Field("isRelated", &UITween_OldVersion::isRelated)
      .Field("isTransfromPosition", &UITween_OldVersion::isTransfromPosition)
      .Field("isSprite", &UITween_OldVersion::isSprite)
      .Field("isShow", &UITween_OldVersion::isShow)
      .Field("isHide", &UITween_OldVersion::isHide)
      .Field("useTweenOverCall", &UITween_OldVersion::useTweenOverCall)
      .Field("ShowOverNextIDToPlayer", &UITween_OldVersion::ShowOverNextIDToPlayer)
      .Field("HideOverNextIDToPlayer", &UITween_OldVersion::HideOverNextIDToPlayer)
      .Field("ShowOverNextIDToPlayerDelay", &UITween_OldVersion::ShowOverNextIDToPlayerDelay)
      .Field("HideOverNextIDToPlayerDelay", &UITween_OldVersion::HideOverNextIDToPlayerDelay)
      .Field("showOverIsUseShow", &UITween_OldVersion::showOverIsUseShow)
      .Field("HideOverIsUseShow", &UITween_OldVersion::HideOverIsUseShow)
      .Field("showStartPosition", &UITween_OldVersion::showStartPosition)
      .Field("showTargetPosition", &UITween_OldVersion::showTargetPosition)
      .Field("hidePosition", &UITween_OldVersion::hidePosition)
      .Field("showStartAngle", &UITween_OldVersion::showStartAngle)
      .Field("showTargetAngle", &UITween_OldVersion::showTargetAngle)
      .Field("hideAngle", &UITween_OldVersion::hideAngle)
      .Field("showStartScale", &UITween_OldVersion::showStartScale)
      .Field("showTargetScale", &UITween_OldVersion::showTargetScale)
      .Field("hideScale", &UITween_OldVersion::hideScale)
      .Field("showStartSize", &UITween_OldVersion::showStartSize)
      .Field("showTargetSize", &UITween_OldVersion::showTargetSize)
      .Field("hideSize", &UITween_OldVersion::hideSize)
      .Field("showStartColor", &UITween_OldVersion::showStartColor)
      .Field("showTargetColor", &UITween_OldVersion::showTargetColor)
      .Field("hideColor", &UITween_OldVersion::hideColor)
      .Field("saveInPlay", &UITween_OldVersion::saveInPlay)
      .Field("OnOver", &UITween_OldVersion::OnOver);
  // Only methods without parameters are listed. The static calls need a name and are overloaded,
  // so the ByName wrappers stand in for them and pass this object's own tweenName.
  t.Method("Show", &UITween_OldVersion::Show)
      .Method("Hide", &UITween_OldVersion::Hide)
      .Method("SetShow", &UITween_OldVersion::SetShow)
      .Method("SetTarget", &UITween_OldVersion::SetTarget)
      .Method("SetHide", &UITween_OldVersion::SetHide)
      .Method("ShowAllThisName", &UITween_OldVersion::ShowAllThisName)
      .Method("HideAllThisName", &UITween_OldVersion::HideAllThisName)
      .Method("ShowUIByName", &UITween_OldVersion::ShowUIByName)
      .Method("HideUIByName", &UITween_OldVersion::HideUIByName)
      .Method("SetUIShowByName", &UITween_OldVersion::SetUIShowByName)
      .Method("SetUITargetByName", &UITween_OldVersion::SetUITargetByName)
      .Method("SetUIHideByName", &UITween_OldVersion::SetUIHideByName)
      .Method("TweenOver", &UITween_OldVersion::TweenOver)
      .Method("ShowOverPlayNextTween", &UITween_OldVersion::ShowOverPlayNextTween)
      .Method("HideOverPlayNextTween", &UITween_OldVersion::HideOverPlayNextTween)
      .Method("ChangeToNewVersion", &UITween_OldVersion::ChangeToNewVersion);
}

namespace {
// Every legacy tween of that name on an active object, in creation order.
std::vector<engine::Ref<UITween_OldVersion>> Named(std::string_view name) {
  // The list holds Refs instead of raw pointers because callers run Show, Hide and the like while
  // walking it. If one of those calls destroys a later entry, the caller's null check skips it.
  std::vector<engine::Ref<UITween_OldVersion>> out;
  // An unnamed tween has an empty tweenName, so without this return an empty id would match every
  // unnamed tween and drive them all together.
  if (name.empty()) return out;
  for (UITween_OldVersion* t : engine::FindObjectsOfType<UITween_OldVersion>())
    if (t->tweenName == name) out.emplace_back(t);
  return out;
}
}  // namespace

void UITween_OldVersion::Awake() {
  // isTweening is a reflected field and may arrive as true, yet no tween of this component has
  // been started at this point.
  isTweening = false;
  // Stays null on an object without a RectTransform; position tweens then use the plain transform,
  // and size tweens do nothing.
  rectTransform = GetComponent<engine::RectTransform>();
}

void UITween_OldVersion::Start() {
  if (autoPlay) Show();
  // Plays the whole group, not just this object. With an empty tweenName it plays nothing, since
  // Named returns an empty list.
  if (autoPlayThisID) ShowTween(tweenName);
}

// Every call searches the live objects afresh, so tweens created since the last call are included
// and nothing has to be registered or removed. The price is a full search per name.
void UITween_OldVersion::ShowTween(std::string_view id) {
  for (auto& t : Named(id))
    if (t) t->Show();
}
void UITween_OldVersion::HideTween(std::string_view id) {
  for (auto& t : Named(id))
    if (t) t->Hide();
}
void UITween_OldVersion::SetTweenShow(std::string_view id) {
  for (auto& t : Named(id))
    if (t) t->SetShow();
}
void UITween_OldVersion::SetTweenTarget(std::string_view id) {
  for (auto& t : Named(id))
    if (t) t->SetTarget();
}
void UITween_OldVersion::SetTweenHide(std::string_view id) {
  for (auto& t : Named(id))
    if (t) t->SetHide();
}
// Names are handled in list order, one search each. An empty list does nothing, and a name listed
// twice has its group started twice.
void UITween_OldVersion::ShowTween(std::span<const std::string> ids) {
  for (const auto& id : ids) ShowTween(std::string_view(id));
}
void UITween_OldVersion::HideTween(std::span<const std::string> ids) {
  for (const auto& id : ids) HideTween(std::string_view(id));
}
void UITween_OldVersion::SetTweenShow(std::span<const std::string> ids) {
  for (const auto& id : ids) SetTweenShow(std::string_view(id));
}
void UITween_OldVersion::SetTweenTarget(std::span<const std::string> ids) {
  for (const auto& id : ids) SetTweenTarget(std::string_view(id));
}
void UITween_OldVersion::SetTweenHide(std::span<const std::string> ids) {
  for (const auto& id : ids) SetTweenHide(std::string_view(id));
}
// Searches directly instead of through Named, so it can stop at the first running match. It also
// lacks Named's empty-name rule: an empty id here matches unnamed tweens.
bool UITween_OldVersion::GetIsTweening(std::string_view id) {
  for (UITween_OldVersion* t : engine::FindObjectsOfType<UITween_OldVersion>())
    if (t->tweenName == id && t->isTweening) return true;
  return false;
}

// Returns the object that serves as tween target and kill key, or null when the needed component
// is absent. Scale, rotation and local position all answer with the transform, so on one object
// they share a key and a kill made for one of them also reaches tweens the others started on it.
engine::Object* UITween_OldVersion::AnimatedComponent() {
  switch (tweenType) {
    case UITweenType::uiPosition:
      // This condition must stay the same as the ones in Apply and Animate. If they differed, a
      // Set method would kill by one object while the running tween was registered on the other.
      // The casts give both branches a common type.
      return isTransfromPosition || !rectTransform ? static_cast<engine::Object*>(transform())
                                                   : static_cast<engine::Object*>(rectTransform.Get());
    case UITweenType::uiScale:
    case UITweenType::uiRotate: return transform();
    case UITweenType::uiRectTransfrom: return rectTransform.Get();
    case UITweenType::uiColor:
      if (isSprite) return GetComponent<engine::SpriteRenderer>();
      // The graphic is looked up on first use and then kept; an empty or expired reference leads
      // to a new lookup.
      if (!image) image = GetComponent<engine::Graphic>();
      return image.Get();
  }
  return nullptr;
}

// Writes one of the three stored values at once, as an absolute value even when isRelated is on.
// It neither stops a running tween nor touches the flags, so callers do that themselves.
void UITween_OldVersion::Apply(State s) {
  auto pick = [s](const auto& a, const auto& b, const auto& c) {
    return s == State::Start ? a : (s == State::Target ? b : c);
  };
  switch (tweenType) {
    case UITweenType::uiPosition: {
      const engine::Vector3 p = pick(showStartPosition, showTargetPosition, hidePosition);
      if (isTransfromPosition || !rectTransform)
        transform()->SetLocalPosition(p);
      else
        rectTransform->SetAnchoredPosition3D(p);
      break;
    }
    case UITweenType::uiScale: transform()->SetLocalScale(pick(showStartScale, showTargetScale, hideScale)); break;
    case UITweenType::uiRotate:
      transform()->SetLocalEulerAngles(pick(showStartAngle, showTargetAngle, hideAngle));
      break;
    case UITweenType::uiRectTransfrom:
      if (rectTransform) rectTransform->SetSizeDelta(pick(showStartSize, showTargetSize, hideSize));
      break;
    case UITweenType::uiColor: {
      const engine::Color c = pick(showStartColor, showTargetColor, hideColor);
      if (isSprite) {
        if (auto* s2 = GetComponent<engine::SpriteRenderer>()) s2->color = c;
      } else if (auto* g = static_cast<engine::Graphic*>(AnimatedComponent())) {
        // The cast to Graphic holds because tweenType is uiColor and isSprite is false here, which
        // leaves AnimatedComponent only its Graphic branch.
        g->color = c;
      }
      break;
    }
  }
}

// Runs fn after the delay on the same clock as the animation. The callers' lambdas capture a bare
// this, which is sound only because self is tested before fn runs. The call is registered on this
// component, not on the animated one, so the kills in the Set methods are not aimed at it.
void UITween_OldVersion::After(float delay, std::function<void()> fn) {
  engine::Ref<UITween_OldVersion> self(this);
  engine::Tween::DelayedCall(
      delay,
      [self, fn = std::move(fn)] {
        if (self) fn();
      },
      ignoreTimeScale)
      ->SetTarget(this);
}

// Builds the tween from the current value to the target or hide value; the caller puts the start
// value in place beforehand. Without a component to animate it returns early, so isTweening is not
// raised and no completion follows.
void UITween_OldVersion::Animate(State to, float duration, float delay, int loops, engine::LoopType loopType,
                                 bool useCurve, const engine::AnimationCurve& curve, engine::Ease ease) {
  engine::Object* target = AnimatedComponent();
  if (!target) return;
  engine::Ref<UITween_OldVersion> self(this);
  auto pick = [to](const auto& b, const auto& c) { return to == State::Target ? b : c; };
  engine::TweenPtr tw;
  switch (tweenType) {
    case UITweenType::uiPosition: {
      // Decided once and captured, so getter and setter keep using the same property even if
      // isTransfromPosition is changed during the run.
      const bool local = isTransfromPosition || !rectTransform;
      tw = engine::Tween::To<engine::Vector3>(
          target,
          [self, local] {
            // The getter has to return something once the component is gone; the zero vector does
            // no harm because the setter then writes nothing.
            if (!self) return engine::Vector3{};
            return local ? self->transform()->localPosition() : self->rectTransform->anchoredPosition3D();
          },
          [self, local](engine::Vector3 v) {
            if (!self) return;
            if (local)
              self->transform()->SetLocalPosition(v);
            else
              self->rectTransform->SetAnchoredPosition3D(v);
          },
          pick(showTargetPosition, hidePosition), duration);
      break;
    }
    case UITweenType::uiScale:
      tw = engine::Tween::To<engine::Vector3>(
          target, [self] { return self ? self->transform()->localScale() : engine::Vector3{}; },
          [self](engine::Vector3 v) {
            if (self) self->transform()->SetLocalScale(v);
          },
          pick(showTargetScale, hideScale), duration);
      break;
    case UITweenType::uiRotate:
      // A relative rotation is turned into an absolute end angle here: at 30 degrees with a target
      // of 90, the end is 120. The current angle is read now, before the delay has passed, so a
      // turn made during the delay does not shift the end.
      tw = engine::TransformTween::LocalRotate(transform(),
                                               isRelated
                                                   ? transform()->localEulerAngles() + pick(showTargetAngle, hideAngle)
                                                   : pick(showTargetAngle, hideAngle),
                                               duration, engine::RotateMode::Fast);
      break;
    case UITweenType::uiRectTransfrom:
      tw = engine::Tween::To<engine::Vector2>(
          target, [self] { return self && self->rectTransform ? self->rectTransform->sizeDelta() : engine::Vector2{}; },
          [self](engine::Vector2 v) {
            if (self && self->rectTransform) self->rectTransform->SetSizeDelta(v);
          },
          pick(showTargetSize, hideSize), duration);
      break;
    case UITweenType::uiColor: {
      // The component itself is held, along with a copy of isSprite. Were isSprite read live,
      // switching it mid-run would make the casts below treat a Graphic as a SpriteRenderer or the
      // reverse.
      engine::Ref<engine::Object> comp(target);
      const bool sprite = isSprite;
      tw = engine::Tween::To<engine::Color>(
          target,
          [comp, sprite] {
            if (!comp) return engine::Color{};
            return sprite ? static_cast<engine::SpriteRenderer*>(comp.Get())->color
                          : static_cast<engine::Graphic*>(comp.Get())->color;
          },
          [comp, sprite](engine::Color c) {
            if (!comp) return;
            if (sprite)
              static_cast<engine::SpriteRenderer*>(comp.Get())->color = c;
            else
              static_cast<engine::Graphic*>(comp.Get())->color = c;
          },
          pick(showTargetColor, hideColor), duration);
      break;
    }
  }
  // Still empty only if tweenType holds a value outside the enum's cases.
  if (!tw) return;
  // Rotation is excluded from SetRelative because its end angle already contains the current one;
  // adding it again would turn the 120 of the example above into 150. The other kinds pass their
  // stored value as an offset, so a position of 10 with a target of 50 ends at 60.
  tw->SetDelay(delay)
      ->SetLoops(loops, loopType)
      ->SetIgnoreTimeScale(ignoreTimeScale)
      ->SetRelative(isRelated && tweenType != UITweenType::uiRotate)
      ->OnComplete([self] {
        if (self) self->TweenOver();
      });
  // A curve replaces the ease entirely; the ease setting is then ignored.
  if (useCurve)
    tw->SetEase(curve);
  else
    tw->SetEase(ease);
  // Raised as soon as the tween exists, so GetIsTweening already answers true during the delay.
  isTweening = true;
}

// Sets the direction flags first, because TweenOver later reads them to choose which follow-up to
// play.
void UITween_OldVersion::Show() {
  isShow = true;
  isHide = false;
  // Uses the same delay as the tween, so the message goes out about when the motion begins rather
  // than when Show is called. DontRequireReceiver allows for objects with no handler.
  After(showDelayTime, [this] { SendMessage("MORVAUIShow", {}, engine::SendMessageOptions::DontRequireReceiver); });
  // Applied before the delay, so the object waits at its start value. A relative tween skips this
  // and moves on from wherever the object is.
  if (!isRelated) Apply(State::Start);
  Animate(State::Target, showTime, showDelayTime, showLoopTime, showLoopType, useShowAnmation, showAnimationCurve,
          showEase);
}

void UITween_OldVersion::Hide() {
  isShow = false;
  isHide = true;
  After(hideDelayTime, [this] { SendMessage("MORVAUIHide", {}, engine::SendMessageOptions::DontRequireReceiver); });
  // Hiding begins at the full target value: an object caught at 30 on its way from 0 to 50 jumps
  // to 50, then moves to hidePosition.
  if (!isRelated) Apply(State::Target);
  Animate(State::Hide, hideTime, hideDelayTime, hideLoopTime, hideLoopType, useHideAnmation, hideAnimationgCurve,
          hideEase);
}

// Unlike SetTarget and SetHide, this leaves isShow and isHide as they were.
void UITween_OldVersion::SetShow() {
  if (auto* c = AnimatedComponent()) engine::Tween::Kill(c);
  Apply(State::Start);
  isTweening = false;
}

void UITween_OldVersion::SetTarget() {
  isShow = true;
  isHide = false;
  // The kill comes before Apply, since a tween still running would overwrite the new value on its
  // next step.
  if (auto* c = AnimatedComponent()) engine::Tween::Kill(c);
  Apply(State::Target);
  isTweening = false;
}

void UITween_OldVersion::SetHide() {
  isShow = false;
  isHide = true;
  if (auto* c = AnimatedComponent()) engine::Tween::Kill(c);
  Apply(State::Hide);
  // Cleared by hand, as this path does not call TweenOver.
  isTweening = false;
}

// Only this object's isShow is tested. If it is already set the whole group is left alone;
// otherwise members already shown are started again too.
void UITween_OldVersion::ShowAllThisName() {
  if (!isShow) ShowTween(tweenName);
}
void UITween_OldVersion::HideAllThisName() {
  if (!isHide) HideTween(tweenName);
}

void UITween_OldVersion::TweenOver() {
  // Cleared before OnOver, so a listener may start this tween again and the flag raised by Animate
  // stays up.
  isTweening = false;
  OnOver.Invoke();
  // useTweenOverCall governs only the follow-up tweens; OnOver has been invoked either way.
  if (!useTweenOverCall) return;
  if (isShow && !ShowOverNextIDToPlayer.empty()) {
    // A delay of exactly 0 starts the next group within this call, without going through the tween
    // scheduler.
    if (ShowOverNextIDToPlayerDelay == 0)
      ShowOverPlayNextTween();
    else
      After(ShowOverNextIDToPlayerDelay, [this] { ShowOverPlayNextTween(); });
  }
  if (isHide && !HideOverNextIDToPlayer.empty()) {
    if (HideOverNextIDToPlayerDelay == 0)
      HideOverPlayNextTween();
    else
      After(HideOverNextIDToPlayerDelay, [this] { HideOverPlayNextTween(); });
  }
}

// showOverIsUseShow picks what is done to the next group, not which group: finishing a show can
// just as well hide another panel.
void UITween_OldVersion::ShowOverPlayNextTween() {
  if (showOverIsUseShow)
    ShowTween(ShowOverNextIDToPlayer);
  else
    HideTween(ShowOverNextIDToPlayer);
}

void UITween_OldVersion::HideOverPlayNextTween() {
  if (HideOverIsUseShow)
    ShowTween(HideOverNextIDToPlayer);
  else
    HideTween(HideOverNextIDToPlayer);
}

// Copies the settings to a UITween on the same object. This component stays in place and keeps its
// own values; nothing here removes or disables it.
void UITween_OldVersion::ChangeToNewVersion() {
  // A second run finds the earlier UITween through newVersionTween and overwrites its settings
  // instead of adding another component.
  if (!newVersionTween) newVersionTween = gameObject()->AddComponent<UITween>();
  UITween* n = newVersionTween.Get();
  // Inside this class UITweenType means the nested enum, hence the leading :: for the other one.
  // Mapping case by case keeps the result right even if the two enums number their values
  // differently.
  switch (tweenType) {
    case UITweenType::uiPosition: n->tweenType = ::UITweenType::uiPosition; break;
    case UITweenType::uiScale: n->tweenType = ::UITweenType::uiScale; break;
    case UITweenType::uiRotate: n->tweenType = ::UITweenType::uiRotate; break;
    case UITweenType::uiRectTransfrom: n->tweenType = ::UITweenType::uiRectTransfrom; break;
    case UITweenType::uiColor: n->tweenType = ::UITweenType::uiColor; break;
  }
  n->tweenName = tweenName;
  n->showTime = showTime;
  n->hideTime = hideTime;
  n->showDelayTime = showDelayTime;
  n->hideDelayTime = hideDelayTime;
  n->showEase = showEase;
  n->useShowAnmation = useShowAnmation;
  n->useHideAnmation = useHideAnmation;
  n->showAnimationCurve = showAnimationCurve;
  n->hideAnimationgCurve = hideAnimationgCurve;
  n->hideEase = hideEase;
  n->ignoreTimeScale = ignoreTimeScale;
  n->showLoopTime = showLoopTime;
  n->showLoopType = showLoopType;
  n->hideLoopTime = hideLoopTime;
  n->hideLoopType = hideLoopType;
  n->autoPlay = autoPlay;
  n->autoPlayThisID = autoPlayThisID;
  n->isTweening = isTweening;
  n->isRelated = isRelated;
  n->isTransfromPosition = isTransfromPosition;
  n->isSprite = isSprite;
  n->isShow = isShow;
  n->isHide = isHide;
  n->useTweenOverCall = useTweenOverCall;
  n->ShowOverNextIDToPlayer = ShowOverNextIDToPlayer;
  n->HideOverNextIDToPlayer = HideOverNextIDToPlayer;
  n->ShowOverNextIDToPlayerDelay = ShowOverNextIDToPlayerDelay;
  n->HideOverNextIDToPlayerDelay = HideOverNextIDToPlayerDelay;
  n->showOverIsUseShow = showOverIsUseShow;
  n->HideOverIsUseShow = HideOverIsUseShow;
  n->showStartPosition = showStartPosition;
  n->showTargetPosition = showTargetPosition;
  n->hidePosition = hidePosition;
  n->showStartAngle = showStartAngle;
  n->showTargetAngle = showTargetAngle;
  n->hideAngle = hideAngle;
  n->showStartScale = showStartScale;
  n->showTargetScale = showTargetScale;
  n->hideScale = hideScale;
  n->showStartSize = showStartSize;
  n->showTargetSize = showTargetSize;
  n->hideSize = hideSize;
  n->showStartColor = showStartColor;
  n->showTargetColor = showTargetColor;
  n->hideColor = hideColor;
}
