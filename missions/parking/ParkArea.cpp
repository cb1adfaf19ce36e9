/*
 * Turns the hit counts of the centre and side volumes into a hold timer, a bar and one success
 * message. `Update` runs the re-arm countdown first, then stops there while `succeed` is set or
 * the centre is empty; otherwise it checks speed, sides and direction before letting `time` grow.
 * The volumes are filled by their own trigger callbacks, and `ResetState` empties the centre along
 * with the timer.
 */
#include "missions/parking/ParkArea.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"

namespace {
// In degrees: 45.0005 still passes the direction test, 45.002 does not.
constexpr float kAngleSlack = 1e-3f;
}  // namespace

void ParkArea::Reflect(engine::TypeInfo& t) {
  t.Field("Sides", &ParkArea::Sides);
  t.Field("center", &ParkArea::center);
  t.Field("angle", &ParkArea::angle);
  t.Field("time", &ParkArea::time);
  t.Field("completeTime", &ParkArea::completeTime);
  t.Field("progress", &ParkArea::progress);
  t.Field("succeed", &ParkArea::succeed);
  t.Field("parkinfo", &ParkArea::parkinfo);
  t.Field("ParkCompleteSendMessge", &ParkArea::ParkCompleteSendMessge);
  t.Field("needDir", &ParkArea::needDir);
  t.Field("needSpeedZero", &ParkArea::needSpeedZero);
  t.Field("haveReset", &ParkArea::haveReset);
  t.Field("targetSpeed", &ParkArea::targetSpeed);
  t.Field("bar", &ParkArea::bar);
  t.Field("SendMessageUpwards", &ParkArea::SendMessageUpwards);
  t.Field("useSendMessageUpwards", &ParkArea::useSendMessageUpwards);
  t.Field("forceParkOK", &ParkArea::forceParkOK);
  t.Field("canUse", &ParkArea::canUse);
  t.Field("waitTime", &ParkArea::waitTime);
  t.Field("times", &ParkArea::times);
  t.Field("doReset", &ParkArea::doReset);
  t.Method("SendParkOK", &ParkArea::SendParkOK);
  t.Method("ResetState", &ParkArea::ResetState);
  t.Method("EnableTrigger", &ParkArea::EnableTrigger);
}

// The argument is the object of the centre's latest marker, or null when the centre is missing or
// empty. `ParkOKEvent::ParkOK` is registered under the default message name and looks for the
// vehicle from that object upwards.
void ParkArea::SendParkOK() {
  engine::Transform* marker = center ? center->target.Get() : nullptr;
  const engine::Value argument(marker ? static_cast<engine::Object*>(marker->gameObject()) : nullptr);
  if (useSendMessageUpwards)
    gameObject()->SendMessageUpwards(SendMessageUpwards, argument, engine::SendMessageOptions::DontRequireReceiver);
  else
    gameObject()->SendMessage(SendMessageUpwards, argument, engine::SendMessageOptions::DontRequireReceiver);
}

// Clearing the centre too means that a marker still inside counts again only after a new entry.
void ParkArea::ResetState() {
  progress = 0;
  succeed = false;
  time = 0;
  if (center) center->Clear();
}

void ParkArea::EnableTrigger() {
  if (center) center->gameObject()->SetActive(true);
}

void ParkArea::DestroyBar() {
  if (bar) engine::Destroy(bar->gameObject());
}

void ParkArea::MakeBar() {
  // The flag stays set once a template has turned out to hold no `ParkInfo`, so it is not
  // instantiated again on each frame of the hold.
  if (!parkinfo || reportedNoBar_) return;
  engine::GameObject* made = engine::Instantiate(parkinfo);
  if (!made) return;
  bar = engine::Ref<ParkInfo>(made->GetComponentInChildren<ParkInfo>(true));
  if (bar) return;
  if (!reportedNoBar_)
    engine::Log::Error("Parking bar '" + made->name() + "' has no ParkInfo; the hold shows no bar", name());
  reportedNoBar_ = true;
  engine::Destroy(made);
}

void ParkArea::Update() {
  const float dt = engine::Time::deltaTime();
  ParkTriger* middle = center.Get();
  // An occupied centre pauses this countdown without restarting it. The first one starts from
  // `times` as authored, later ones from `waitTime`, and each finished one uses up `doReset`.
  if (haveReset && doReset && (!middle || middle->hitCount <= 0)) {
    times -= dt;
    if (times <= 0) {
      doReset = false;
      ResetState();
      times = waitTime;
    }
  }
  if (succeed) return;
  if (!middle || middle->hitCount <= 0) {
    DestroyBar();
    return;
  }

  float speed = 0;
  if (needSpeedZero && middle->target) {
    if (auto* body = middle->target->root()->gameObject()->GetComponent<engine::Rigidbody>()) {
      engine::Vector3 v = body->velocity();
      // Only horizontal speed counts: a velocity of (0.03, 2, 0.04) gives 0.05 and stays under the
      // 0.1 limit.
      v.y = 0;
      speed = v.Magnitude();
    }
  }
  targetSpeed = speed;

  bool touchesSide = false;
  for (const auto& side : Sides)
    if (side && side->hitCount != 0) touchesSide = true;
  if (touchesSide || speed >= 0.1f) {
    time = 0;
  } else {
    if (needDir && middle->target) {
      angle = engine::Vector3::Angle(transform()->forward(), middle->target->forward());
      // The measured angle carries a few millionths of a degree of rounding: a vehicle turned by exactly 45 counts.
      if (angle > 45 + kAngleSlack) return;
    }
    if (forceParkOK) {
      succeed = true;
      SendParkOK();
    } else {
      if (!bar) MakeBar();
      // With `completeTime` 2 and frames of 0.5 s, `time` goes 0.5, 1, 1.5, 2 and the fourth frame
      // succeeds.
      time += dt;
      if (time >= completeTime) {
        time = completeTime;
        succeed = true;
        DestroyBar();
        SendParkOK();
      }
      // One frame behind: the bar shows the progress of the frame before.
      if (bar) bar->SetBar(progress);
    }
  }
  // A place with no hold time counts as done once it has succeeded.
  progress = completeTime > 0 ? time / completeTime : (succeed ? 1.0f : 0.0f);
}
