/*
 * Animates one property of an object, chosen by tweenType, between a start, a target and a hide
 * value. Show and Hide cancel what this object had scheduled, put the property at its starting
 * value and hand over to Animate, whose completion runs TweenOver and may start further tweens by
 * name. SetShow, SetTarget and SetHide jump to a value without animating. Tweens enter a shared
 * registry when enabled and leave it when disabled, which is how the static functions find them by
 * name. The isShow and isHide flags change when a run begins, not when it ends.
 */
#include "ui/widget/UITween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

// A function-local static, built on first use, so it exists however early another static asks for
// it. It holds Refs, which test false once their object is gone.
std::vector<engine::Ref<UITween>>& Registry() {
  static std::vector<engine::Ref<UITween>> list;
  return list;
}

// Drops the entries whose tween has been destroyed; called before lookups and insertions so the
// list doesn't grow with dead Refs.
void Prune() {
  std::erase_if(Registry(), [](const engine::Ref<UITween>& r) { return !r; });
}

// Every registered tween of that name, in registration order, as they stand now (acting may change the registry).
std::vector<engine::Ref<UITween>> Named(std::string_view name) {
  std::vector<engine::Ref<UITween>> out;
  // An empty name matches nothing, so tweens left unnamed are not driven together by an empty id.
  if (name.empty()) return out;
  Prune();
  for (const auto& r : Registry())
    if (r && r->tweenName == name) out.push_back(r);
  return out;
}

// Returns void so that callers can log and leave in a single return statement.
void NullItem() { engine::Log::Error("Target Item is null. --> " + engine::Strings::ToString(engine::Time::time())); }

}  // namespace

void UITween::Reflect(engine::TypeInfo& t) {
  t.Field("tweenType", &UITween::tweenType)
      .Field("tweenName", &UITween::tweenName)
      .Field("showTime", &UITween::showTime)
      .Field("hideTime", &UITween::hideTime)
      .Field("showDelayTime", &UITween::showDelayTime)
      .Field("hideDelayTime", &UITween::hideDelayTime)
      .Field("showEase", &UITween::showEase)
      .Field("useShowAnmation", &UITween::useShowAnmation)
      .Field("useHideAnmation", &UITween::useHideAnmation)
      .Field("showAnimationCurve", &UITween::showAnimationCurve)
      .Field("hideAnimationgCurve", &UITween::hideAnimationgCurve)
      .Field("hideEase", &UITween::hideEase)
      .Field("ignoreTimeScale", &UITween::ignoreTimeScale)
      .Field("showLoopTime", &UITween::showLoopTime)
      .Field("showLoopType", &UITween::showLoopType)
      .Field("hideLoopTime", &UITween::hideLoopTime)
      .Field("hideLoopType", &UITween::hideLoopType)
      .Field("autoPlay", &UITween::autoPlay)
      .Field("autoPlayThisID", &UITween::autoPlayThisID)
      .Field("isTweening", &UITween::isTweening)
      .Field("isRelated", &UITween::isRelated)
      .Field("isTransfromPosition", &UITween::isTransfromPosition)
      .Field("isSprite", &UITween::isSprite)
      .Field("isShow", &UITween::isShow)
      .Field("isHide", &UITween::isHide)
      .Field("useTweenOverCall", &UITween::useTweenOverCall)
      .Field("ShowOverNextIDToPlayer", &UITween::ShowOverNextIDToPlayer)
      .Field("HideOverNextIDToPlayer", &UITween::HideOverNextIDToPlayer)
      .Field("ShowOverNextIDToPlayerDelay", &UITween::ShowOverNextIDToPlayerDelay)
      .Field("HideOverNextIDToPlayerDelay", &UITween::HideOverNextIDToPlayerDelay)
      .Field("showOverIsUseShow", &UITween::showOverIsUseShow)
      .Field("HideOverIsUseShow", &UITween::HideOverIsUseShow)
      .Field("showStartPosition", &UITween::showStartPosition)
      .Field("showTargetPosition", &UITween::showTargetPosition)
      .Field("hidePosition", &UITween::hidePosition)
      .Field("showStartAngle", &UITween::showStartAngle)
      .Field("showTargetAngle", &UITween::showTargetAngle)
      .Field("hideAngle", &UITween::hideAngle)
      .Field("showStartScale", &UITween::showStartScale)
      .Field("showTargetScale", &UITween::showTargetScale)
      .Field("hideScale", &UITween::hideScale)
      .Field("showStartSize", &UITween::showStartSize)
      .Field("showTargetSize", &UITween::showTargetSize)
      .Field("hideSize", &UITween::hideSize)
      .Field("showStartColor", &UITween::showStartColor)
      .Field("showTargetColor", &UITween::showTargetColor)
      .Field("hideColor", &UITween::hideColor)
      .Field("startAlpha", &UITween::startAlpha)
      .Field("showTargetAlpha", &UITween::showTargetAlpha)
      .Field("hideAlpha", &UITween::hideAlpha)
      .Field("colorGradient", &UITween::colorGradient)
      .Field("currentGradient", &UITween::currentGradient)
      .Field("showStartColorGradient", &UITween::showStartColorGradient)
      .Field("showTargetColorGradient", &UITween::showTargetColorGradient)
      .Field("hideColorGradient", &UITween::hideColorGradient)
      .Field("hideActive", &UITween::hideActive)
      .Field("showActive", &UITween::showActive)
      .Field("rootTarget", &UITween::rootTarget)
      .Field("TweenStartEvent", &UITween::TweenStartEvent)
      .Field("TweenOverEvent", &UITween::TweenOverEvent);
  // The last four methods also have static overloads that take a list; the casts select the member
  // without arguments.
  t.Method("Show", &UITween::Show)
      .Method("Hide", &UITween::Hide)
      .Method("SetShow", &UITween::SetShow)
      .Method("SetTarget", &UITween::SetTarget)
      .Method("SetHide", &UITween::SetHide)
      .Method("ShowAllThisName", &UITween::ShowAllThisName)
      .Method("HideAllThisName", &UITween::HideAllThisName)
      .Method("ShowUIByName", &UITween::ShowUIByName)
      .Method("HideUIByName", &UITween::HideUIByName)
      .Method("SetUIShowByName", &UITween::SetUIShowByName)
      .Method("SetUITargetByName", &UITween::SetUITargetByName)
      .Method("SetUIHideByName", &UITween::SetUIHideByName)
      .Method("TweenOver", &UITween::TweenOver)
      .Method("DoTweenStartEvent", &UITween::DoTweenStartEvent)
      .Method("DoTweenOverEvent", &UITween::DoTweenOverEvent)
      .Method("ShowOverPlayNextTween", &UITween::ShowOverPlayNextTween)
      .Method("HideOverPlayNextTween", &UITween::HideOverPlayNextTween)
      .Method("SetActive", &UITween::SetActive)
      .Method("UpdateShowStartValue", static_cast<void (UITween::*)()>(&UITween::UpdateShowStartValue))
      .Method("UpdateTargetValue", static_cast<void (UITween::*)()>(&UITween::UpdateTargetValue))
      .Method("UpdateHideValue", static_cast<void (UITween::*)()>(&UITween::UpdateHideValue))
      .Method("UpdateCurrentGradientColorValue",
              static_cast<void (UITween::*)()>(&UITween::UpdateCurrentGradientColorValue));
}

