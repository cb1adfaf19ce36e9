/*
 * Drives the forklift's lift joints from input axes and plays the movement sound while they move.
 * Update passes control down three levels: the list of LiftItemConfig, each with one axis, then
 * its JointItemConfig entries, then the JointItem that does the moving. The question whether
 * something moves takes the same path back up. Two cameras are switched here too, and both are off
 * after Start.
 */
#include "vehicles/forklift/ForkliftControl.h"

#include <cmath>
#include <limits>

#include "core/hub/TimeManager.h"
#include "engine/axes/VirtualAxisManager.h"
#include "hud/panels/SoundSetting.h"
#include "vehicles/control/VehicleLevel.h"
#include "vehicles/forklift/ForkliftMachineCtrl.h"

void ForkliftControl::JointItemConfig::Reflect(engine::TypeInfo& t) {
  t.Field("moveSpeed", &JointItemConfig::moveSpeed);
  t.Field("initPercetnValue", &JointItemConfig::initPercetnValue);
  t.Field("item", &JointItemConfig::item);
}

// The sign of moveSpeed reverses a joint against its axis, while its size sets the speed. With
// moveSpeed -2, direction 1 and input 0.5, the speed is 1, the direction -1 and the target the
// most negative float. Zero input gives direction 0, speed 0 and target 0.
void ForkliftControl::JointItemConfig::UpdateControl(int direction, float inputValue) {
  JointItem* joint = item.Get();
  if (!joint) return;
  joint->actionSpeed = std::fabs(moveSpeed * inputValue);
  const int d = moveSpeed < 0 ? -direction : direction;
  // Moves for as long as the control is held; the joint's limits stop it.
  joint->SetActionDirection(d, static_cast<float>(d) * std::numeric_limits<float>::max());
}

bool ForkliftControl::JointItemConfig::InActionState() const { return item && item->InActionState(); }

void ForkliftControl::JointItemConfig::InitLiftItemVale() {
  if (JointItem* joint = item.Get()) joint->SetPercentValue(initPercetnValue);
}

void ForkliftControl::LiftItemConfig::Reflect(engine::TypeInfo& t) {
  t.Field("itemInputAxis", &LiftItemConfig::itemInputAxis);
  t.Field("itemInput", &LiftItemConfig::itemInput);
  t.Field("targetActionDirection", &LiftItemConfig::targetActionDirection);
  t.Field("jointItems", &LiftItemConfig::jointItems);
}

void ForkliftControl::LiftItemConfig::UpdateControl() {
  itemInput = engine::VirtualAxisManager::GetAxis(itemInputAxis);
  // Only the sign becomes the direction; the strength travels separately as itemInput, so 0.3
  // gives direction 1 at 0.3 of the joint's speed.
  targetActionDirection = itemInput > 0 ? 1 : itemInput < 0 ? -1 : 0;
  for (auto& joint : jointItems) joint.UpdateControl(targetActionDirection, itemInput);
}

bool ForkliftControl::LiftItemConfig::InActionState() const {
  for (const auto& joint : jointItems)
    if (joint.InActionState()) return true;
  return false;
}

void ForkliftControl::LiftItemConfig::InitLiftItemVale() {
  for (auto& joint : jointItems) joint.InitLiftItemVale();
}

// Runs every lift each frame, including those with zero input, because that is how a released
// control sends its joints direction 0.
void ForkliftControl::LiftItemConfig::UpdateControl(std::vector<LiftItemConfig>& list) {
  for (auto& lift : list) lift.UpdateControl();
}

bool ForkliftControl::LiftItemConfig::InActionState(const std::vector<LiftItemConfig>& list) {
  for (const auto& lift : list)
    if (lift.InActionState()) return true;
  return false;
}

void ForkliftControl::Reflect(engine::TypeInfo& t) {
  t.Field("moveSound", &ForkliftControl::moveSound);
  t.Field("carPhysicsController", &ForkliftControl::carPhysicsController);
  t.Field("forkliftMachineCtrl", &ForkliftControl::forkliftMachineCtrl);
  t.Field("onTruckCamera", &ForkliftControl::onTruckCamera);
  t.Field("downTruckCamera", &ForkliftControl::downTruckCamera);
  t.Field("liftMoveItem", &ForkliftControl::liftMoveItem);
  t.Field("liftItems", &ForkliftControl::liftItems);
  t.Method("InitLiftItemVale", &ForkliftControl::InitLiftItemVale);
  t.Method("openCamera", &ForkliftControl::openCamera);
  t.Method("closeCamera", &ForkliftControl::closeCamera);
}

void ForkliftControl::Start() {
  if (!carPhysicsController)
    carPhysicsController = engine::Ref<engine::CarPhysicsController>(GetComponent<engine::CarPhysicsController>());
  if (!forkliftMachineCtrl) forkliftMachineCtrl = engine::Ref<ForkliftMachineCtrl>(GetComponent<ForkliftMachineCtrl>());
  // A missing moveSound is handed on as null here, while ToggleMoveSound returns early for it.
  SoundSetting::AdditionSoundAudio(moveSound.Get(), true);
  closeCamera();
}

void ForkliftControl::UpdateControl() { LiftItemConfig::UpdateControl(liftItems); }

bool ForkliftControl::IsForkliftMoveing() const { return LiftItemConfig::InActionState(liftItems); }

bool ForkliftControl::CanControl() const { return carPhysicsController && carPhysicsController->enabled(); }

// Acts only when the wanted state differs from the current one, so Update can call it every frame
// without starting a sound that is already playing.
void ForkliftControl::ToggleMoveSound(bool playFlag) {
  engine::AudioSource* s = moveSound.Get();
  if (!s) return;
  if (playFlag && !s->isPlaying())
    s->Play();
  else if (!playFlag && s->isPlaying())
    s->Stop();
}

// Puts the joints at their configured starting percentages. Start does not do this; the method is
// registered by name in Reflect for callers elsewhere.
void ForkliftControl::InitLiftItemVale() {
  for (auto& lift : liftItems) lift.InitLiftItemVale();
}

// Exactly one of the two cameras is on after this call, if both are set: true picks onTruckCamera,
// false downTruckCamera. Turning both off takes closeCamera.
void ForkliftControl::openCamera(bool on) {
  if (engine::GameObject* c = onTruckCamera.Get()) c->SetActive(on);
  if (engine::GameObject* c = downTruckCamera.Get()) c->SetActive(!on);
}

void ForkliftControl::closeCamera() {
  if (engine::GameObject* c = onTruckCamera.Get()) c->SetActive(false);
  if (engine::GameObject* c = downTruckCamera.Get()) c->SetActive(false);
}

void ForkliftControl::Update() {
  // The physics component's enabled flag, not its control flag: the lift answers even without control.
  if (CanControl()) UpdateControl();
  VehicleLevel* level = VehicleLevel::Current();
  // The lift was already updated above, so it answers without a running level too; only the sound
  // waits for one and otherwise keeps its state.
  if (!level || !level->LevelRunning()) return;
  // With time stopped the sound is silenced even if a joint still reports movement.
  if (TimeManager::scale() == 0)
    ToggleMoveSound(false);
  else
    ToggleMoveSound(IsForkliftMoveing());
}
