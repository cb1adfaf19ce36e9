/*
 * Pairs the scene's box areas with the HUD's texts, coin rates and start times purely by list
 * index. MissionStart subscribes to the box message and schedules DelayStart, which collects the
 * areas, hands out their values and draws the first state. After that FreshBoxNumber answers
 * messages with new counts, and Update redraws the times every frame. A missing HUD stops the
 * drawing but not the total box counter.
 */
#include "missions/forklift/ForkliftMode.h"

#include <algorithm>
#include <cmath>

#include "core/hub/IAchievementCounters.h"
#include "core/hub/NotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/Find.h"
#include "missions/rule/CarParkGameRule.h"

void ForkliftMode::Reflect(engine::TypeInfo& t) {
  t.Field("forkliftBoxAreas", &ForkliftMode::forkliftBoxAreas);
  t.Field("forkliftBoxAreasTime", &ForkliftMode::forkliftBoxAreasTime);
  t.Field("forkliftModeInGameUI", &ForkliftMode::forkliftModeInGameUI);
  t.Method("DelayStart", &ForkliftMode::DelayStart);
  t.Method("FreshBoxNumber", &ForkliftMode::FreshBoxNumber);
  t.Method("UpdataBoxReaminTime", &ForkliftMode::UpdataBoxReaminTime);
}

void ForkliftMode::MissionStart() {
  MissionNode::MissionStart();
  NotificationCenter::DefaultCenter()->AddObserver(this, "FreshBoxNumber");
  Invoke("DelayStart", 0.3f);
}

void ForkliftMode::DelayStart() {
  // The display on screen: the play scene holds one per forklift mode and switches off those of other modes.
  ForkliftModeInGameUI* shown = engine::FindObjectOfType<ForkliftModeInGameUI>();
  // The plain search comes first so that a display already on screen wins over one that is
  // switched off.
  forkliftModeInGameUI = engine::Ref<ForkliftModeInGameUI>(shown ? shown : engine::FindObjectOfType<ForkliftModeInGameUI>(true));
  auto areas = engine::FindObjectsOfType<ForkliftBoxArea>();
  // Everything below pairs by index, so this order decides the colours: areas found as A, B, C are
  // listed as C, B, A, and index 0 belongs to C.
  std::reverse(areas.begin(), areas.end());
  // The list is not cleared first, so it must be empty here for index and colour to agree.
  for (ForkliftBoxArea* area : areas) forkliftBoxAreas.emplace_back(area);
  ForkliftModeInGameUI* hud = forkliftModeInGameUI.Get();
  for (size_t i = 0; i < forkliftBoxAreas.size(); ++i) {
    ForkliftBoxArea* area = forkliftBoxAreas[i].Get();
    if (!area) continue;
    area->updateTime = true;
    // An area without an authored time keeps its own startTime; the error is only logged.
    if (i < forkliftBoxAreasTime.size())
      area->startTime = forkliftBoxAreasTime[i];
    else
      engine::Log::Error("No start time for challenge area " + area->name() + " at list index " + std::to_string(i),
                         name());
    if (hud) {
      if (i < hud->rewardMoneyEachBox.size())
        area->SetRewardMoneyEachBox(hud->rewardMoneyEachBox[i]);
      else
        engine::Log::Error(
            "No coins per box for challenge area " + area->name() + " at list index " + std::to_string(i), name());
    }
  }
  FreshBoxNumber();
}

void ForkliftMode::FreshBoxNumber() {
  ForkliftModeInGameUI* hud = forkliftModeInGameUI.Get();
  AchievementLevelCounters* counters = IAchievementCounters::Level();
  if (hud) {
    for (size_t i = 0; i < hud->colors.size(); ++i) {
      // Later texts would have no area either, so one error is enough and the loop ends.
      if (i >= forkliftBoxAreas.size()) {
        engine::Log::Error("Challenge count text " + std::to_string(i) + " has no area", name());
        break;
      }
      ForkliftBoxArea* area = forkliftBoxAreas[i].Get();
      if (!area) continue;
      if (engine::Text* text = hud->colors[i].Get()) text->text = std::to_string(area->boxNumber);
      // The counters are separate fields, so a table maps index 0 to the field ending in 1 and
      // index 4 to the one ending in 5; the bound of 5 keeps the index inside it.
      if (counters && i < 5) {
        int* perColour[] = {&counters->forkLiftModeColorBoxNumber1, &counters->forkLiftModeColorBoxNumber2,
                            &counters->forkLiftModeColorBoxNumber3, &counters->forkLiftModeColorBoxNumber4,
                            &counters->forkLiftModeColorBoxNumber5};
        *perColour[i] = area->boxNumber;
      }
    }
  }
  UpdataBoxReaminTime();
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  if (counters && rule && rule->ingameMission)
    counters->forkLiftModeAllBoxNumber = rule->ingameMission->completeMissionNumber;
}

void ForkliftMode::UpdataBoxReaminTime() {
  ForkliftModeInGameUI* hud = forkliftModeInGameUI.Get();
  if (!hud) return;
  // The areas refresh before the level rule does, and the texts are written last.
  for (auto& ref : forkliftBoxAreas)
    if (ForkliftBoxArea* area = ref.Get()) area->freshCarparkTimeList();
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->mode6FreshTime();
  for (size_t i = 0; i < hud->colors_Times.size() && i < forkliftBoxAreas.size(); ++i) {
    ForkliftBoxArea* area = forkliftBoxAreas[i].Get();
    engine::Text* text = hud->colors_Times[i].Get();
    if (!area || !text) continue;
    // Fractions are cut, not rounded: 59.9 shows as 59.
    text->text = engine::Strings::FormatLiteral(hud->timeFormat,
                                                std::to_string(static_cast<long long>(std::trunc(area->startTime))));
  }
}

// Not tied to isActive, so the times keep refreshing after this step has completed.
void ForkliftMode::Update() {
  if (forkliftModeInGameUI) UpdataBoxReaminTime();
}
