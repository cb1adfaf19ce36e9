#pragma once
// The crane story line's rules: builds the level's stacking layout from its tile map, hands out the drop zones one
// at a time, the bottom layer first, and completes once every zone holds a cargo and 10 s have passed since the
// node was made. Zones are counted as they stand: a cargo lifted out and set back in counts once.
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "missions/nodes/MissionNode.h"
#include "vehicles/crane/ContainerArea.h"

class TileMapLoader;

class CraneMode : public MissionNode {
  ENGINE_TYPE(CraneMode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> loadPosition;
  engine::Ref<engine::GameObject> nowMap;
  std::vector<engine::Ref<ContainerArea>> containerAreas;  // not handed out yet
  int containerAreasNumber = 0;                            // zones full now
  int areaNumber = 100;
  int nowIndex = 0;
  bool startCheck = false;
  float delayTime = 10;

  void MissionInit() override;
  void GetExData() override;
  void SetExData(const std::vector<EasyPrefabsStringData>& list) override;
  void MissionStart() override;
  void Load();
  void SetPosition();
  void SearchContainerAreas();
  void FreshAreaContainArea();
  ContainerArea* GetOneContainArea();
  void ContainOK();
  void Update() override;

  // The loader on the node's object or its nearest ancestor; none logs an error.
  TileMapLoader* Loader(bool required);

 private:
  std::vector<engine::Ref<ContainerArea>> foundAreas_;
  int FullZones() const;
};
