/*
 * Registers the mission types with the engine, together with the libraries listed at the start of
 * the function, and hands over the static state that has to be emptied on a reset. All of it runs
 * inside a single call_once, so the function may be called from several places and the list is
 * still worked through once. The headers above and the registrations below belong together: a new
 * mission type needs its include and its own RegisterType line.
 */
#include "missions/MissionsLibrary.h"

#include <mutex>

#include "engine/runtime/Runtime.h"

#include "core/layout/CoreLayoutLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/physics/PhysicsLibrary.h"
#include "engine/render/batch/RenderBatchLibrary.h"
#include "hud/ingame/HudIngameLibrary.h"
#include "missions/forklift/BoxAddTimeGrounTrigger.h"
#include "missions/forklift/ChallengeManager.h"
#include "missions/bus/BusContainer.h"
#include "missions/bus/BusParkMission.h"
#include "missions/bus/GetOffBusNode.h"
#include "missions/bus/GetOnBusNode.h"
#include "missions/bus/HandUP.h"
#include "missions/bus/PeoplePositions.h"
#include "missions/bus/PeoplePrefabLoader.h"
#include "missions/bus/ReplaceRandonPerson.h"
#include "missions/checkpoint/EndlessModeNode.h"
#include "missions/checkpoint/PlaneMode.h"
#include "missions/checkpoint/RandomCheckPoint.h"
#include "missions/checkpoint/RandomRingAdder.h"
#include "missions/checkpoint/Ring.h"
#include "missions/checkpoint/RingEffectAnim.h"
#include "missions/checkpoint/RingPlacer.h"
#include "missions/checkpoint/SmallCarMode.h"
#include "missions/crane/CargoBoxMissionNode.h"
#include "missions/crane/ChooseCargoBoxNode.h"
#include "missions/crane/ContainControlNode.h"
#include "missions/crane/ContainToggleNode.h"
#include "missions/crane/CraftLandTipAreaNode.h"
#include "missions/crane/CraneAnimatorItem.h"
#include "missions/crane/CraneAnimatorNode.h"
#include "missions/crane/CraneHookSensors.h"
#include "missions/crane/CraneMode.h"
#include "missions/crane/FoldCraneNode.h"
#include "missions/forklift/ForkliftBox.h"
#include "missions/forklift/ForkliftBoxArea.h"
#include "missions/forklift/ForkliftBoxMaterialList.h"
#include "missions/forklift/ForkliftGoodPositionFix.h"
#include "missions/forklift/ForkliftGoodStopFix.h"
#include "missions/forklift/ForkliftMissionNode.h"
#include "missions/forklift/ForkliftMode.h"
#include "missions/forklift/GoodTriger.h"
#include "missions/forklift/GoodsClasses.h"
#include "missions/guide/GuidePointNode.h"
#include "missions/guide/MissionArrow.h"
#include "missions/guide/MissionArrowTrigger.h"
#include "missions/nodes/ButtonCheckNode.h"
#include "missions/nodes/CompleteOneMission.h"
#include "missions/nodes/DelayMission.h"
#include "missions/nodes/MissionNode.h"
#include "missions/nodes/NoUseNode.h"
#include "missions/nodes/NodeCalculate.h"
#include "missions/nodes/NodeStart.h"
#include "missions/nodes/PostNotificationNode.h"
#include "missions/nodes/SuccessNode.h"
#include "missions/nodes/TipNode.h"
#include "missions/parking/ParkArea.h"
#include "missions/parking/ParkAreaCenterTrigger.h"
#include "missions/parking/ParkCarNode.h"
#include "missions/parking/ParkInfo.h"
#include "missions/parking/ParkOKEvent.h"
#include "missions/parking/ParkPlane.h"
#include "missions/parking/ParkTextrues.h"
#include "missions/parking/ParkTriger.h"
#include "missions/parking/ParkVehicleNode.h"
#include "missions/plane/PlaneNode.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/CarDistanceDetect.h"
#include "missions/tasks/CarHitDetect.h"
#include "missions/tasks/CarNeedDetect.h"
#include "missions/tasks/CtrlDetect.h"
#include "missions/tasks/DoubleFlashDetect.h"
#include "missions/tasks/FirstCameraDetect.h"
#include "missions/tasks/FlashLightDetect.h"
#include "missions/tasks/InGameMission.h"
#include "missions/tasks/InGameTimeDetect.h"
#include "missions/tasks/KeepMaxSpeedDetect.h"
#include "missions/tasks/LowSpeedDetect.h"
#include "missions/tasks/ParkFaildetect.h"
#include "missions/tasks/TaskChecker.h"
#include "missions/tasks/swperDetect.h"
#include "missions/tiles/TileMapLoader.h"
#include "missions/triggers/CanNotHitTrigger.h"
#include "missions/triggers/ColorDoor.h"
#include "missions/triggers/DeadZone.h"
#include "missions/triggers/EndTriger.h"
#include "missions/triggers/NoRainTrigger.h"
#include "missions/triggers/OtherMissionTrigger.h"
#include "missions/triggers/OutSideTriger.h"
#include "missions/triggers/PositionFixedTrigger.h"
#include "missions/triggers/TriggerSendMasage.h"
#include "missions/triggers/UseCarBackCameraTrigger.h"
#include "missions/triggers/WorldTrigger.h"
#include "missions/truck/ConnectBodyToTruck.h"
#include "missions/truck/DoorNode.h"
#include "missions/truck/FreezeTruckBodyNode.h"
#include "missions/truck/GetBodyNode.h"
#include "missions/truck/OpenTruckBodyDoor.h"
#include "missions/truck/PrePutObj.h"
#include "missions/truck/TruckMode.h"
#include "missions/truck/UnlockBodyNode.h"
#include "missions/vehicle/AnimatorViewNode.h"
#include "missions/vehicle/AnimatorViewTarget.h"
#include "missions/vehicle/ChangeCameraNode.h"
#include "missions/vehicle/ChangeUserVehicleByDiatanceNode.h"
#include "missions/vehicle/ChangeUserVehicleNode.h"
#include "missions/vehicle/InstantiateCar.h"
#include "missions/vehicle/SetCarPositionNode.h"
#include "missions/vehicle/VehicleAiMissionNode.h"
#include "missions/vehicle/VehicleAiMissionPath.h"
#include "services/ServicesLibrary.h"
#include "tools/utilities/ToolsUtilitiesLibrary.h"
#include "vehicles/ai/VehiclesAiLibrary.h"
#include "vehicles/air/VehiclesAirLibrary.h"
#include "vehicles/characters/VehiclesCharactersLibrary.h"
#include "vehicles/crane/VehiclesCraneLibrary.h"
#include "vehicles/forklift/VehiclesForkliftLibrary.h"
#include "vehicles/traffic/VehiclesTrafficLibrary.h"

