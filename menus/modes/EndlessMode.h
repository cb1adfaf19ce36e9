#pragma once
// The endless (free) mode's card: its big picture, name and description, sold for gold, entered when bought.
#include <memory>

#include "core/data/ModeDataData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/modes/ModePanelBase.h"

class EndlessMode : public ModePanelWidget {
  ENGINE_TYPE(EndlessMode, ModePanelBase)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Text> modeNameText;
  engine::Ref<engine::GameObject> lockObj;
  bool isLock = true;
  int price = 1;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> introInfo;
  engine::Ref<engine::GameObject> tapToEnter;

  void UpdateData(const std::shared_ptr<ModeDataData>& record);
  void SetLock(bool value);
  void OnClick();
  void BuyMode();
  void GoShop() override { ModePanelBase::GoShop(); }
};