// ---- lifecycle ------------------------------------------------------------------------------------------------------

void UITween::Awake() {
  // No run of this object exists yet, whatever value the reflected field holds.
  isTweening = false;
  // Brings rootTarget in line with the stored isShow and isHide before the first run.
  SetActive();
}

// Registration follows the enabled state, so a disabled tween can't be found by name. It can still
// be shown through a pointer or a list of Refs, and Show activates rootTarget itself.
void UITween::OnEnable() { AddTweenToList(this); }
void UITween::OnDisable() { RemoveTweenFromList(this); }

void UITween::Start() {
  // With both options set this tween is started twice in a row, and the second Show cancels and
  // restarts the first. The second option also starts every other registered tween of the same
  // name.
  if (autoPlay) Show();
  if (autoPlayThisID) ShowTween(tweenName, true);
}

// ---- registry -------------------------------------------------------------------------------------------------------

void UITween::AddTweenToList(UITween* tween) {
  if (!tween) return;
  Prune();
  auto& list = Registry();
  // Keeps a tween in the list at most once; a duplicate would make one call by name start it
  // twice.
  if (std::find_if(list.begin(), list.end(), [tween](const auto& r) { return r.Get() == tween; }) == list.end())
    list.emplace_back(tween);
}

void UITween::RemoveTweenFromList(UITween* tween) {
  // Dead entries are dropped in the same pass, so a null argument only prunes.
  std::erase_if(Registry(), [tween](const engine::Ref<UITween>& r) { return !r || r.Get() == tween; });
}

// Tweens that are still enabled drop out too, and return only when AddTweenToList runs for them
// again.
void UITween::ClearRegistry() { Registry().clear(); }

// The reference is to the live registry. Showing or hiding tweens while iterating over it can add
// or remove entries and invalidate the iteration, so a caller that acts on the tweens needs its
// own copy.
const std::vector<engine::Ref<UITween>>& UITween::TotalTweens() {
  Prune();
  return Registry();
}

// ---- components -----------------------------------------------------------------------------------------------------

engine::RectTransform* UITween::GetRectTrandform() {
  // Looked up on first use and cached. Because the Ref is tested each time, a component that was
  // missing or has been destroyed is looked up again.
  if (!rectTransform_) rectTransform_ = GetComponent<engine::RectTransform>();
  return rectTransform_.Get();
}
// Asks for the Graphic base class, so any kind of UI graphic on the object will do.
engine::Graphic* UITween::GetImage() {
  if (!image_) image_ = GetComponent<engine::Graphic>();
  return image_.Get();
}
engine::CanvasGroup* UITween::GetCanvasGroup() {
  if (!canvasGroup_) canvasGroup_ = GetComponent<engine::CanvasGroup>();
  return canvasGroup_.Get();
}
engine::SpriteRenderer* UITween::GetSpriteRender() {
  if (!spriteRenderer_) spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
  return spriteRenderer_.Get();
}
// Used when authored values are captured. CanAnimate doesn't add a group, so at play time an alpha
// tween on an object without one doesn't run.
void UITween::CheckAndAddCanvasGroup() {
  if (!GetCanvasGroup()) canvasGroup_ = gameObject()->AddComponent<engine::CanvasGroup>();
}

// ---- current values -------------------------------------------------------------------------------------------------

