/*
 * Counts a text from one whole number to another in a coroutine. The overload without a start
 * number parses it from the text and calls the other, which shows the start at once and launches
 * DoAnim. DoAnim writes an interpolated number each frame, then the exact target, and calls the
 * callback last.
 */
#include "ui/controls/TextNumberChangeAnim.h"

#include <charconv>
#include <cmath>

#include "core/hub/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

void TextNumberChangeAnim::ChangeNumber(engine::Text* text, int targetNumber, float changeTime,
                                        const std::string& headStr, std::function<void()> callback) {
  if (!text) return;
  int from = 0;
  const std::string& s = text->text;
  // from_chars accepts no leading plus sign, so it is skipped here.
  const char* begin = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
  auto [end, ec] = std::from_chars(begin, s.data() + s.size(), from);
  // The whole text must parse: "12a", an empty text or a number too large for int is refused, and
  // the callback is not called.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) {
    engine::Log::Error("\"" + s + "\" is not a whole number to count from", text->name());
    return;
  }
  ChangeNumber(text, from, targetNumber, changeTime, headStr, std::move(callback));
}

void TextNumberChangeAnim::ChangeNumber(engine::Text* text, int oldNumber, int targetNumber, float changeTime,
                                        const std::string& headStr, std::function<void()> callback) {
  if (!text) return;
  text->text = headStr + std::to_string(oldNumber);
  text->StartCoroutine(
      DoAnim(engine::Ref<engine::Text>(text), oldNumber, targetNumber, changeTime, headStr, std::move(callback)));
}

// Text reference, prefix and callback are taken by value, because the coroutine runs on after the
// caller's arguments are gone.
engine::Routine TextNumberChangeAnim::DoAnim(engine::Ref<engine::Text> numberText, int from, int to, float time,
                                             std::string headStr, std::function<void()> callback) {
  float timer = 0;
  while (timer <= time && time > 0) {
    timer += TimeManager::scale() != 0 ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
    // From 0 to 10 over 2 s, a timer of 0.5 gives 2.5 and shows 2.
    const double value = static_cast<double>(from) + static_cast<double>(to - from) * timer / time;
    if (numberText) numberText->text = headStr + std::to_string(static_cast<long long>(std::trunc(value)));
    co_await engine::NextFrame{};
  }
  if (numberText) numberText->text = headStr + std::to_string(to);
  if (callback) callback();
}
