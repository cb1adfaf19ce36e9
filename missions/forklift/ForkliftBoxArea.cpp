/*
 * Counts the boxes with its own id inside its trigger and runs a countdown that each one lengthens
 * on entry and shortens on exit. OnTriggerEnter and OnTriggerExit change the box's isonBox mark,
 * boxNumber and the forkliftBox list together, and CountChanged passes the change on to the level
 * rule, the texts and the observers. When time runs out, ToggleUpdateTimeFlag switches the trigger
 * and its mesh off, and addADTime brings them back. Colliders of the shovel are tracked apart from
 * the boxes, for CheckReadyFinish.
 */
#include "missions/forklift/ForkliftBoxArea.h"

#include <algorithm>
#include <cmath>

#include "core/hub/ModeInfo.h"
#include "core/hub/NotificationCenter.h"
#include "core/util/QuarnetMethod.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/sound/AudioManager.h"
#include "engine/tween/TransformTween.h"
#include "missions/forklift/ForkliftGoodPositionFix.h"
#include "missions/rule/CarParkGameRule.h"
#include "ui/controls/TranformScaleTween.h"

using engine::Vector3;

void ForkliftBoxArea::Reflect(engine::TypeInfo& t) {
  t.Field("boxNumber", &ForkliftBoxArea::boxNumber);
  t.Field("id", &ForkliftBoxArea::id);
  t.Field("boxNumberText", &ForkliftBoxArea::boxNumberText);
  t.Field("boxNumberAddtionTexts", &ForkliftBoxArea::boxNumberAddtionTexts);
  t.Field("boxNumberTrail", &ForkliftBoxArea::boxNumberTrail);
  t.Field("remainTimeText", &ForkliftBoxArea::remainTimeText);
  t.Field("startTime", &ForkliftBoxArea::startTime);
  t.Field("addTime", &ForkliftBoxArea::addTime);
  t.Field("updateTime", &ForkliftBoxArea::updateTime);
  t.Field("rewardMoneyEachBoxText", &ForkliftBoxArea::rewardMoneyEachBoxText);
  t.Field("canAutoFixItem", &ForkliftBoxArea::canAutoFixItem);
  t.Field("positions", &ForkliftBoxArea::positions);
  t.Method("addADTime", &ForkliftBoxArea::addADTime);
  t.Method("freshCarparkTimeList", &ForkliftBoxArea::freshCarparkTimeList);
  t.Method("setBoxInPositon", &ForkliftBoxArea::setBoxInPositon);
  t.Method("CountDownStep", &ForkliftBoxArea::CountDownStep);
  t.Method("DoUpdateTime", &ForkliftBoxArea::DoUpdateTime);
  t.Method("SetForkliftBoxFreesed", &ForkliftBoxArea::SetForkliftBoxFreesed);
  t.Method("ToggleUpdateTimeFlag", &ForkliftBoxArea::ToggleUpdateTimeFlag);
}

namespace {
bool InChallenge() { return ModeInfo::GetSington()->nowModeType() == ModeDataDataKeys::Mode_ForkliftChallenge; }

void SetText(const engine::Ref<engine::Text>& t, const std::string& value) {
  if (engine::Text* text = t.Get()) text->text = value;
}

void Bounce(const engine::Ref<engine::Text>& t) {
  if (engine::Text* text = t.Get())
    if (auto* scale = text->GetComponent<TranformScaleTween>()) scale->DoScale();
}

// The slot's rotation, turned round when the box faces more than a quarter turn away from it.
Vector3 SlotAngles(engine::Transform* box, engine::Transform* slot) {
  Vector3 angles = slot->eulerAngles();
  // Both directions are flattened onto the ground, so a tilted box is judged by its heading alone.
  const Vector3 a = Vector3::ProjectOnPlane(box->forward(), Vector3::Up());
  const Vector3 b = Vector3::ProjectOnPlane(slot->forward(), Vector3::Up());
  // A box at 170 degrees and a slot at 0 give 180, so the box turns by 10 degrees instead of 170.
  if (Vector3::Angle(a, b) > 90) angles.y += 180;
  return angles;
}
}  // namespace