engine::Vector3 UITween::GetPositionValue() {
  // Two coordinate spaces are in play: the transform's local position, or the anchored position of
  // the rect. An object without a rect falls back to the local position.
  if (isTransfromPosition) return transform()->localPosition();
  auto* rt = GetRectTrandform();
  return rt ? rt->anchoredPosition3D() : transform()->localPosition();
}
void UITween::SetPositionValue(const engine::Vector3& v) {
  auto* rt = GetRectTrandform();
  // Must choose the same space as GetPositionValue, or a tween would read its start in one space
  // and write its steps in the other.
  if (isTransfromPosition || !rt)
    transform()->SetLocalPosition(v);
  else
    rt->SetAnchoredPosition3D(v);
}
engine::Vector2 UITween::GetUiRectSizeValue() {
  auto* rt = GetRectTrandform();
  // Without a rect the size reads as zero, and the setter does nothing.
  return rt ? rt->sizeDelta() : engine::Vector2{};
}
void UITween::SetUiRectSizeValue(const engine::Vector2& v) {
  if (auto* rt = GetRectTrandform()) rt->SetSizeDelta(v);
}
engine::Vector3 UITween::GetRotationValue() { return transform()->localEulerAngles(); }
void UITween::SetRotationValue(const engine::Vector3& v) { transform()->SetLocalEulerAngles(v); }
engine::Vector3 UITween::GetScaleValue() { return transform()->localScale(); }
void UITween::SetScaleValue(const engine::Vector3& v) { transform()->SetLocalScale(v); }
// The isSprite flag decides between sprite renderer and UI graphic; the other component is not
// tried. White is returned when the chosen one is missing.
engine::Color UITween::GetColorValue() {
  if (isSprite) {
    auto* s = GetSpriteRender();
    return s ? s->color : engine::Color::White();
  }
  auto* g = GetImage();
  return g ? g->color : engine::Color::White();
}
void UITween::SetColorValue(const engine::Color& c) {
  if (isSprite) {
    if (auto* s = GetSpriteRender()) s->color = c;
  } else if (auto* g = GetImage()) {
    g->color = c;
  }
}
float UITween::AlphaValue() {
  auto* cg = GetCanvasGroup();
  // Without a group this reads 0, which can't be told apart from a fully transparent one.
  return cg ? cg->alpha : 0.0f;
}
void UITween::SetAlphaValue(float a) {
  if (auto* cg = GetCanvasGroup()) cg->alpha = a;
}
void UITween::GradientValue(float position) {
  // The position is stored as well as painted, because the gradient tween reads currentGradient
  // back as its current value.
  currentGradient = position;
  UpdateCurrentGradientColorValue();
}
// Goes through SetColorValue, so a gradient reaches a sprite or a graphic by the same isSprite
// rule as a plain colour.
void UITween::UpdateCurrentGradientColorValue() { SetColorValue(colorGradient.Evaluate(currentGradient)); }

// ---- states ---------------------------------------------------------------------------------------------------------

bool UITween::CanAnimate() {
  // Alpha is the one type that depends on a component here. The others count as runnable even if
  // their component is missing: their setters then do nothing, but the run still completes.
  switch (tweenType) {
    case UITweenType::CanvasGroupAlpha: return GetCanvasGroup() != nullptr;
    case UITweenType::uiPosition:
    case UITweenType::uiScale:
    case UITweenType::uiRotate:
    case UITweenType::uiRectTransfrom:
    case UITweenType::uiColor:
    case UITweenType::uiColorGradient: return true;
  }
  return false;
}

// Writes the start, target or hide value of the active type to the object at once. Returns false,
// with nothing written, when CanAnimate refuses.
bool UITween::ApplyState(State s) {
  if (!CanAnimate()) return false;
  // A generic lambda, since the three candidates are vectors, colours or floats depending on the
  // type; it returns a copy of the chosen one.
  auto pick = [s](const auto& start, const auto& target, const auto& hide) {
    return s == State::ShowStart ? start : (s == State::Target ? target : hide);
  };
  switch (tweenType) {
    case UITweenType::uiPosition: SetPositionValue(pick(showStartPosition, showTargetPosition, hidePosition)); break;
    case UITweenType::uiScale: SetScaleValue(pick(showStartScale, showTargetScale, hideScale)); break;
    case UITweenType::uiRotate: SetRotationValue(pick(showStartAngle, showTargetAngle, hideAngle)); break;
    case UITweenType::uiRectTransfrom: SetUiRectSizeValue(pick(showStartSize, showTargetSize, hideSize)); break;
    case UITweenType::uiColor: SetColorValue(pick(showStartColor, showTargetColor, hideColor)); break;
    case UITweenType::CanvasGroupAlpha: SetAlphaValue(pick(startAlpha, showTargetAlpha, hideAlpha)); break;
    case UITweenType::uiColorGradient:
      // GradientValue takes a position on the gradient, not a colour, and keeps currentGradient in
      // step with what is painted.
      GradientValue(pick(showStartColorGradient, showTargetColorGradient, hideColorGradient));
      break;
  }
  return true;
}

// The animation and each call scheduled by After carry this object's id, so one kill cancels the
// running tween, the pending message, the pending start event and a chained tween still waiting
// for its delay.
void UITween::StopOwn() { engine::Tween::KillById(engine::TweenId(static_cast<const engine::Object*>(this))); }

// Kills by component as well as by id, so it also stops tweens that other UITween objects run on
// the same component. Scale and rotation both target the transform: a jump of one ends a running
// tween of the other. The choice of component has to match the targets used in Animate.
void UITween::StopComponent() {
  engine::Object* c = nullptr;
  switch (tweenType) {
    case UITweenType::uiPosition:
      c = isTransfromPosition || !GetRectTrandform() ? static_cast<engine::Object*>(transform())
                                                     : static_cast<engine::Object*>(GetRectTrandform());
      break;
    case UITweenType::uiScale:
    case UITweenType::uiRotate: c = transform(); break;
    case UITweenType::uiRectTransfrom: c = GetRectTrandform(); break;
    case UITweenType::uiColor:
      c = isSprite ? static_cast<engine::Object*>(GetSpriteRender()) : static_cast<engine::Object*>(GetImage());
      break;
    case UITweenType::CanvasGroupAlpha: c = GetCanvasGroup(); break;
    // Gradient tweens have this object as their target, and StopOwn below ends them by id.
    case UITweenType::uiColorGradient: break;
  }
  if (c) engine::Tween::Kill(c);
  StopOwn();
}

