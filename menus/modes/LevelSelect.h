#pragma once
// The level selection: the forklift levels as pages, one per vehicle of the garage, each with that vehicle and its
// block of levels. The page of the garage's vehicle fills at once and the others in steps of 0.5 s by their
// distance from it; pages far from the one in view sit under a detached holder, so they are neither drawn nor hit.
// The garage reads the level list and its star total through the two statics.
#include <memory>
#include <vector>

#include "core/data/LevelDataData.h"
#include "core/hub/NotificationCenter.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITexture.h"
#include "menus/garage/PropertyDisplayer.h"
#include "menus/modes/LevelIconGroup.h"
#include "ui/controls/LevelListMaker.h"
#include "ui/controls/PageSelectDragerTypes.h"

class LevelSelectRewardTypes;
class UnlockAllItems_Cars;
class UnlockAllItems_CarsAndLevels;
class UnlockAllItems_Levels;

class LevelSelect : public engine::Behaviour {
  ENGINE_TYPE(LevelSelect, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // The cached list; `forceFresh` builds it again (and checks every level's rewards once more).
  static const std::vector<std::shared_ptr<LevelDataData>>& GetForkLiftLevelDatas(bool forceFresh);
  static int GetTotalStarCount(const std::vector<std::shared_ptr<LevelDataData>>& levels);
  static inline std::vector<std::shared_ptr<LevelDataData>> _forkliftLevelDatas;

  engine::Ref<LevelSelectRewardTypes> levelReward;
  engine::Ref<LevelListMaker> maker;
  engine::Ref<engine::Text> Task1Text, Task2Text, Task3Text;
  engine::Ref<engine::RectTransform> mapPanel;
  std::vector<std::shared_ptr<engine::UITexture>> wetherSprites;
  engine::Ref<engine::Image> wetherImage;
  engine::Ref<engine::Image> star_Main, star_Task1, star_Task2;
  engine::Ref<engine::Text> destStar, nowStar;
  engine::Ref<engine::GameObject> LockFreemodeImage;
  std::vector<engine::Ref<LevelIcon>> levels;
  std::vector<std::shared_ptr<LevelDataData>> levelDatas;
  int pageElementCount = 0;
  engine::Ref<engine::RectTransform> normalGroupParent;
  engine::Ref<engine::RectTransform> tempGroupParent;
  std::vector<engine::Ref<LevelIconGroup>> levelGroups;
  engine::Ref<PageSelectDragerTypes> pageSelect;
  std::vector<engine::Ref<PropertyDisplayer>> totalStarPropertys;
  engine::Ref<UnlockAllItems_Cars> unlockAllCars;
  engine::Ref<UnlockAllItems_CarsAndLevels> unlockAllCarsAndLevels;
  engine::Ref<UnlockAllItems_Levels> unlockAllLevels;
  bool disactiveFarPage = false;
  bool changeFarPageParent = true;
  int normalMaxOffsetCount = 1;
  int maxOffset = 1;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  void InitLevels();
  void InitLevels(const NotificationCenter::Notification&) { InitLevels(); }
  void FreshSelectGroup(int index);
  void FreshSelectGroup(LevelIconGroup* group);
  void SetTargetPage(LevelIcon* icon);
  void VehicleUnlockFreshSelectGroup();
  void VehicleUnlockFreshSelectGroup(const NotificationCenter::Notification&) { VehicleUnlockFreshSelectGroup(); }
  void FreshTaskText();
  void FreshTaskText(const NotificationCenter::Notification&) { FreshTaskText(); }
  static void CheckAndSetParent(LevelIconGroup* group, engine::RectTransform* parent);
  void Back();
  void OnPlay() {}
  void OnCloseTaskPanel() {}
  void OnShowTipIconClick() {}
  void OnHideTipIconClick() {}
  void FreshMapPosition();
  void FreshMapPositionOver() {}
  void FreshStarNumber() {}

 private:
  void FillPage(int index);
  std::vector<std::shared_ptr<LevelDataData>> PageLevels(int index) const;
  int pageListener_ = 0;
};
