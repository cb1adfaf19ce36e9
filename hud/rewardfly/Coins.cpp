/*
 * Keeps a label in step with targetValue, a virtual that gives 0 here. OnEnable shows the value at
 * once and starts Poll, which calls FreashCoins after each half-second wait. A changed value is
 * stored in money and counted to from the number the label shows, while FreshFlag holds off
 * further refreshes until the count's callback raises it.
 */
#include "hud/rewardfly/Coins.h"

#include <charconv>

#include "core/hub/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "engine/sound/AudioManager.h"
#include "ui/controls/TextNumberChangeAnim.h"

void Coins::Reflect(engine::TypeInfo& t) {
  t.Field("text", &Coins::text);
  t.Field("money", &Coins::money);
  t.Method("StartUpdate", &Coins::StartUpdate);
  t.Method("StopUpdate", &Coins::StopUpdate);
  t.Method("FreashCoins", &Coins::FreashCoins);
}

void Coins::OnEnable() {
  // Both flags are reset before the refresh: a FreshFlag left false by an unfinished count would
  // make FreashCoins return without showing anything.
  firstEnter = true;
  FreshFlag = true;
  FreashCoins(targetValue());
  StartUpdate();
}

void Coins::StartUpdate() {
  // Stopping first keeps a single poll per component; a repeated call restarts the wait instead of
  // adding a second coroutine.
  StopUpdate();
  poll_ = StartCoroutine(Poll());
}

void Coins::StopUpdate() {
  if (poll_) StopCoroutine(poll_);
  poll_ = {};
}

engine::Routine Coins::Utils::WaitForRealSeconds(float time) {
  const float start = engine::Time::realtimeSinceStartup();
  while (engine::Time::realtimeSinceStartup() < start + time) co_await engine::NextFrame{};
}

engine::Routine Coins::Poll() {
  for (;;) {
    // Game time while the game runs, real time while it is paused, judged each frame: a counter enabled before a
    // pause keeps polling through it.
    float waited = 0;
    while (waited < 0.5f) {
      co_await engine::NextFrame{};
      waited += TimeManager::scale() != 0 ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
    }
    FreashCoins(targetValue());
  }
}

namespace {
// The label's number; a label that is not a plain integer counts from 0.
int LabelNumber(const engine::Text& text) {
  int value = 0;
  const std::string& s = text.text;
  // from_chars stops at the first character that is no digit, so "1,200" would give 1; comparing
  // end with the end of the string rejects such a label.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
    engine::Log::Error("Counter label \"" + s + "\" is not a whole number; counting from 0", text.name());
    return 0;
  }
  return value;
}
}  // namespace

void Coins::FreashCoins(int targetNumber) {
  if (!FreshFlag) return;
  if (firstEnter) {
    if (text) text->text = std::to_string(targetNumber);
    firstEnter = false;
    money = targetNumber;
    return;
  }
  if (targetNumber == money) return;
  FreshFlag = false;
  money = targetNumber;
  // With a label of 100 and a target of 150 the count runs 100 to 150. If the target moves to 170
  // meanwhile, money stays 150, so a poll after the count still sees a difference and starts the
  // next one.
  const int from = text ? LabelNumber(*text) : 0;
  engine::Ref<Coins> self(this);
  DoAnim(text.Get(), from, targetNumber, 1.0f, [self] {
    if (self) self->FreshFlag = true;
  });
  engine::AudioManager::PlaySound("GetReward", 1);
}

void Coins::DoAnim(engine::Text* numberText, int from, int to, float time, std::function<void()> callback) {
  // Without a label the callback still runs, or FreshFlag would stay false and block later
  // refreshes.
  if (!numberText) {
    if (callback) callback();
    return;
  }
  TextNumberChangeAnim::ChangeNumber(numberText, from, to, time, "", std::move(callback));
}