// Runs fn after the delay, on real time or scaled time, as part of this object's cancellable work.
// Call it after StopOwn, which would otherwise remove it again.
void UITween::After(float delay, bool realTime, std::function<void()> fn) {
  engine::Ref<UITween> self(this);
  engine::Tween::DelayedCall(
      delay,
      [self, fn = std::move(fn)] {
        // The functions passed in capture a raw this pointer, so the Ref is tested before fn is
        // called.
        if (self) fn();
      },
      realTime)
      ->SetTarget(this)
      ->SetId(engine::TweenId(static_cast<const engine::Object*>(this)));
}

// Starts the tween from the current value towards the target or the hide value. Callers check
// CanAnimate first, which guarantees a canvas group for the alpha type. Getters and setters go
// through the Ref, so a step that comes after destruction touches nothing.
void UITween::Animate(State to, float duration, float delay, int loops, engine::LoopType loopType, bool useCurve,
                      const engine::AnimationCurve& curve, engine::Ease ease) {
  engine::Ref<UITween> self(this);
  engine::TweenPtr tw;
  // Only two outcomes here, unlike ApplyState: whatever isn't Target ends at the hide value.
  auto pick = [to](const auto& target, const auto& hide) { return to == State::Target ? target : hide; };
  switch (tweenType) {
    case UITweenType::uiPosition: {
      // The tween is registered on the component that SetPositionValue writes to, so StopComponent
      // finds it under the same pointer.
      engine::Object* target = isTransfromPosition || !GetRectTrandform()
                                   ? static_cast<engine::Object*>(transform())
                                   : static_cast<engine::Object*>(GetRectTrandform());
      tw = engine::Tween::To<engine::Vector3>(
          target, [self] { return self ? self->GetPositionValue() : engine::Vector3{}; },
          [self](engine::Vector3 v) {
            if (self) self->SetPositionValue(v);
          },
          pick(showTargetPosition, hidePosition), duration);
      break;
    }
    case UITweenType::uiScale:
      tw = engine::Tween::To<engine::Vector3>(
          transform(), [self] { return self ? self->GetScaleValue() : engine::Vector3{}; },
          [self](engine::Vector3 v) {
            if (self) self->SetScaleValue(v);
          },
          pick(showTargetScale, hideScale), duration);
      break;
    // For example, with isRelated, a current z of 30 and a showTargetAngle z of 60, the end is 90.
    // The sum is taken now, before the delay, so a rotation applied during the delay doesn't move
    // the end.
    case UITweenType::uiRotate:
      // The short way, never beyond a turn; relative angles are turned into an end rotation from the current one.
      tw = engine::TransformTween::LocalRotate(
          transform(),
          isRelated ? GetRotationValue() + pick(showTargetAngle, hideAngle) : pick(showTargetAngle, hideAngle),
          duration, engine::RotateMode::Fast);
      break;
    case UITweenType::uiRectTransfrom:
      tw = engine::Tween::To<engine::Vector2>(
          GetRectTrandform(), [self] { return self ? self->GetUiRectSizeValue() : engine::Vector2{}; },
          [self](engine::Vector2 v) {
            if (self) self->SetUiRectSizeValue(v);
          },
          pick(showTargetSize, hideSize), duration);
      break;
    case UITweenType::uiColor: {
      engine::Object* target =
          isSprite ? static_cast<engine::Object*>(GetSpriteRender()) : static_cast<engine::Object*>(GetImage());
      // With no graphic or sprite to colour, the tween runs on this object instead. Nothing is
      // painted, but it still completes, so TweenOver and a chained tween follow as usual.
      tw = engine::Tween::To<engine::Color>(
          target ? target : this, [self] { return self ? self->GetColorValue() : engine::Color{}; },
          [self](engine::Color c) {
            if (self) self->SetColorValue(c);
          },
          pick(showTargetColor, hideColor), duration);
      break;
    }
    case UITweenType::CanvasGroupAlpha:
      tw = engine::Tween::To<float>(
          GetCanvasGroup(), [self] { return self ? self->AlphaValue() : 0.0f; },
          [self](float a) {
            if (self) self->SetAlphaValue(a);
          },
          pick(showTargetAlpha, hideAlpha), duration);
      break;
    case UITweenType::uiColorGradient:
      // Animates the position along the gradient, not the colour, so the object passes through the
      // gradient's intermediate colours.
      tw = engine::Tween::To<float>(
          this, [self] { return self ? self->currentGradient : 0.0f; },
          [self](float p) {
            if (self) self->GradientValue(p);
          },
          pick(showTargetColorGradient, hideColorGradient), duration);
      break;
  }
  // A tweenType outside the enum creates no tween and leaves isTweening as it was.
  if (!tw) return;
  // Relative mode treats the picked value as an offset: a position x of 10 with a
  // showTargetPosition x of 50 ends at 60. Rotation is excluded because its end value already
  // includes the current angle; marking it relative would add that angle twice.
  tw->SetDelay(delay)
      ->SetLoops(loops, loopType)
      ->SetIgnoreTimeScale(ignoreTimeScale)
      ->SetRelative(isRelated && tweenType != UITweenType::uiRotate)
      ->SetId(engine::TweenId(static_cast<const engine::Object*>(this)))
      ->OnComplete([self] {
        // Completion is the one place from which TweenOver runs within these methods; the jumps
        // never reach it.
        if (self) self->TweenOver();
      });
  // A curve replaces the ease; the two are never combined.
  if (useCurve)
    tw->SetEase(curve);
  else
    tw->SetEase(ease);
  // Set as soon as the tween is scheduled, so GetIsTweening is true during the delay too.
  isTweening = true;
}

