/*
 * Builds the level in timed steps: MissionStart hands nowIndex to the loader, Load builds the map
 * 0.5 s later, and SetPosition takes the map over after another 0.5 s and collects its zones.
 * FreshAreaContainArea switches on one zone per call, first from SearchContainerAreas and later
 * through the notification of that name. containerAreas shrinks as zones are handed out, while
 * foundAreas_ keeps them for the count that Update compares with areaNumber.
 */
#include "missions/crane/CraneMode.h"

#include "core/hub/NotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Time.h"
#include "missions/tiles/TileMapLoader.h"

void CraneMode::Reflect(engine::TypeInfo& t) {
  t.Field("loadPosition", &CraneMode::loadPosition);
  t.Field("containerAreasNumber", &CraneMode::containerAreasNumber);
  t.Field("areaNumber", &CraneMode::areaNumber);
  t.Field("nowIndex", &CraneMode::nowIndex);
  t.Field("delayTime", &CraneMode::delayTime);
  t.Method("Load", &CraneMode::Load);
  t.Method("SetPosition", &CraneMode::SetPosition);
  t.Method("FreshAreaContainArea", &CraneMode::FreshAreaContainArea);
  t.Method("ContainOK", &CraneMode::ContainOK);
}

// Reading and writing the saved data pass false and stay quiet without a loader; the steps that
// build the map pass true and log.
TileMapLoader* CraneMode::Loader(bool required) {
  TileMapLoader* loader = GetComponentInParent<TileMapLoader>(true);
  if (!loader && required) engine::Log::Error("CraneMode without a tile-map loader: " + name(), name());
  return loader;
}

void CraneMode::MissionInit() {
  MissionNode::MissionInit();
  // Only the marker's sprite goes off; its object stays active.
  if (engine::Transform* marker = loadPosition.Get())
    if (auto* sprite = marker->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
}

void CraneMode::GetExData() {
  MissionNode::GetExData();
  // The loader's index takes precedence when saving; without a loader the node's own nowIndex is
  // stored.
  if (TileMapLoader* loader = Loader(false)) nowIndex = loader->currentMapIndex;
  RegisterValue(nowIndex, "nowIndex");
}

void CraneMode::SetExData(const std::vector<EasyPrefabsStringData>& list) {
  MissionNode::SetExData(list);
  if (TileMapLoader* loader = Loader(false)) loader->currentMapIndex = nowIndex;
}

void CraneMode::MissionStart() {
  MissionNode::MissionStart();
  // Handed over before the delayed Load, so the loader has this node's index when LoadMap runs.
  if (TileMapLoader* loader = Loader(true)) loader->currentMapIndex = nowIndex;
  Invoke("Load", 0.5f);
  NotificationCenter::DefaultCenter()->AddObserver(this, "FreshAreaContainArea");
}

void CraneMode::Load() {
  TileMapLoader* loader = Loader(true);
  if (!loader) return;
  loader->LoadMap();
  Invoke("SetPosition", 0.5f);
}

void CraneMode::SetPosition() {
  TileMapLoader* loader = Loader(true);
  if (!loader) return;
  nowMap = loader->nowMAP;
  if (engine::GameObject* map = nowMap.Get()) {
    // The map has to be a child before SearchContainerAreas runs, because that looks for zones
    // below this node. Zeroed local values place it exactly on the node.
    map->transform()->SetParent(transform(), false);
    map->transform()->SetLocalPosition(engine::Vector3::Zero());
    map->transform()->SetLocalEulerAngles(engine::Vector3::Zero());
  } else {
    engine::Log::Error("CraneMode: the loader built no map for " + name(), name());
  }
  SearchContainerAreas();
}

void CraneMode::SearchContainerAreas() {
  for (ContainerArea* zone : gameObject()->GetComponentsInChildren<ContainerArea>()) {
    containerAreas.emplace_back(zone);
    foundAreas_.emplace_back(zone);
  }
  // From here Update may compare: areaNumber gets the real count in place of its initial 100. With
  // no zones it is 0, and the step completes as soon as the delay is over.
  startCheck = true;
  areaNumber = static_cast<int>(containerAreas.size());
  for (const auto& zone : containerAreas)
    if (zone) zone->gameObject()->SetActive(false);
  FreshAreaContainArea();
}

void CraneMode::FreshAreaContainArea() {
  if (ContainerArea* zone = GetOneContainArea()) zone->gameObject()->SetActive(true);
}

ContainerArea* CraneMode::GetOneContainArea() {
  // The loop below uses each entry unchecked, so dead references have to go first.
  std::erase_if(containerAreas, [](const engine::Ref<ContainerArea>& z) { return !z; });
  if (containerAreas.empty()) return nullptr;
  // Heights 2.6, 2.5 and 0 give index 2: a difference of 0.1 leaves the pick at 0, then 2.6 moves
  // it to the last.
  size_t pick = 0;
  // A zone 0.5 or more lower than the pick replaces it: the bottom layer first, in list order within a layer.
  for (size_t i = 0; i < containerAreas.size(); ++i)
    if (containerAreas[pick]->transform()->position().y - containerAreas[i]->transform()->position().y >= 0.5f)
      pick = i;
  ContainerArea* zone = containerAreas[pick].Get();
  containerAreas.erase(containerAreas.begin() + static_cast<long>(pick));
  return zone;
}

int CraneMode::FullZones() const {
  int full = 0;
  for (const auto& zone : foundAreas_)
    if (zone && !zone->isEmpty) ++full;
  return full;
}

void CraneMode::ContainOK() {
  containerAreasNumber = FullZones();
  engine::Log::Info("ContainOK");
}

void CraneMode::Update() {
  // The delay runs down even while the step is inactive, so a step started late may have none of
  // it left.
  if (delayTime > 0) delayTime -= engine::Time::deltaTime();
  if (!isActive || delayTime > 0 || !startCheck) return;
  // Counted as the zones stand now: a zone emptied again holds the completion back.
  containerAreasNumber = FullZones();
  if (containerAreasNumber >= areaNumber) MissionComplete();
}
