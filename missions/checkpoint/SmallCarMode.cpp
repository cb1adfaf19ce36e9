/*
 * Supplies the traffic system's roads and the small car's ring counter to the shared endless run.
 * Without a rule or traffic system the road list is empty, so the start search finds no point and
 * no ring appears.
 */
#include "missions/checkpoint/SmallCarMode.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "missions/checkpoint/AchievementCounts.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicles/traffic/EasyTrafficSystem.h"

std::vector<engine::Ref<engine::Spline>> SmallCarMode::Roads() const {
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  if (rule && rule->trafficSystem) return rule->trafficSystem->roads;
  engine::Log::Error(gameObject()->name() + ": the level has no traffic roads", name());
  return {};
}

void SmallCarMode::CountRing() { AchievementCounts::Add(AchievementCounts::SmallCarRing); }