// Starts a show from the beginning, even if one is already running. The state flags flip at once,
// so a second ShowTween with ingorePreState false is ignored while this one is still in its delay.
void UITween::Show() {
  // Has to come before the After calls below, since it kills everything under this object's id,
  // including them.
  StopOwn();
  // A callback left from an earlier run must not fire at the end of this one. Hide has no such
  // line, so a callback set before it runs when the hide completes.
  OverCallBack = nullptr;
  // An earlier hide may have deactivated the root; it is active again before the delay starts, not
  // after.
  if (rootTarget) rootTarget->SetActive(true);
  isShow = true;
  isHide = false;
  // The message waits for showDelayTime on the tween's own clock, so it arrives when the movement
  // starts, not when Show is called.
  After(showDelayTime, ignoreTimeScale,
        [this] { SendMessage("MORVAUIShow", {}, engine::SendMessageOptions::DontRequireReceiver); });
  // The start event keeps real time whatever the tween's clock.
  After(showDelayTime, true, [this] { TweenStartEvent.Invoke(); });
  // The start value is applied immediately and stays visible throughout showDelayTime. A relative
  // show skips this, because it begins from wherever the object is now.
  if (!isRelated && !ApplyState(State::ShowStart)) return;
  // Needed for the relative path, where ApplyState and its check were skipped. Leaving here
  // doesn't cancel the message and the event already scheduled.
  if (!CanAnimate()) return;
  Animate(State::Target, showTime, showDelayTime, showLoopTime, showLoopType, useShowAnmation, showAnimationCurve,
          showEase);
}

// The counterpart of Show, running from the target value to the hide value. It cancels a show that
// is still under way, including that show's pending start event.
void UITween::Hide() {
  StopOwn();
  // The root has to be active for the hide to be seen; TweenOver applies hideActive at the end.
  if (rootTarget) rootTarget->SetActive(true);
  isShow = false;
  isHide = true;
  After(hideDelayTime, ignoreTimeScale,
        [this] { SendMessage("MORVAUIHide", {}, engine::SendMessageOptions::DontRequireReceiver); });
  // The object first snaps to its target value. With showTargetAlpha 1 and hideAlpha 0, a hide
  // that interrupts a show at 0.4 jumps to 1 and then fades to 0. A relative hide starts from the
  // current value instead.
  if (!isRelated && !ApplyState(State::Target)) return;
  if (!CanAnimate()) return;
  Animate(State::Hide, hideTime, hideDelayTime, hideLoopTime, hideLoopType, useHideAnmation, hideAnimationgCurve,
          hideEase);
}

void UITween::PerformOnHideTweens(const std::function<void()>&) { Hide(); }

// Shared end of the three instant setters, which must set isShow and isHide beforehand because
// SetActive reads them.
void UITween::Jump(State s) {
  OverCallBack = nullptr;
  // Before the value is written, or a tween still running would overwrite it on its next step.
  StopComponent();
  // The result is ignored: even if no value can be applied, the flags and the root's activation
  // are still brought up to date.
  ApplyState(s);
  isTweening = false;
  SetActive();
}

// Places the object where a show would begin. The flags therefore say hidden, rootTarget gets
// hideActive, and a later ShowTween plays even with ingorePreState false.
void UITween::SetShow() {
  isShow = false;
  isHide = true;
  // Fires at once, without showDelayTime, and before the value changes.
  TweenStartEvent.Invoke();
  Jump(State::ShowStart);
}

// The finished shown state. Neither event is invoked, and a chained tween is not started.
void UITween::SetTarget() {
  isShow = true;
  isHide = false;
  Jump(State::Target);
}

void UITween::SetHide() {
  isShow = false;
  isHide = true;
  // The over event fires although no tween ran, and before the jump, so listeners still see the
  // old value. The chained tweens belong to TweenOver and don't start here.
  TweenOverEvent.Invoke();
  Jump(State::Hide);
}

// Applies showActive or hideActive to the root. A tween that has been neither shown nor hidden has
// both flags false and leaves the root as it is.
void UITween::SetActive() {
  if (!rootTarget) return;
  if (isShow)
    rootTarget->SetActive(showActive);
  else if (isHide)
    rootTarget->SetActive(hideActive);
}

// Ends a completed run in a fixed order: the one-time callback, the over event, the root's
// activation, then the chained tween. Callback and event therefore run while the root is still
// active, even if hideActive is about to switch it off.
void UITween::TweenOver() {
  if (OverCallBack) {
    // Moved out and cleared before the call, so it runs once and a new callback set from inside it
    // is not wiped afterwards.
    auto callback = std::move(OverCallBack);
    OverCallBack = nullptr;
    callback();
  }
  TweenOverEvent.Invoke();
  isTweening = false;
  SetActive();
  if (!useTweenOverCall) return;
  // The flags are read now, after the callback and the event; if either of them called Show or
  // Hide, the new direction decides which chain is followed.
  if (isShow && !ShowOverNextIDToPlayer.empty()) {
    // A zero delay starts the next tween within this call. Otherwise the wait carries this
    // object's id, so a new Show, Hide or jump on it cancels the chain.
    if (ShowOverNextIDToPlayerDelay == 0)
      ShowOverPlayNextTween();
    else
      After(ShowOverNextIDToPlayerDelay, ignoreTimeScale, [this] { ShowOverPlayNextTween(); });
  }
  // The hide side of the same rule, with its own name and delay.
  if (isHide && !HideOverNextIDToPlayer.empty()) {
    if (HideOverNextIDToPlayerDelay == 0)
      HideOverPlayNextTween();
    else
      After(HideOverNextIDToPlayerDelay, ignoreTimeScale, [this] { HideOverPlayNextTween(); });
  }
}

void UITween::ShowOverPlayNextTween() {
  // The flag decides what happens to the next tweens, so the end of a show can hide others.
  // Passing true restarts them even if they are already in that state.
  if (showOverIsUseShow)
    ShowTween(ShowOverNextIDToPlayer, true);
  else
    HideTween(ShowOverNextIDToPlayer, true);
}

