/*
 * Declares the crane panel's state and handlers: isLock and price are set from the mode record and
 * read again when the player buys, while the left and right buttons drive the page selector.
 */
#pragma once
// The crane mode's panel: its levels as cargo cards on pages, the mode's description, and the mode sold for gold.
#include "core/data/ModeDataData.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/modes/ModePanelBase.h"
#include "ui/controls/LevelListMaker.h"
#include "ui/controls/SelectType1.h"

class CraneModePanel : public ModePanelWidget {
  ENGINE_TYPE(CraneModePanel, ModePanelBase)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<LevelListMaker> maker;
  engine::Ref<SelectType1> selectType1;
  engine::Ref<engine::RectTransform> mapPanel;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Text> modeNameText;
  // Locked until UpdateData, SetLock or a purchase says otherwise.
  bool isLock = true;
  int price = 1;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> introInfo;
  // OnLeft goes to higher pages and OnRight to lower ones.
  engine::Ref<engine::Button> leftButton, rightButton;

  void Start() override;
  void UpdateData(const std::shared_ptr<ModeDataData>& record);
  // Changes the flag alone; nothing on screen is redrawn.
  void SetLock(bool value) { isLock = value; }
  void OnClick();
  void BuyMode();
  void OnLeft();
  void OnRight();
  // Does nothing, but Reflect registers it, so its name has to stay.
  void FreshMapPosition() {}
  void FreshMapPositionOver();
};