void ForkliftBoxArea::Start() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, "addADTime");
  center->AddObserver(this, "setBoxInPositon");
  center->AddObserver(this, "freshCarparkTimeList");
  // Called directly so that the text is filled even with updateTime off. Each call takes a second:
  // a startTime of 60 shows as 59 with the clock off, and as 58 once CountDownStep below has run
  // with it on.
  DoUpdateTime();
  FreshNumberText();
  matColorAnim = engine::Ref<MatColorAnim>(GetComponentInChildren<MatColorAnim>(true));
  CountDownStep();
  // The repeat goes on while the clock is stopped, so setting updateTime is enough to start it
  // again.
  InvokeRepeating("CountDownStep", 1, 1);
}

void ForkliftBoxArea::CountDownStep() {
  if (updateTime) DoUpdateTime();
}

void ForkliftBoxArea::SetRewardMoneyEachBox(int reward) {
  for (auto& t : rewardMoneyEachBoxText) SetText(t, std::to_string(reward));
}

void ForkliftBoxArea::DoUpdateTime() {
  startTime -= 1;
  // The fraction is cut off, not rounded: 12.9 shows as 12.
  SetText(remainTimeText, std::to_string(static_cast<long long>(std::trunc(startTime))) + " Secs");
  if (startTime <= 0) ToggleUpdateTimeFlag(false);
}

void ForkliftBoxArea::FreshNumberText() {
  const std::string text = std::to_string(boxNumber) + boxNumberTrail;
  SetText(boxNumberText, text);
  for (auto& t : boxNumberAddtionTexts) SetText(t, text);
}

// Clock, mesh and trigger go on and off together. OnTriggerExit reads the collider's state to tell
// an area switched off from a box carried out.
void ForkliftBoxArea::ToggleUpdateTimeFlag(bool flag) {
  updateTime = flag;
  if (auto* r = GetComponent<engine::MeshRenderer>()) r->SetEnabled(flag);
  if (auto* c = GetComponent<engine::BoxCollider>()) c->SetEnabled(flag);
}

void ForkliftBoxArea::addADTime() {
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  // Added to what is left, with 30 s as the fallback when no rule exists. The area may have timed
  // out, hence the switch back on below.
  startTime += rule ? rule->mode4AddTime : 30.0f;
  ToggleUpdateTimeFlag(true);
}

void ForkliftBoxArea::freshCarparkTimeList() {
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  if (!rule) return;
  // The id doubles as the index into the level's time list: a list of 3 accepts ids 0 to 2.
  if (id < 0 || id >= static_cast<int>(rule->timeList.size())) {
    // Asked every frame: said once.
    if (!reportedBadId_)
      engine::Log::Error("Box area " + gameObject()->name() + " has id " + std::to_string(id) +
                             ", past the level's time list of " + std::to_string(rule->timeList.size()),
                         name());
    reportedBadId_ = true;
    return;
  }
  rule->timeList[static_cast<size_t>(id)] = startTime;
}

void ForkliftBoxArea::setBoxInPositon() {
  // With automatic fixing on, AutoFixItem has already sent each box to its slot on entry.
  if (canAutoFixItem) return;
  // Stops at the shorter list, so boxes beyond the last slot stay where they stand.
  for (size_t i = 0; i < forkliftBox.size() && i < positions.size(); ++i) {
    ForkliftBox* box = forkliftBox[i].Get();
    engine::Transform* slot = positions[i].Get();
    if (box && slot) box->transform()->SetPositionAndRotation(slot->position(), slot->rotation());
  }
}

