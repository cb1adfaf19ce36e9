#pragma once
// One career shift of the career panel, unlocked with token keys; missing keys can be paid with coins at the coin
// shop's rate through the pop-up "ModeBuyPop".
#include <memory>
#include <vector>

#include "core/data/LevelDataData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITexture.h"
#include "menus/modes/ModePanelBase.h"

class CareerModeIcon : public ModePanelBase {
  ENGINE_TYPE(CareerModeIcon, ModePanelBase)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::GameObject> lockimage;
  int level = 0;
  engine::Ref<engine::Text> levelText;
  int starCount = 0;
  bool islock = false;
  std::shared_ptr<LevelDataData> levelData;
  engine::Ref<engine::Image> starImage;
  std::vector<engine::Ref<engine::Image>> Stars;
  std::vector<std::shared_ptr<engine::UITexture>> starSprites;
  engine::Ref<engine::Button> clickButton;
  int price = 1;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Image> levelBG;

  void Start() override;
  void OnDestroy() override;
  void SetLock(bool lock);
  void BuySucceedSetLock();
  void OnClick();
  void BuyLevelYes();
  void OnCashBuy();
  void GoShop() override;
  // The coins that pay for the keys missing to `price`.
  int MissingKeysInCoins() const;

 private:
  int clickListener_ = 0;
};