void RegisterMissionsLibrary() {
  // A static local, so the flag is shared by all callers and lasts for the whole process; a
  // runtime reset does not make the registration run again.
  static std::once_flag once;
  // Callers on other threads wait here until the running registration has finished, so they return
  // with the full list in place. If the lambda throws, the flag stays unset and the next call
  // begins again from the first line. The libraries called inside must not call
  // RegisterMissionsLibrary themselves: entering the same flag again from within its own call
  // would deadlock.
  std::call_once(once, [] {
    // Whole libraries come first, through their own register functions, so a caller of this
    // function gets them without naming them.
    RegisterHudIngameLibrary();
    RegisterServicesLibrary();
    RegisterToolsUtilitiesLibrary();
    RegisterVehiclesForkliftLibrary();
    RegisterVehiclesCraneLibrary();
    RegisterVehiclesTrafficLibrary();
    RegisterVehiclesAirLibrary();
    RegisterCoreLayoutLibrary();
    engine::RegisterPhysicsLibrary();
    RegisterVehiclesAiLibrary();
    RegisterVehiclesCharactersLibrary();
    // Road jobs: bus stops, vehicle and camera steps, truck body steps.
    engine::RegisterType<BusContainer>();
    engine::RegisterType<BusParkMission>();
    engine::RegisterType<GetOffBusNode>();
    engine::RegisterType<GetOnBusNode>();
    engine::RegisterType<HandUP>();
    engine::RegisterType<PeoplePositions>();
    engine::RegisterType<PeoplePrefabLoader>();
    engine::RegisterType<ReplaceRandonPerson>();
    // The truck group, from missions/truck, runs down to UnlockBodyNode.
    engine::RegisterType<ConnectBodyToTruck>();
    engine::RegisterType<DoorNode>();
    engine::RegisterType<FreezeTruckBodyNode>();
    engine::RegisterType<GetBodyNode>();
    engine::RegisterType<OpenTruckBodyDoor>();
    engine::RegisterType<PrePutObj>();
    engine::RegisterType<TruckMode>();
    engine::RegisterType<UnlockBodyNode>();
    // These come from missions/vehicle. InstantiateCar lives in the same folder but is registered
    // further down, after the triggers.
    engine::RegisterType<AnimatorViewNode>();
    engine::RegisterType<AnimatorViewTarget>();
    engine::RegisterType<ChangeCameraNode>();
    engine::RegisterType<ChangeUserVehicleByDiatanceNode>();
    engine::RegisterType<ChangeUserVehicleNode>();
    engine::RegisterType<SetCarPositionNode>();
    engine::RegisterType<VehicleAiMissionNode>();
    engine::RegisterType<VehicleAiMissionPath>();
    // Another whole library, placed among the single types rather than with the libraries at the
    // top; look here too before adding a library call.
    engine::RegisterRenderBatchLibrary();
    // This type and the next belong to missions/forklift, whose other types follow after the
    // checkpoint and plane groups.
    engine::RegisterType<BoxAddTimeGrounTrigger>();
    engine::RegisterType<ChallengeManager>();
    // The checkpoint group, down to SmallCarMode.
    engine::RegisterType<EndlessModeNode>();
    engine::RegisterType<PlaneMode>();
    engine::RegisterType<RandomCheckPoint>();
    engine::RegisterType<RandomRingAdder>();
    engine::RegisterType<Ring>();
    engine::RegisterType<RingEffectAnim>();
    engine::RegisterType<RingPlacer>();
    engine::RegisterType<SmallCarMode>();
    engine::RegisterType<PlaneNode>();
    // The rest of the forklift folder. ForkliftBoxMaterialList also keeps a static instance, which
    // is why it appears again in the reset at the end.
    engine::RegisterType<ForkliftBox>();
    engine::RegisterType<ForkliftBoxArea>();
    engine::RegisterType<ForkliftBoxMaterialList>();
    engine::RegisterType<ForkliftGoodPositionFix>();
    engine::RegisterType<ForkliftGoodStopFix>();
    engine::RegisterType<ForkliftMissionNode>();
    engine::RegisterType<ForkliftMode>();
    engine::RegisterType<GoodTriger>();
    engine::RegisterType<GoodsClasses>();
    // The guide group: three types from missions/guide.
    engine::RegisterType<GuidePointNode>();
    engine::RegisterType<MissionArrow>();
    engine::RegisterType<MissionArrowTrigger>();
    // The general mission steps from missions/nodes. ButtonCheckNode is the one type of that
    // folder missing from this group; it is registered with the crane steps below.
    engine::RegisterType<CompleteOneMission>();
    engine::RegisterType<DelayMission>();
    engine::RegisterType<MissionNode>();
    engine::RegisterType<NoUseNode>();
    engine::RegisterType<NodeCalculate>();
    engine::RegisterType<NodeStart>();
    engine::RegisterType<PostNotificationNode>();
    engine::RegisterType<SuccessNode>();
    engine::RegisterType<TipNode>();
    // The parking group, down to ParkVehicleNode.
    engine::RegisterType<ParkArea>();
    engine::RegisterType<ParkAreaCenterTrigger>();
    engine::RegisterType<ParkCarNode>();
    engine::RegisterType<ParkInfo>();
    engine::RegisterType<ParkOKEvent>();
    engine::RegisterType<ParkPlane>();
    engine::RegisterType<ParkTextrues>();
    engine::RegisterType<ParkTriger>();
    engine::RegisterType<ParkVehicleNode>();
    // The type is registered with engine::Behaviour as its base, as its ENGINE_TYPE line says. Its
    // second base, VehicleLevel, is not part of that: vehicles reach it through the
    // VehicleLevel::Register call the controller makes in Awake and Start.
    engine::RegisterType<CarParkGameRule>();
    // The task group from missions/tasks, down to swperDetect. InGameMission sits among the
    // detectors because it shares their folder; CarParkGameRule reads its target list.
    engine::RegisterType<CarDistanceDetect>();
    engine::RegisterType<CarHitDetect>();
    engine::RegisterType<CarNeedDetect>();
    engine::RegisterType<CtrlDetect>();
    engine::RegisterType<DoubleFlashDetect>();
    engine::RegisterType<FirstCameraDetect>();
    engine::RegisterType<FlashLightDetect>();
    engine::RegisterType<InGameMission>();
    engine::RegisterType<InGameTimeDetect>();
    engine::RegisterType<KeepMaxSpeedDetect>();
    engine::RegisterType<LowSpeedDetect>();
    engine::RegisterType<ParkFaildetect>();
    engine::RegisterType<TaskChecker>();
    engine::RegisterType<swperDetect>();
    engine::RegisterType<TileMapLoader>();
    // The trigger group, down to WorldTrigger.
    engine::RegisterType<CanNotHitTrigger>();
    engine::RegisterType<ColorDoor>();
    engine::RegisterType<DeadZone>();
    engine::RegisterType<EndTriger>();
    engine::RegisterType<NoRainTrigger>();
    engine::RegisterType<OtherMissionTrigger>();
    engine::RegisterType<OutSideTriger>();
    engine::RegisterType<PositionFixedTrigger>();
    engine::RegisterType<TriggerSendMasage>();
    engine::RegisterType<UseCarBackCameraTrigger>();
    engine::RegisterType<WorldTrigger>();
    engine::RegisterType<InstantiateCar>();
    // The crane story line's steps and props.
    engine::RegisterType<ButtonCheckNode>();
    // From here to FoldCraneNode the types come from missions/crane. CraneHookSensors shares the
    // folder but is handed over as an object below, not registered as a type.
    engine::RegisterType<CargoBoxMissionNode>();
    engine::RegisterType<ChooseCargoBoxNode>();
    engine::RegisterType<ContainControlNode>();
    engine::RegisterType<ContainToggleNode>();
    engine::RegisterType<CraftLandTipAreaNode>();
    engine::RegisterType<CraneAnimatorItem>();
    engine::RegisterType<CraneAnimatorNode>();
    engine::RegisterType<CraneMode>();
    engine::RegisterType<FoldCraneNode>();
    // itemList is static and so outlives the objects listed in it. Emptying it on a reset keeps
    // entries of an earlier run from showing up in the next.
    engine::Runtime::AddStaticReset([] { CraneAnimatorItem::itemList.clear(); });
    // The shared object is handed over by address, so it has to stay at that address for as long
    // as it is registered.
    HookSensors::Register(&CraneHookSensors::Instance());
    // Both references are static members too. The controller's OnDestroy takes back its
    // VehicleLevel registration but leaves `single` alone, so the reset empties it here. A new
    // static reference in a mission type needs a line of its own in such a reset.
    engine::Runtime::AddStaticReset([] {
      CarParkGameRule::single = {};
      ForkliftBoxMaterialList::_instance = {};
    });
  });
}