void UITween::HideOverPlayNextTween() {
  // Works like the show chain, but with the name and flag set for the end of a hide.
  if (HideOverIsUseShow)
    ShowTween(HideOverNextIDToPlayer, true);
  else
    HideTween(HideOverNextIDToPlayer, true);
}

void UITween::ShowAllThisName() {
  // Only this tween's own flag is tested. Once it passes, all registered tweens of the name are
  // restarted, including those already shown.
  if (!isShow) ShowTween(tweenName, true);
}
void UITween::HideAllThisName() {
  // Likewise decided by this tween's isHide alone, for the whole group.
  if (!isHide) HideTween(tweenName, true);
}

// ---- authoring ------------------------------------------------------------------------------------------------------

namespace {
// Calls f on each live entry and skips null Refs. The list is not copied, so f must not change it.
template <class F>
void EachTween(const std::vector<engine::Ref<UITween>>& list, F f) {
  for (const auto& r : list)
    if (r) f(*r);
}
}  // namespace

// Captures the object's present look as the start value of a show. Only the field belonging to the
// active tweenType is written; the values of the other types keep what they had.
void UITween::UpdateShowStartValue() {
  switch (tweenType) {
    case UITweenType::uiPosition: showStartPosition = GetPositionValue(); break;
    case UITweenType::uiScale: showStartScale = GetScaleValue(); break;
    case UITweenType::uiRotate: showStartAngle = GetRotationValue(); break;
    case UITweenType::uiRectTransfrom: showStartSize = GetUiRectSizeValue(); break;
    case UITweenType::uiColor:
      // Without either component GetColorValue would return white and overwrite the authored
      // colour, so the field is left alone.
      if (GetImage() || GetSpriteRender()) showStartColor = GetColorValue();
      break;
    case UITweenType::CanvasGroupAlpha:
      // Adds a missing group first, since AlphaValue would read 0 without one; capturing can
      // therefore add a component to the object.
      CheckAndAddCanvasGroup();
      startAlpha = AlphaValue();
      break;
    // The position is taken, not the colour on screen, because a colour can't be turned back into
    // a place on the gradient.
    case UITweenType::uiColorGradient: showStartColorGradient = currentGradient; break;
  }
}

// The same capture for the value at which a show ends and from which a hide that isn't relative
// begins.
void UITween::UpdateTargetValue() {
  switch (tweenType) {
    case UITweenType::uiPosition: showTargetPosition = GetPositionValue(); break;
    case UITweenType::uiScale: showTargetScale = GetScaleValue(); break;
    case UITweenType::uiRotate: showTargetAngle = GetRotationValue(); break;
    case UITweenType::uiRectTransfrom: showTargetSize = GetUiRectSizeValue(); break;
    case UITweenType::uiColor:
      if (GetImage() || GetSpriteRender()) showTargetColor = GetColorValue();
      break;
    case UITweenType::CanvasGroupAlpha:
      // As in the start capture, the group must exist before its alpha is read.
      CheckAndAddCanvasGroup();
      showTargetAlpha = AlphaValue();
      break;
    case UITweenType::uiColorGradient: showTargetColorGradient = currentGradient; break;
  }
}

// The same capture for the value at which a hide ends. The angle stored for a rotation is the
// absolute local one, whatever isRelated says.
void UITween::UpdateHideValue() {
  switch (tweenType) {
    case UITweenType::uiPosition: hidePosition = GetPositionValue(); break;
    case UITweenType::uiScale: hideScale = GetScaleValue(); break;
    case UITweenType::uiRotate: hideAngle = GetRotationValue(); break;
    case UITweenType::uiRectTransfrom: hideSize = GetUiRectSizeValue(); break;
    case UITweenType::uiColor:
      if (GetImage() || GetSpriteRender()) hideColor = GetColorValue();
      break;
    case UITweenType::CanvasGroupAlpha:
      CheckAndAddCanvasGroup();
      hideAlpha = AlphaValue();
      break;
    case UITweenType::uiColorGradient: hideColorGradient = currentGradient; break;
  }
}

// The list versions let one call capture several tweens, each according to its own tweenType.
void UITween::UpdateShowStartValue(const std::vector<engine::Ref<UITween>>& list) {
  EachTween(list, [](UITween& t) { t.UpdateShowStartValue(); });
}
void UITween::UpdateTargetValue(const std::vector<engine::Ref<UITween>>& list) {
  EachTween(list, [](UITween& t) { t.UpdateTargetValue(); });
}
void UITween::UpdateHideValue(const std::vector<engine::Ref<UITween>>& list) {
  EachTween(list, [](UITween& t) { t.UpdateHideValue(); });
}
// Repaints each tween from its own currentGradient and gradient; no stored value changes.
void UITween::UpdateCurrentGradientColorValue(const std::vector<engine::Ref<UITween>>& list) {
  EachTween(list, [](UITween& t) { t.UpdateCurrentGradientColorValue(); });
}

