#pragma once
// The play scene's registry of the player's vehicles and of the one in control: hands control from one vehicle to
// another and answers which vehicle, carrier body or cargo is nearest to a point. Made on first use per scene.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/carphysics/CarPhysicsController.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "vehicles/control/CargoBox.h"
#include "vehicles/control/ContainInfo.h"
#include "vehicles/control/QuanLookAt.h"
#include "vehicles/control/VehicleMachineCtrl.h"

class UserVehicles : public engine::Behaviour {
  ENGINE_TYPE(UserVehicles, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<VehicleMachineCtrl> _vehicleMachineCtrl;
  engine::Ref<QuanLookAt> _vehicleQuanLookAt;
  engine::Ref<engine::CarPhysicsController> usingCar;
  std::vector<engine::Ref<VehicleMachineCtrl>> vehicles;
  engine::Ref<engine::GameObject> nowUserCar;
  std::vector<std::string> cameraList;
  std::vector<engine::Ref<VehicleMachineCtrl>> userCrane;
  std::vector<engine::Ref<ContainInfo>> userPlateBody;
  std::vector<engine::Ref<ContainInfo>> userTruckBody;
  std::vector<engine::Ref<ContainInfo>> userPlane;
  std::vector<engine::Ref<CargoBox>> cargoBoxs;
  engine::Ref<CargoBox> nowCargoBox;
  static inline engine::Ref<UserVehicles> sington;

  static UserVehicles* GetSington();
  static UserVehicles* unSafeSington() { return sington.Get(); }

  VehicleMachineCtrl* vehicleMachineCtrl();
  QuanLookAt* vehicleQuanLookAt() const { return _vehicleQuanLookAt.Get(); }
  void vehicleQuanLookAt(QuanLookAt* value) { _vehicleQuanLookAt = engine::Ref<QuanLookAt>(value); }
  bool inControling();

  void SearchVehicle();
  void ChangeVehicle(engine::GameObject* target, const std::function<void()>& callBack = {});
  void ChangeVehicleByName(std::string_view name, const std::function<void()>& callBack = {});
  engine::GameObject* GetVehicleByName(std::string_view name);
  void ChangeVehicleByDiatance(engine::Transform* from, const std::function<void()>& callBack = {});
  VehicleMachineCtrl* GetClosedVehicleByDiatance(engine::Transform* from);
  VehicleMachineCtrl* GetNearestVehicle(engine::Transform* from, const std::function<void()>& callBack = {});
  VehicleMachineCtrl* GetNearestUserCrane(engine::Transform* from, const std::function<void()>& callBack = {});
  ContainInfo* GetNearestPlateBody(engine::Transform* from) { return GetNearestItem(from, userPlateBody); }
  ContainInfo* GetNearestDoubleTruckBody(engine::Transform* from) { return GetNearestItem(from, userTruckBody); }
  ContainInfo* GetNearestPlane(engine::Transform* from) { return GetNearestItem(from, userPlane); }
  CargoBox* getNearestCargoBox(engine::Transform* from);
  void ClearVehicles();

  // The carrier list of a body name, or none.
  std::vector<engine::Ref<ContainInfo>>* BodyList(std::string_view bodyName);

  // Drops destroyed entries, then the nearest by straight-line distance (the earlier wins ties); none when empty.
  template <class T>
  static T* GetNearestItem(engine::Transform* from, std::vector<engine::Ref<T>>& list) {
    std::erase_if(list, [](const engine::Ref<T>& r) { return !r; });
    return NearestOf(from, list);
  }
  // Index of the nearest live entry by squared distance; 0 for a list of one, -1 when empty or all destroyed.
  template <class T>
  static int GetClosestTarget(const std::vector<engine::Ref<T>>& targetList, engine::Transform* from) {
    if (targetList.empty()) return -1;
    if (targetList.size() == 1) return 0;
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < targetList.size(); ++i) {
      T* item = targetList[i].Get();
      if (!item || !from) continue;
      const float d = (item->transform()->position() - from->position()).SqrMagnitude();
      if (best < 0 || d < bestDistance) {
        best = static_cast<int>(i);
        bestDistance = d;
      }
    }
    return best;
  }
  template <class T>
  static int GetClosestVehicle(const std::vector<engine::Ref<T>>& targetList, engine::Transform* from) {
    return GetClosestTarget(targetList, from);
  }

 private:
  // The scan shared by the nearest-entry lookups; destroyed entries count as absent.
  template <class T>
  static T* NearestOf(engine::Transform* from, const std::vector<engine::Ref<T>>& list) {
    T* best = nullptr;
    for (const auto& r : list) {
      T* item = r.Get();
      if (!item) continue;
      if (!best || !from) {
        if (!best) best = item;
        continue;
      }
      const float bestDistance = engine::Vector3::Distance(best->transform()->position(), from->position());
      if (bestDistance > engine::Vector3::Distance(item->transform()->position(), from->position())) best = item;
    }
    return best;
  }
};