void ForkliftBoxArea::AutoFixItem(ForkliftBox* box, engine::Transform* slot) {
  if (!canAutoFixItem || !box || !slot) return;
  // CheckReadyFinish refuses while a counted box has this set, and a slotted box is no longer on
  // the forks.
  box->isOnForklift = false;
  // With its colliders off, the box can't be pushed or picked up while it slides into the slot.
  for (auto* c : box->GetComponentsInChildren<engine::Collider>(true))
    if (c->enabled()) c->SetEnabled(false);
  engine::Transform* t = box->transform();
  const Vector3 angles = SlotAngles(t, slot);
  // Made kinematic before the moves start, so that gravity and forces don't work against them.
  if (auto* body = box->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  engine::TransformTween::Move(t, slot->position(), 1);
  engine::TransformTween::Rotate(t, angles, 1);
}

void ForkliftBoxArea::DoAnim() {
  Bounce(boxNumberText);
  for (auto& t : boxNumberAddtionTexts) Bounce(t);
  Bounce(remainTimeText);
}

void ForkliftBoxArea::SetForkliftBoxFreesed(bool isFreesed) {
  for (auto& ref : forkliftBox) {
    ForkliftBox* box = ref.Get();
    if (!box) continue;
    engine::Transform* t = box->transform();
    if (isFreesed) {
      // Removed at once rather than at the end of the frame, so a later call that checks for a
      // body doesn't find the old one.
      if (auto* body = box->GetComponent<engine::Rigidbody>()) engine::DestroyImmediate(body);
      // Emptied so that ForkliftBox::Rigid looks the body up afresh; the same goes for the other
      // branch.
      box->_rigid = {};
      // The box keeps its place in the world but now moves with the area.
      t->SetParent(transform(), true);
    } else {
      // A body that is still there is kept, so releasing twice adds no second one and leaves its
      // mass alone.
      if (!box->GetComponent<engine::Rigidbody>())
        if (auto* body = box->gameObject()->AddComponent<engine::Rigidbody>()) body->SetMass(50);
      box->_rigid = {};
      t->SetParent(nullptr, true);
    }
  }
}

bool ForkliftBoxArea::CheckReadyFinish(int needBoxNumber) {
  if (boxNumber < needBoxNumber) return false;
  // Where boxes are set down by hand, the forks must also be out of the area; with automatic
  // fixing that is not asked.
  if (!canAutoFixItem && shovelColliderHit != 0) return false;
  // A box still resting on the forks inside the area holds the finish back, even when the count is
  // high enough.
  return std::none_of(forkliftBox.begin(), forkliftBox.end(),
                      [](const engine::Ref<ForkliftBox>& b) { return b && b->isOnForklift; });
}

// Turns the counted boxes into plain scenery under the given parent: the objects stay, but their
// layer and tag are reset.
void ForkliftBoxArea::SetForkliftBoxOnlyOnView(engine::Transform* parent) {
  for (auto& ref : forkliftBox) {
    ForkliftBox* box = ref.Get();
    if (!box) continue;
    engine::GameObject* object = box->gameObject();
    object->transform()->SetParent(parent, true);
    object->SetLayer(0);
    object->SetTag("Untagged");
    // Destroys the component, not the object. The references in forkliftBox then go dead, which is
    // why the loops here test each one.
    engine::Destroy(box);
  }
}

bool ForkliftBoxArea::Counts(const ForkliftBox* box) const {
  return std::any_of(forkliftBox.begin(), forkliftBox.end(),
                     [box](const engine::Ref<ForkliftBox>& b) { return b.Get() == box; });
}

// Call this after startTime and boxNumber have changed: the notification makes the area copy
// startTime into the level's list, and the texts show boxNumber.
void ForkliftBoxArea::CountChanged(bool added) {
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  if (rule && InChallenge()) {
    rule->addMode6Time(added, addTime, id);
    NotificationCenter::DefaultCenter()->PostNotification(this, "freshCarparkTimeList");
    rule->mode6FreshTime();
  }
  // Moves by one in either direction and in any mode, not just the challenge.
  if (rule && rule->ingameMission) rule->ingameMission->completeMissionNumber += added ? 1 : -1;
  FreshNumberText();
  NotificationCenter::DefaultCenter()->PostNotification(this, "FreshBoxNumber");
}

void ForkliftBoxArea::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  if (ForkliftBox* box = ForkliftGoodPositionFix::BoxOf(other)) {
    // A box with several colliders can enter more than once; the mark lets just the first one
    // count.
    if (box->isonBox) return;
    // A box of another colour gets the sound alone and stays unmarked, so its own area can still
    // count it.
    if (box->id != id) {
      engine::AudioManager::PlaySound("ForkLiftExit", 1);
    } else {
      box->isonBox = true;
      ++boxNumber;
      startTime += addTime;
      CountChanged(true);
      engine::AudioManager::PlaySound("ForkLiftEnter", 1);
      // Picked before the box joins the list, so the first box gets slot 0. Slots repeat when they
      // run out: with 4 slots and 5 boxes already listed, 5 % 4 gives slot 1. The check for empty
      // also avoids a division by zero.
      if (!positions.empty()) AutoFixItem(box, positions[forkliftBox.size() % positions.size()].Get());
      forkliftBox.emplace_back(box);
      DoAnim();
    }
  }
  if (other->gameObject()->name() == "shovelCollider") {
    // A shovel collider destroyed inside the area may send no exit, so dead entries are dropped
    // before counting; otherwise shovelColliderHit could stay above 0 and block CheckReadyFinish.
    QuarnetMethod::ClearNullItem(shoveColliders);
    engine::Ref<engine::Collider> ref(other);
    // The same collider is listed once, so a single exit is enough to remove it.
    if (std::find(shoveColliders.begin(), shoveColliders.end(), ref) == shoveColliders.end())
      shoveColliders.push_back(ref);
    shovelColliderHit = static_cast<int>(shoveColliders.size());
  }
}