// Copies the setup of one tween onto another, usable for tweens on different objects. Nothing
// happens when either is null.
void UITween::PaterConfigureFromPrefabTween(UITween* target, const UITween* source) {
  if (!target || !source) return;
  // Everything authored but the gradient settings, which belong to the target's own look.
  const engine::Gradient gradient = target->colorGradient;
  const float current = target->currentGradient, s = target->showStartColorGradient,
              tg = target->showTargetColorGradient, h = target->hideColorGradient;
  // The cached components belong to the target's own object. Taking the source's would make the
  // target animate the source's components.
  auto rect = target->rectTransform_;
  auto image = target->image_;
  auto group = target->canvasGroup_;
  auto sprite = target->spriteRenderer_;
  target->tweenType = source->tweenType;
  target->tweenName = source->tweenName;
  target->showTime = source->showTime;
  target->hideTime = source->hideTime;
  target->showDelayTime = source->showDelayTime;
  target->hideDelayTime = source->hideDelayTime;
  target->showEase = source->showEase;
  target->useShowAnmation = source->useShowAnmation;
  target->useHideAnmation = source->useHideAnmation;
  target->showAnimationCurve = source->showAnimationCurve;
  target->hideAnimationgCurve = source->hideAnimationgCurve;
  target->hideEase = source->hideEase;
  target->ignoreTimeScale = source->ignoreTimeScale;
  target->showLoopTime = source->showLoopTime;
  target->showLoopType = source->showLoopType;
  target->hideLoopTime = source->hideLoopTime;
  target->hideLoopType = source->hideLoopType;
  target->autoPlay = source->autoPlay;
  target->autoPlayThisID = source->autoPlayThisID;
  target->isTweening = source->isTweening;
  target->isRelated = source->isRelated;
  target->isTransfromPosition = source->isTransfromPosition;
  target->isSprite = source->isSprite;
  // The flags are copied as plain values: SetActive isn't called here, so the root's activation
  // doesn't change until a later step applies it.
  target->isShow = source->isShow;
  target->isHide = source->isHide;
  target->useTweenOverCall = source->useTweenOverCall;
  target->ShowOverNextIDToPlayer = source->ShowOverNextIDToPlayer;
  target->HideOverNextIDToPlayer = source->HideOverNextIDToPlayer;
  target->ShowOverNextIDToPlayerDelay = source->ShowOverNextIDToPlayerDelay;
  target->HideOverNextIDToPlayerDelay = source->HideOverNextIDToPlayerDelay;
  target->showOverIsUseShow = source->showOverIsUseShow;
  target->HideOverIsUseShow = source->HideOverIsUseShow;
  target->showStartPosition = source->showStartPosition;
  target->showTargetPosition = source->showTargetPosition;
  target->hidePosition = source->hidePosition;
  target->showStartAngle = source->showStartAngle;
  target->showTargetAngle = source->showTargetAngle;
  target->hideAngle = source->hideAngle;
  target->showStartScale = source->showStartScale;
  target->showTargetScale = source->showTargetScale;
  target->hideScale = source->hideScale;
  target->showStartSize = source->showStartSize;
  target->showTargetSize = source->showTargetSize;
  target->hideSize = source->hideSize;
  target->showStartColor = source->showStartColor;
  target->showTargetColor = source->showTargetColor;
  target->hideColor = source->hideColor;
  target->startAlpha = source->startAlpha;
  target->showTargetAlpha = source->showTargetAlpha;
  target->hideAlpha = source->hideAlpha;
  target->hideActive = source->hideActive;
  target->showActive = source->showActive;
  target->OverCallBack = source->OverCallBack;
  target->TweenStartEvent = source->TweenStartEvent;
  target->TweenOverEvent = source->TweenOverEvent;
  const engine::GameObject* sourceObject = source->gameObject();
  // A root pointing at the source's own object is translated to the target's own object, so the
  // copy doesn't switch the source on and off. A root elsewhere is shared by both, and no root
  // stays no root.
  if (!source->rootTarget)
    target->rootTarget = nullptr;
  else if (source->rootTarget.Get() == sourceObject)
    target->rootTarget = target->gameObject();
  else
    target->rootTarget = source->rootTarget;
  target->colorGradient = gradient;
  target->currentGradient = current;
  target->showStartColorGradient = s;
  target->showTargetColorGradient = tg;
  target->hideColorGradient = h;
  target->rectTransform_ = rect;
  target->image_ = image;
  target->canvasGroup_ = group;
  target->spriteRenderer_ = sprite;
}

// ---- by name --------------------------------------------------------------------------------------------------------

void UITween::ShowTween(std::string_view tweenId, bool ingorePreState) {
  // Named returns a separate list, so a Show that enables or disables tweens can't disturb the
  // loop. Each Ref is tested again because an earlier Show may have destroyed a later entry.
  for (const auto& r : Named(tweenId))
    if (r && (ingorePreState || !r->isShow)) r->Show();
}
void UITween::HideTween(std::string_view tweenId, bool ingorePreState) {
  // With ingorePreState false, tweens whose hide has already begun are left to finish; with true
  // they start over.
  for (const auto& r : Named(tweenId))
    if (r && (ingorePreState || !r->isHide)) r->Hide();
}
void UITween::SetTweenShow(std::string_view tweenId) {
  // Puts each match at the value from which a show starts, which is not the shown state;
  // SetTweenTarget does that.
  for (const auto& r : Named(tweenId))
    if (r) r->SetShow();
}
void UITween::SetTweenTarget(std::string_view tweenId) {
  for (const auto& r : Named(tweenId))
    if (r) r->SetTarget();
}
void UITween::SetTweenHide(std::string_view tweenId) {
  for (const auto& r : Named(tweenId))
    if (r) r->SetHide();
}
// True as soon as one tween of the name is running or waiting in its delay; false for an unknown
// or empty name.
bool UITween::GetIsTweening(std::string_view tweenId) {
  for (const auto& r : Named(tweenId))
    if (r && r->isTweening) return true;
  return false;
}
void UITween::ToggleToState(std::string_view tweenName, bool showFlag, bool ingorePreState, bool withoutTween) {
  // Four outcomes from two flags: animate or jump, shown or hidden. The instant shown case uses
  // the target value, because SetTweenShow would leave the object at the start of its show. For
  // the jumps ingorePreState has no effect.
  if (showFlag) {
    if (withoutTween)
      SetTweenTarget(tweenName);
    else
      ShowTween(tweenName, ingorePreState);
  } else {
    if (withoutTween)
      SetTweenHide(tweenName);
    else
      HideTween(tweenName, ingorePreState);
  }
}

