#include "tests/vehicles/crane/CraneFixture.h"

#include "engine/object/Transform.h"

namespace crane_test {

ENGINE_TEST_TYPE(SensorStandIn)

using engine::GameObject;
using engine::Vector3;

void CraneFixture::SetUp() {
  Step();
  VehicleLevel::Register(&level, GameObject::Create("Level"));
  HookSensors::Register(&sensors);

  truck = GameObject::Create("Truck");
  // Kinematic, so neither gravity nor contacts move the truck while a test steps.
  truck->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  car = truck->AddComponent<engine::CarPhysicsController>();
  car->canControl = true;
  upper = Child("Upper", truck->transform(), {0, 2, 0});
  GameObject* turret = Child("Body", upper->transform());
  body = Joint<RotateLocalItem>(turret, {0, 360}, 0, "y", 0);
  GameObject* boom = Child("Arm", turret->transform(), {0, 2, 0});
  arm = Joint<RotateLocalItem>(boom, {0, 75}, 0, "x", 0);
  GameObject* tip = Child("ArmTip", boom->transform(), {0, 0, -10});
  // The anchor starts at the same point as the arm's tip but hangs under the turret, so turning
  // the arm does not carry it along through the hierarchy. The crane control gets both, the tip as
  // connect target and the anchor as connect root.
  GameObject* anchor = Child("CordAnchor", turret->transform(), {0, 2, -10});
  GameObject* flip = Child("CordAxis", anchor->transform());
  // Half a turn about x points the local y axis down, so a growing cord value lowers the cord's
  // end.
  flip->transform()->SetLocalEulerAngles({180, 0, 0});
  GameObject* end = Child("CordEnd", flip->transform());
  cord = Joint<MoveLocalItem>(end, {0, 30}, 0, "y", 1);

  // The hook is a child of the upper part, not of the cord. It starts level with the cord's end:
  // the anchor is at height 2 and the cord's value is 1, which leaves 1.
  GameObject* hookObject = Child("Hook", upper->transform(), {0, 1, -10});
  hook = hookObject->AddComponent<DiscControl>();
  GameObject* pivot = Child("RotateRoot", hookObject->transform());
  GameObject* connect = Child("ConnectRoot", pivot->transform());
  hook->cargoRotationAdjustRoot = pivot->transform();
  hook->cargoConnectRoot = connect->transform();
  loadSensor = Child("LoadSensor", hookObject->transform())->AddComponent<SensorStandIn>();
  unloadSensor = Child("UnloadSensor", hookObject->transform())->AddComponent<SensorStandIn>();
  hook->parkArea_Load = engine::Ref<engine::Behaviour>(loadSensor);
  hook->parkArea_UnLoad = engine::Ref<engine::Behaviour>(unloadSensor);
  // The load sensor doubles as the centre trigger, so a clear asked of either is recorded as
  // "clear LoadSensor".
  hook->parkCenterTrigger = engine::Ref<engine::Behaviour>(loadSensor);
  shadowRoot = Child("ShadowRoot", hookObject->transform());
  hookShadow = Child("HookShadow", shadowRoot->transform())->AddComponent<engine::Projector>();
  cargoShadow = Child("CargoShadow", shadowRoot->transform())->AddComponent<engine::Projector>();
  boxShadow = Child("BoxShadow", shadowRoot->transform())->AddComponent<engine::Projector>();
  hook->discShadowRoot = shadowRoot->transform();
  hook->discShadow = hookShadow;
  hook->discShadowCargo = cargoShadow;
  hook->BoxShadow = boxShadow;
  GameObject* limits = Child("HookLimits", hookObject->transform());
  hookLimits = limits->AddComponent<CraneLimitTriggerCombos>();
  for (const char* plate : {"Forward", "Backward", "Left", "Right", "Up", "Down"})
    Child(plate, limits->transform())->AddComponent<CraneLimitTrigger>();
  // The search fills the group's plate references from its children, so the plates have to exist
  // before it runs.
  hookLimits->SearchChildLimitTrigger();
  hook->triggerCombos = {engine::Ref<CraneLimitTriggerCombos>(hookLimits)};

  open = truck->AddComponent<JointItemSequenceAction>();
  // The middle number is a percentage of the joint's range: 50 for the body's 0 to 360 is 180
  // degrees, and 40 for the arm's 0 to 75 is 30. In the fold below, 3.34 of the cord's 0 to 30 is
  // about 1, its starting length.
  open->sequenceAction = {{engine::Ref<JointItem>(arm), 40, 0.5f},
                          {engine::Ref<JointItem>(body), 50, 0.5f},
                          {engine::Ref<JointItem>(cord), 10, 0.5f}};
  close = truck->AddComponent<JointItemSequenceAction>();
  close->sequenceAction = {{engine::Ref<JointItem>(cord), 3.34f, 0.5f},
                           {engine::Ref<JointItem>(body), 0, 0.5f},
                           {engine::Ref<JointItem>(arm), 0, 0.5f}};

  crane = truck->AddComponent<CraneControl>();
  crane->body = body;
  crane->hander = arm;
  crane->discCrodItem = cord;
  crane->disc = hook;
  crane->discArmConnectTarget = tip->transform();
  crane->discArmConnectRoot = anchor->transform();
  crane->openCraneSequenceAction = open;
  crane->closeCraneSequenceAction = close;
  crane->craneRootItem = upper->transform();
  crane->craneRotationItemSpeed = {30, 10};
  crane->handerStretchItemSpeed = {1.5f, 2};
  crane->Awake();  // the rig was wired after its object woke
  Step();
}

void CraneFixture::Hold(const std::string& name, float value) {
  auto& axis = axes_[name];
  // The first use of a name creates and registers the axis; later calls update that same one, and
  // its value stays until the next call.
  if (!axis) {
    axis = std::make_shared<engine::VirtualAxis>(name);
    engine::VirtualAxisManager::RegisterVirtualAxis(axis);
  }
  axis->Update(value);
}

void CraneFixture::Unfold() {
  crane->ChangeControl(true, nullptr);
  // The bound turns a sequence that never finishes into a failed assertion instead of an endless
  // loop. That assertion leaves only this helper, and the calling test goes on.
  for (int i = 0; i < 600 && !crane->inOpenState; ++i) Step();
  ASSERT_TRUE(crane->inOpenState);
}

CargoBox* CraneFixture::MakeCargo(Vector3 at, Vector3 size, const std::string& kind) {
  GameObject* g = GameObject::Create("Container");
  g->transform()->SetPosition(at);
  auto* cargo = g->AddComponent<CargoBox>();
  cargo->cargoSize = size;
  cargo->isCargoBox = true;
  cargo->cargoName = kind;
  Child("CargoMarker", g->transform());
  return cargo;
}

engine::BoxCollider* CraneFixture::Wall(Vector3 at) {
  GameObject* g = GameObject::Create("Wall");
  g->transform()->SetPosition(at);
  return g->AddComponent<engine::BoxCollider>();
}

}  // namespace crane_test
