/*
 * Gives the shared endless run its flight paths and its ring counter, and swaps the main camera
 * for the plane's once the start has gone through. The swap hangs on AfterStart, so a start that
 * stops for want of a ring placer leaves the cameras alone.
 */
#include "missions/checkpoint/PlaneMode.h"

#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "missions/checkpoint/AchievementCounts.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicles/camera/CamerasCollect.h"

void PlaneMode::Reflect(engine::TypeInfo& t) {
  t.Method("SmallPointEnterMessage", &PlaneMode::SmallPointEnterMessage);
  t.Method("SetCamera", &PlaneMode::SetCamera);
}

std::vector<engine::Ref<engine::Spline>> PlaneMode::Roads() const {
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  if (rule && rule->skySplines) return rule->skySplines->roads;
  engine::Log::Error(gameObject()->name() + ": the level has no flight paths", name());
  // With no roads the start search finds no point, so no ring is placed.
  return {};
}

void PlaneMode::CountRing() { AchievementCounts::Add(AchievementCounts::PlaneRing); }

// Reached by name through Reflect. It only counts: the next ring and the level clock are left to
// EnterMessage.
void PlaneMode::SmallPointEnterMessage(engine::GameObject* target) {
  AchievementCounts::Add(AchievementCounts::PlaneStar);
  engine::Log::Info("SmallPointEnterMessage:" + (target ? target->name() : std::string()));
}

void PlaneMode::SetCamera() {
  auto* cameras = engine::FindObjectOfType<CamerasCollect>();
  if (!cameras) {
    engine::Log::Error(gameObject()->name() + ": no camera set in the scene", name());
    return;
  }
  if (engine::Camera* main = cameras->mainCamera.Get()) main->gameObject()->SetActive(false);
  if (engine::Camera* plane = cameras->planeCamera.Get()) plane->gameObject()->SetActive(true);
}