// ---- several names --------------------------------------------------------------------------------------------------

void UITween::ShowTween(const std::vector<std::string>& names, bool ingorePreState) {
  // Forwards to the span version, which takes the flag first; the order of arguments keeps the two
  // overloads apart.
  ShowTween(ingorePreState, std::span<const std::string>(names));
}
void UITween::ShowTween(bool ingorePreState, std::span<const std::string> names) {
  // Names run in the given order. A name listed twice starts its tweens twice with ingorePreState
  // true; with false the second pass finds isShow already set and skips them. The explicit
  // string_view selects the version for a single name.
  for (const auto& n : names) ShowTween(std::string_view(n), ingorePreState);
}
void UITween::HideTween(const std::vector<std::string>& names, bool ingorePreState) {
  HideTween(ingorePreState, std::span<const std::string>(names));
}
void UITween::HideTween(bool ingorePreState, std::span<const std::string> names) {
  // Repeated names behave as in the show version, here judged by isHide.
  for (const auto& n : names) HideTween(std::string_view(n), ingorePreState);
}
void UITween::SetTweenShow(const std::vector<std::string>& names) { SetTweenShow(std::span<const std::string>(names)); }
void UITween::SetTweenShow(std::span<const std::string> names) {
  // Each name gets its own registry lookup, so a tween enabled by an earlier name can be found
  // under a later one.
  for (const auto& n : names) SetTweenShow(std::string_view(n));
}
void UITween::SetTweenTarget(const std::vector<std::string>& names) {
  SetTweenTarget(std::span<const std::string>(names));
}
void UITween::SetTweenTarget(std::span<const std::string> names) {
  for (const auto& n : names) SetTweenTarget(std::string_view(n));
}
void UITween::SetTweenHide(const std::vector<std::string>& names) { SetTweenHide(std::span<const std::string>(names)); }
void UITween::SetTweenHide(std::span<const std::string> names) {
  for (const auto& n : names) SetTweenHide(std::string_view(n));
}

// ---- tween objects --------------------------------------------------------------------------------------------------

using TweenSpan = std::span<const engine::Ref<UITween>>;

// The versions for tween objects bypass the registry, so they also reach tweens that are disabled
// or have no name.
void UITween::ShowTween(const std::vector<engine::Ref<UITween>>& items, bool ingorePreState) {
  ShowTween(ingorePreState, TweenSpan(items));
}
void UITween::ShowTween(bool ingorePreState, TweenSpan items) {
  // Null entries are skipped without a log. The caller's list is walked directly, so it must not
  // change while the tweens start.
  for (const auto& r : items)
    if (r && (ingorePreState || !r->isShow)) r->Show();
}
void UITween::HideTween(const std::vector<engine::Ref<UITween>>& items, bool ingorePreState) {
  HideTween(ingorePreState, TweenSpan(items));
}
void UITween::HideTween(bool ingorePreState, TweenSpan items) {
  // The same walk for hides, skipping tweens already marked hidden unless ingorePreState is true.
  for (const auto& r : items)
    if (r && (ingorePreState || !r->isHide)) r->Hide();
}
void UITween::SetTweenShow(const std::vector<engine::Ref<UITween>>& items) { SetTweenShow(TweenSpan(items)); }
void UITween::SetTweenShow(TweenSpan items) {
  for (const auto& r : items)
    if (r) r->SetShow();
}
void UITween::SetTweenTarget(const std::vector<engine::Ref<UITween>>& items) { SetTweenTarget(TweenSpan(items)); }
void UITween::SetTweenTarget(TweenSpan items) {
  // The instant setters take no ingorePreState: each live entry is set again, even if it is
  // already there.
  for (const auto& r : items)
    if (r) r->SetTarget();
}
void UITween::SetTweenHide(const std::vector<engine::Ref<UITween>>& items) { SetTweenHide(TweenSpan(items)); }
void UITween::SetTweenHide(TweenSpan items) {
  for (const auto& r : items)
    if (r) r->SetHide();
}
void UITween::ToggleToState(const std::vector<engine::Ref<UITween>>& items, bool showFlag, bool ingorePreState,
                            bool withoutTween) {
  ToggleToState(showFlag, ingorePreState, withoutTween, TweenSpan(items));
}
void UITween::ToggleToState(bool showFlag, bool ingorePreState, bool withoutTween, TweenSpan items) {
  // The same four outcomes as the version by name, applied to the listed objects.
  if (showFlag) {
    if (withoutTween)
      SetTweenTarget(items);
    else
      ShowTween(ingorePreState, items);
  } else {
    if (withoutTween)
      SetTweenHide(items);
    else
      HideTween(ingorePreState, items);
  }
}

// ---- one tween object -----------------------------------------------------------------------------------------------

void UITween::ShowTween(UITween* item, bool ingorePreState) {
  // A null single item is logged as an error, whereas the list versions pass over null entries
  // silently.
  if (!item) return NullItem();
  if (ingorePreState || !item->isShow) item->Show();
}
void UITween::HideTween(UITween* item, bool ingorePreState) {
  if (!item) return NullItem();
  // Decided by the flag alone, so a hide that is still running counts as hidden.
  if (ingorePreState || !item->isHide) item->Hide();
}
void UITween::SetTweenShow(UITween* item) {
  if (!item) return NullItem();
  item->SetShow();
}
void UITween::SetTweenTarget(UITween* item) {
  // Logs and leaves before the item is used, as in the other single-item functions.
  if (!item) return NullItem();
  item->SetTarget();
}
void UITween::SetTweenHide(UITween* item) {
  if (!item) return NullItem();
  item->SetHide();
}
