/*
 * Keeps the static list of enabled paths that GetAiPath searches by id. Paths enter in OnEnable
 * and leave in OnDisable, so a disabled path cannot be found.
 */
#include "missions/vehicle/VehicleAiMissionPath.h"

#include "missions/vehicle/RegistryMiss.h"

void VehicleAiMissionPath::Reflect(engine::TypeInfo& t) {
  t.Field("pathId", &VehicleAiMissionPath::pathId);
  t.Field("initPathPosition", &VehicleAiMissionPath::initPathPosition);
  t.Field("path", &VehicleAiMissionPath::path);
}

VehicleAiMissionPath* VehicleAiMissionPath::GetAiPath(int id) {
  // If two enabled paths share an id, the one enabled first is returned.
  for (auto& entry : pathList)
    if (VehicleAiMissionPath* p = entry.Get(); p && p->pathId == id) return p;
  LogRegistryMiss(id);
  return nullptr;
}

void VehicleAiMissionPath::OnEnable() { pathList.emplace_back(this); }

void VehicleAiMissionPath::OnDisable() {
  // Entries whose object is gone are swept out along with this one.
  std::erase_if(pathList, [this](const engine::Ref<VehicleAiMissionPath>& r) { return !r || r.Get() == this; });
}
