/*
 * Tracks which star thresholds the remaining time has fallen below. Start copies the level's
 * thresholds and total time, then launches a routine that passes the level time to FreshTime. One
 * flag per star makes its tween play once. FreshStar places the markers from the same copied
 * values, so it needs Start to have found a level.
 */
#include "hud/ingame/ShowUIStarsContr.h"

#include "core/data/LevelDataData.h"
#include "core/data/ModeDataData.h"
#include "core/hub/Main.h"
#include "engine/core/Log.h"
#include "hud/ingame/CarParkUICtrl.h"
#include "ui/widget/UITween.h"

void ShowUIStarsContr::Reflect(engine::TypeInfo& t) {
  t.Field("startPoint", &ShowUIStarsContr::startPoint);
  t.Field("endPoint", &ShowUIStarsContr::endPoint);
  t.Field("Stars", &ShowUIStarsContr::Stars);
  t.Field("StarText", &ShowUIStarsContr::StarText);
  t.Method("FreshStar", &ShowUIStarsContr::FreshStar);
}

void ShowUIStarsContr::_FreashTime(float time, engine::Text* text) {
  if (text) text->text = CarParkUICtrl::GetTimeString(time);
}

void ShowUIStarsContr::Start() {
  auto mode = Main::Sington()->GetNowModeData();
  auto level = mode ? mode->nowLevelData() : nullptr;
  if (!level) {
    engine::Log::Error("No current level for the star bar", name());
    return;
  }
  g1st = level->g1st();
  g2st = level->g2st();
  g3st = level->g3st();
  totalTime = level->Time();
  // The three-star threshold is shown first, since FreshTime moves the text on from there to two
  // stars and then one.
  _FreashTime(g3st, StarText.Get());
  StartCoroutine(DOUpdate());
}

engine::Routine ShowUIStarsContr::DOUpdate() {
  for (;;) {
    FreshTime();
    co_await engine::Seconds{1};
  }
}

void ShowUIStarsContr::FreshTime() { FreshTime(CarParkUICtrl::LevelTime()); }

void ShowUIStarsContr::FreshTime(float t) {
  auto fire = [](const char* tween) {
    UITween::ShowTween(tween, true);
    engine::Log::Info(std::string("Star bar: ") + tween);
  };
  // The three checks are independent, so one call can pass several thresholds. With 60, 40 and 20
  // seconds for three, two and one star, a first call at 35 plays "ShowStar3" and "ShowStar2" and
  // leaves the text at 20.
  if (t < g3st && showStarFlag[2]) {
    _FreashTime(g2st, StarText.Get());
    fire("ShowStar3");
    showStarFlag[2] = false;
  }
  if (t < g2st && showStarFlag[1]) {
    _FreashTime(g1st, StarText.Get());
    fire("ShowStar2");
    showStarFlag[1] = false;
  }
  // No lower threshold follows, so the text keeps the one-star time.
  if (t < g1st && showStarFlag[0]) {
    fire("ShowStar1");
    showStarFlag[0] = false;
  }
}

void ShowUIStarsContr::FreshStar() {
  // Also guards the division below; totalTime is still 0 when Start found no level.
  if (totalTime <= 0) {
    engine::Log::Error("The star bar's level has no time; the stars stay where they are", name());
    return;
  }
  if (!startPoint || !endPoint) return;
  const float span = startPoint->anchoredPosition().x - endPoint->anchoredPosition().x;
  const float thresholds[] = {g1st, g2st, g3st};
  // Limited to three because there are only three thresholds, however many markers are assigned.
  for (size_t i = 0; i < Stars.size() && i < 3; ++i) {
    engine::Image* star = Stars[i].Get();
    auto* rect = star ? star->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) continue;
    // With start at 200 and end at -200 the span is 400; a threshold of 30 out of 120 seconds puts
    // the marker at x = 100.
    rect->SetAnchoredPosition({thresholds[i] / totalTime * span, rect->anchoredPosition().y});
  }
}
