#pragma once
// One crane level of the crane mode panel: number and stars while open, a lock while not, its cargo's picture
// tinted until the level is done.
#include <memory>

#include "core/data/LevelDataData.h"
#include "core/hub/NotificationCenter.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITexture.h"

class CraneModeIcon : public engine::Behaviour {
  ENGINE_TYPE(CraneModeIcon, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::GameObject> lockimage;
  int level = 0;
  int starCount = 0;
  bool islock = false;
  engine::Ref<engine::Image> starImage;
  std::shared_ptr<engine::UITexture> choosedbgSprite, nomalbgSprite;
  engine::Ref<engine::Image> bgImage;
  std::shared_ptr<LevelDataData> levelData;
  engine::Ref<engine::Button> clickButton;
  engine::Ref<engine::Image> preViewImage;

  void Start() override;
  void OnDestroy() override;
  void SetLock(bool setLock, bool hasCompleted);
  void SetGray(bool gray);
  void SetChoosed();
  void SetUnChoosed();
  void SetUnChoosed(const NotificationCenter::Notification&) { SetUnChoosed(); }
  void OnClick();
  bool choosed() const { return choosed_; }

 private:
  bool choosed_ = false;
  int clickListener_ = 0;
};
