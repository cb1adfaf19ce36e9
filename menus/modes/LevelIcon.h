#pragma once
// One level button of a level page: its number and stars while unlocked, a lock while not, the reward items still
// waiting for it, and the start of the level on a click.
#include <memory>
#include <vector>

#include "core/data/LevelDataData.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/panels/ItemsLayout.h"

class LevelIcon : public engine::Behaviour {
  ENGINE_TYPE(LevelIcon, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::GameObject> lockimage;
  int level = 0;
  int starCount = 0;
  bool islock = false;
  bool isCompleted = true;
  engine::Ref<engine::GameObject> starImage;
  std::vector<engine::Ref<engine::Image>> starImages;
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::GameObject> itemLayoutRoot;
  engine::Ref<engine::GameObject> rewardAvaliableFlag;
  std::vector<ItemsLayout> itemLayout;
  std::shared_ptr<LevelDataData> data;

  void FreshData(const std::shared_ptr<LevelDataData>& record);
  void FreshLevelState();
  void SetLock();
  void SetUnLock();
  void OnClick();
};
