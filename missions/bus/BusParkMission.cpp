/*
 * Runs a small boarding scene with the figures already placed in the list. Start thins them out at
 * random, ParkOK sends the first one walking, and NextPeople sends another every 2 seconds by
 * re-arming itself. Update stays idle until ParkOK sets detect, then waits for the figures to
 * become inactive before it ends the stop.
 */
#include "missions/bus/BusParkMission.h"

#include "core/hub/NotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/runtime/Random.h"
#include "ui/widget/UITween.h"

void BusParkMission::Reflect(engine::TypeInfo& t) {
  t.Field("list", &BusParkMission::list);
  t.Method("ParkOK", &BusParkMission::ParkOK);
  t.Method("NextPeople", &BusParkMission::NextPeople);
}

void BusParkMission::Start() {
  // Range leaves out its upper bound, so 3 or 4 figures go: of 10, 6 or 7 stay. With only 2 in the
  // list both go, the error is logged and the loop ends.
  const int leave = engine::Random::Range(3, 5);
  for (int i = 0; i < leave; ++i) {
    if (list.empty()) {
      engine::Log::Error("BusParkMission " + gameObject()->name() + " has fewer waiting figures than leave at start",
                         gameObject()->name());
      break;
    }
    const size_t k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
    if (list[k]) engine::Destroy(list[k]->gameObject());
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
  }
}

void BusParkMission::WalkIn(int index) {
  if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)] || !info) return;
  list[static_cast<size_t>(index)]->WalkToTarget(info->list);
}

void BusParkMission::ParkOK(engine::GameObject* obj) {
  detect = true;
  info = engine::Ref<BusRoadInfo>(obj ? obj->GetComponent<BusRoadInfo>() : nullptr);
  WalkIn(nowindex);
  UITween::ShowTween("OpenBusDoor", true);
  Invoke("NextPeople", 2);
  // Shrunk out of sight rather than deactivated, since Update and the timed NextPeople still have
  // work to do.
  transform()->SetLocalScale(engine::Vector3::Zero());
}

void BusParkMission::NextPeople() {
  ++nowindex;
  if (nowindex < static_cast<int>(list.size())) {
    WalkIn(nowindex);
    Invoke("NextPeople", 2);
  }
}

void BusParkMission::Update() {
  if (!detect) return;
  for (auto& p : list)
    if (p && p->gameObject()->activeSelf()) return;
  // Cleared before the ending below, so that it runs once per parking.
  detect = false;
  if (engine::Transform* stop = transform()->parent()) engine::Destroy(stop->gameObject());
  UITween::HideTween("OpenBusDoor2", true);
  if (NotificationCenter* center = NotificationCenter::DefaultCenter())
    center->PostNotification(this, "BusPeopleGoInOver");
}
