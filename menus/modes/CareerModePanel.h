/*
 * Declares the panel that turns career level records into cards; the Ref fields and the two
 * callable methods are registered by Reflect, while the card list is private and built at run
 * time.
 */
#pragma once
// The career's panel: a shift card per career level, each unlocked with keys.
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/modes/ModePanelBase.h"
#include "ui/controls/LevelListMaker.h"
#include "ui/controls/SelectType1.h"

class CareerModePanel : public ModePanelBase {
  ENGINE_TYPE(CareerModePanel, ModePanelBase)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<LevelListMaker> maker;
  engine::Ref<engine::RectTransform> mapPanel;
  engine::Ref<engine::Text> introInfo;
  engine::Ref<SelectType1> selectType1;

  void Start() override;
  void UnlockAll();
  void FreshCareerModeLevelPosition() {}

 private:
  // Entry n belongs to the nth career level key; empty until Start has run.
  std::vector<engine::Ref<engine::GameObject>> levelList;
};
