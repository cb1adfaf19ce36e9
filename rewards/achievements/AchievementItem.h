#pragma once
// One row of the achievement panel: the current stage's name, description, reward and progress bar, the collected
// stages as cups, and a collect button once the stage's target is reached.
#include <memory>
#include <vector>

#include "core/data/AchievementData.h"
#include "core/data/AchievementStageData.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AchievementPanel;

class AchievementItem : public engine::Behaviour {
  ENGINE_TYPE(AchievementItem, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Text> name;
  engine::Ref<engine::Text> describe;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Image> sliderImage;
  engine::Ref<engine::Image> iconIamge;
  engine::Ref<engine::Button> getButton;
  engine::Ref<engine::Button> waitButton;
  std::vector<engine::Ref<engine::Image>> cupImages;
  engine::Ref<engine::Image> finishImage;
  engine::Ref<engine::Text> numberText;
  engine::Ref<engine::GameObject> rewardObj;
  std::shared_ptr<AchievementData> achievementData;
  std::shared_ptr<AchievementStageData> achievementNowStageData;
  int _number = 0;

  void Start() override;
  void OnEnable() override;
  void SetStage();
  void SetFinish(bool isFinish);
  void OnGetReward();

 private:
  void ReadStage();
};