void ForkliftBoxArea::OnTriggerExit(engine::Collider* other) {
  if (!other) return;
  if (ForkliftBox* box = ForkliftGoodPositionFix::BoxOf(other)) {
    engine::Log::Info(box->gameObject()->name() + " leaves " + name() + ", counted " +
                      (box->isonBox ? "True" : "False") + ", time " + engine::Strings::ToString(engine::Time::time()));
    // An area switched off, a box switched off, slotted, frozen or destroyed: nothing really left.
    auto* own = GetComponent<engine::BoxCollider>();
    // Without a BoxCollider of its own, the area counts as on while its object is active.
    const bool areaOn = own ? own->enabled() && gameObject()->activeInHierarchy() : gameObject()->activeInHierarchy();
    // Counts(box) matters where two areas share an id: the mark alone doesn't say which of them
    // counted the box, and only that one may take it off.
    if (box->id == id && box->isonBox && Counts(box) && areaOn && !IsDestroyPending() &&
        ForkliftGoodPositionFix::IsRealExit(other)) {
      box->isonBox = false;
      --boxNumber;
      // Takes back the time granted on entry, but not below 0: with an addTime of 30, 50 becomes
      // 20 and 20 becomes 0.
      startTime = startTime - addTime > 0 ? startTime - addTime : 0;
      CountChanged(false);
      engine::AudioManager::PlaySound("ForkLiftExit", 1);
      // Clears dead references too, so the list size used to pick the next slot doesn't include
      // them.
      std::erase_if(forkliftBox, [box](const engine::Ref<ForkliftBox>& b) { return !b || b.Get() == box; });
      DoAnim();
    }
  }
  if (other->gameObject()->name() == "shovelCollider") {
    QuarnetMethod::ClearNullItem(shoveColliders);
    // Removed by identity, so the area stays occupied while another shovel collider is still
    // inside.
    std::erase_if(shoveColliders, [other](const engine::Ref<engine::Collider>& c) { return c.Get() == other; });
    shovelColliderHit = static_cast<int>(shoveColliders.size());
  }
}
