#pragma once
// The forklift levels' panel of the mode family: every forklift level on pages, and the progress of the stars
// towards the free mode.
#include <memory>

#include "core/data/ModeDataData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/panels/FreeModeLockInfo.h"
#include "menus/modes/ModePanelBase.h"
#include "ui/controls/LevelListMaker.h"
#include "ui/controls/SelectType1.h"

class CraneMode_Pro : public ModePanelWidget {
  ENGINE_TYPE(CraneMode_Pro, ModePanelBase)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<LevelListMaker> maker;
  engine::Ref<SelectType1> selectType1;
  engine::Ref<engine::RectTransform> mapPanel;
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Text> modeNameText;
  engine::Ref<engine::Text> introInfo;
  engine::Ref<engine::Image> StarNumberFillImage;
  engine::Ref<engine::GameObject> starTipPanel;
  engine::Ref<FreeModeLockInfo> freeModeLockInfo;

  void Start() override;
  void SetStarInfoTipShow();
  void FreshMapPosition();
  void FreshMapPositionOver();

 private:
  std::shared_ptr<ModeDataData> modeData;
};
