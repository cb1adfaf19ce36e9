#pragma once
// One page of the level selection: a vehicle with its preview and unlock routes, and its block of level buttons
// placed on the page's authored positions, with a flag on the highest unlocked level while the page is current.
#include <memory>
#include <vector>

#include "core/data/CarData.h"
#include "core/data/LevelDataData.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "menus/modes/LevelIcon.h"
#include "ui/controls/ImageSpriteSizeSetter.h"

class LevelSelect;
class UnlockTypePanel;

class LevelIconGroup : public engine::Behaviour {
  ENGINE_TYPE(LevelIconGroup, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::RectTransform* Rect();
  engine::Ref<LevelSelect> levelSelect;
  engine::Ref<LevelIcon> itemPrefab;
  engine::Ref<engine::Transform> itemParent;
  std::vector<engine::Ref<LevelIcon>> items;
  std::vector<std::shared_ptr<LevelDataData>> levelDatas;
  engine::Ref<engine::Transform> positionParent;
  std::vector<engine::Ref<engine::Transform>> itemPositions;
  std::vector<engine::Ref<engine::GameObject>> selectStateItems;
  std::vector<engine::Ref<engine::GameObject>> unSelectStateItems;
  std::shared_ptr<CarData> carData;
  engine::Ref<ImageSpriteSizeSetter> carIcon;
  engine::Ref<UnlockTypePanel> unlockVehiclePanel;
  engine::Ref<engine::GameObject> nextTargetLevelFlag;

  void SetData(const std::shared_ptr<CarData>& car, std::vector<std::shared_ptr<LevelDataData>> levels);
  void FreshVehicleInfo();
  void FreshLevel();
  void ToggleSelect(bool flag);
  int FindNextTargetLevelIndex() const;
  void SelectNowVehicle();
  void UnlockVehicleSuccess();
  static LevelIcon* CreateLevelItem(engine::Transform* parent, LevelIcon* templateIcon);
  static void CheckItems(std::vector<engine::Ref<LevelIcon>>& items, engine::Transform* parent, LevelIcon* templateIcon,
                         int count);

 private:
  engine::Ref<engine::RectTransform> _Rect;
};
