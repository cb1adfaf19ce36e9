/*
 * Steps through a list of sprites on an Image and fires callbacks tied to frame numbers. Update
 * gathers time and passes the next frame number to Play, which wraps or stops at the end of the
 * list, shows the sprite and runs that frame's callbacks. doPlay gates all of it, while curFrame
 * survives a pause, so StartPlay continues where Puase left off.
 */
#include "ui/controls/UiAnimation.h"

#include <algorithm>

#include "core/hub/TimeManager.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

void UiAnimation::Reflect(engine::TypeInfo& t) {
  t.Field("movieName", &UiAnimation::movieName)
      .Field("lSprites", &UiAnimation::lSprites)
      .Field("fSep", &UiAnimation::fSep)
      .Field("aotoPlay", &UiAnimation::aotoPlay)
      .Field("loop", &UiAnimation::loop)
      .Field("doPlay", &UiAnimation::doPlay)
      .Field("SetNativeSize", &UiAnimation::SetNativeSize)
      .Field("hideWhenStop", &UiAnimation::hideWhenStop);
  // PlayOnce is overloaded; the cast picks the version without parameters.
  t.Method("StartPlay", &UiAnimation::StartPlay)
      .Method("StopPlay", &UiAnimation::StopPlay)
      .Method("Puase", &UiAnimation::Puase)
      .Method("SortSprite", &UiAnimation::SortSprite)
      .Method("PlayOnce", static_cast<void (UiAnimation::*)()>(&UiAnimation::PlayOnce));
}

void UiAnimation::Awake() {
  if (movieName.empty()) movieName = "movieName";
  // _loop is the counter that runs down, while loop keeps the setting it is refilled from.
  _loop = loop;
  shower = GetComponent<engine::Image>();
}

void UiAnimation::Start() {
  if (aotoPlay) StartPlay();
}

void UiAnimation::StartPlay() {
  doPlay = true;
  if (shower) shower->SetEnabled(true);
  Play(curFrame);
}

// hideWhenStop is overwritten and keeps its new value for later plays.
void UiAnimation::PlayOnce(std::function<void()> backAction, bool finishShow) {
  hideWhenStop = !finishShow;
  finishAction = std::move(backAction);
  doPlay = true;
  curFrame = 0;
  if (shower) shower->SetEnabled(true);
  Play(0);
}

void UiAnimation::PlayOnce(bool autoDestory) {
  loop = 1;
  doPlay = true;
  if (shower) shower->SetEnabled(true);
  curFrame = 0;
  Play(0);
  if (autoDestory) {
    // The destroy call is timed in advance on unscaled time: 12 frames of 0.083 give 0.996
    // seconds. Puase does not hold it back.
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tween::DelayedCall(
        static_cast<float>(FrameCount()) * fSep,
        [self] {
          if (self) engine::Destroy(self.Get());
        },
        true)
        ->SetTarget(this);
  }
}

// Hiding and finishAction belong to every stop, early or natural; Puase does neither.
void UiAnimation::StopPlay() {
  doPlay = false;
  if (hideWhenStop && shower) shower->SetEnabled(false);
  if (finishAction) finishAction();
}

void UiAnimation::Puase() { doPlay = false; }

void UiAnimation::Play(int iFrame) {
  if (lSprites.empty()) {
    // Nothing to show: stop rather than read a frame that is not there.
    if (doPlay) StopPlay();
    return;
  }
  if (iFrame >= FrameCount()) {
    if (_loop <= 0) {
      _loop = loop;
      StopPlay();
    } else {
      // The counter holds repeats, not passes: with three frames and _loop at 1 the order is 0 1 2
      // 0 1 2, then the stop.
      --_loop;
      iFrame = 0;
    }
  }
  if (!doPlay) return;
  if (shower) {
    shower->sprite = lSprites[static_cast<size_t>(iFrame)];
    if (SetNativeSize) shower->SetNativeSize();
  }
  curFrame = iFrame;
  auto it = dMovieEvents.find(iFrame);
  if (it == dMovieEvents.end()) return;
  // Iterates over a copy, since a callback may add or remove events for this same frame and
  // invalidate the original vector.
  const auto callbacks = it->second;
  for (const auto& [id, fn] : callbacks)
    if (fn) fn();
}

void UiAnimation::Update() {
  if (!doPlay) return;
  const float dt = TimeManager::scale() != 0 ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
  fDelta += dt;
  if (fDelta > fSep) {
    ++curFrame;
    // The excess is dropped and at most one frame is advanced per update. At 30 updates a second a
    // 0.083 frame lasts three updates, about 0.1 seconds.
    fDelta = 0;
    Play(curFrame);
  }
}

int UiAnimation::RegistMovieEvent(int frame, delegateMovieEvent delEvent) {
  // Ids start at 1 and are unique across all frames of this instance.
  dMovieEvents[frame].emplace_back(++lastEventId_, std::move(delEvent));
  return lastEventId_;
}

void UiAnimation::UnregistMovieEvent(int frame, int id) {
  auto it = dMovieEvents.find(frame);
  if (it != dMovieEvents.end()) std::erase_if(it->second, [id](const auto& e) { return e.first == id; });
}

void UiAnimation::SortSprite() {
  // Order is by text, so "run10" comes before "run2"; null entries count as empty names and go
  // first.
  std::stable_sort(lSprites.begin(), lSprites.end(), [](const auto& a, const auto& b) {
    return (a ? a->name() : std::string()) < (b ? b->name() : std::string());
  });
}

float UiAnimation::showerWidth() const { return shower ? shower->rectTransform()->rect().width : 0.0f; }
float UiAnimation::showerHeight() const { return shower ? shower->rectTransform()->rect().height : 0.0f; }

void UiAnimation::InvokeRealTime(const std::string& functionName, float delay) {
  StartCoroutine(RealTimeSend(functionName, delay));
}

// functionName is taken by value because the coroutine outlives the caller's string. A delay of 0
// or less sends without waiting a frame.
engine::Routine UiAnimation::RealTimeSend(std::string functionName, float delay) {
  float sum = 0;
  while (sum < delay) {
    co_await engine::NextFrame{};
    sum += engine::Time::unscaledDeltaTime();
  }
  SendMessage(functionName);
}

engine::Routine UiAnimation::Utility::WaitForRealSeconds(float time) {
  const float start = engine::Time::realtimeSinceStartup();
  while (engine::Time::realtimeSinceStartup() < start + time) co_await engine::NextFrame{};
}
