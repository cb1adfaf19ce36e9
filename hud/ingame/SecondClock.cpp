/*
 * Moves nowTime towards targetTime each frame and shows it as whole seconds and a fraction.
 * StartClocks sets both ends by direction, draws the first value and activates the object; Update
 * steps, redraws and calls StopClocks on arrival. The object's active state is itself the counting
 * state, so switching the object off from elsewhere also ends the count for those who ask
 * inCounting.
 */
#include "hud/ingame/SecondClock.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "hud/panels/SoundSetting.h"

void SecondClock::Reflect(engine::TypeInfo& t) {
  t.Field("forwardCounter", &SecondClock::forwardCounter);
  t.Field("secondClickProcessList", &SecondClock::secondClickProcessList);
  t.Field("secondTextList", &SecondClock::secondTextList);
  t.Field("timeSceondShowTween", &SecondClock::timeSceondShowTween);
  t.Field("timeSceondHideTween", &SecondClock::timeSceondHideTween);
  t.Field("speedScale", &SecondClock::speedScale);
  t.Field("ignoreTimeScale", &SecondClock::ignoreTimeScale);
  t.Field("timeClickSound", &SecondClock::timeClickSound);
}

bool SecondClock::inCounting() const { return gameObject()->activeSelf(); }

void SecondClock::inCounting(bool value) {
  if (gameObject()->activeSelf() != value) gameObject()->SetActive(value);
}

float SecondClock::targetDeltaTime() const {
  return ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void SecondClock::Start() { SoundSetting::AdditionSoundAudio(timeClickSound.Get(), !ignoreTimeScale); }

void SecondClock::StartClocks(float time, bool) {
  if (forwardCounter) {
    targetTime = time;
    nowTime = 0;
  } else {
    targetTime = 0;
    nowTime = time;
  }
  FreshClock(nowTime);
  inCounting(true);
  if (timeClickSound) timeClickSound->Play();
}

void SecondClock::Update() {
  const float step = targetDeltaTime() * static_cast<float>(speedScale);
  // Clamping to the target prevents overshooting and makes the exact float comparison below
  // dependable.
  if (nowTime < targetTime)
    nowTime = std::min(targetTime, nowTime + step);
  else if (nowTime > targetTime)
    nowTime = std::max(targetTime, nowTime - step);
  FreshClock(nowTime);
  if (nowTime == targetTime) StopClocks();
}

void SecondClock::StopClocks() {
  // Forces the next start to write its text and play the pulse, even if it begins on the second
  // shown last.
  init = false;
  if (timeClickSound) timeClickSound->Stop();
  inCounting(false);
}

int SecondClock::RoundToInt(float value) const {
  // At 4.2 a countdown shows 5 and a count up shows 4.
  return forwardCounter ? static_cast<int>(value) : static_cast<int>(std::ceil(value));
}

void SecondClock::FreshClock(float time) {
  const int second = RoundToInt(time);
  // Texts and tweens change only when the whole second does; the bars below move on each call.
  if (!init || preSecond != second) {
    preSecond = second;
    for (auto& text : secondTextList)
      if (text) text->text = std::to_string(second);
    init = true;
    UITween::ShowTween(timeSceondShowTween, true);
    UITween::HideTween(timeSceondHideTween, true);
  }
  // The fraction comes from truncation in both directions: 4.25 fills the bars to 0.25, and
  // exactly 5 empties them.
  secondCirlceProcess = time - static_cast<float>(static_cast<int>(time));
  ProcessBar::Fill(secondClickProcessList, secondCirlceProcess);
}
