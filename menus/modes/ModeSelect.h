#pragma once
// The mode selection: one card per game mode, the first selection when the panel starts (the first locked mode,
// or the last mode chosen), the unlock part "ModelPanel", and the start of the selected mode.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "menus/modes/ModeSelectBaseButton.h"

class ModeSelect : public engine::Behaviour {
  ENGINE_TYPE(ModeSelect, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static constexpr const char* LastChooseModeIndexPrefKey = "LastChooseModeIndex";

  bool debugUnlock = false;
  bool autoHideInStart = true;
  bool initWithLockMode = false;
  static inline bool isFirstShowUp = true;
  bool onlyFirstShowInitWithLockMode = false;
  bool initWithLastMode = false;
  engine::Ref<ModeSelectBaseButton> currentModeButton;
  std::vector<engine::Ref<ModeSelectBaseButton>> modeList;

  static int LastChooseModeIndex();
  static void LastChooseModeIndex(int value);

  void Start() override;
  void InitSelect();
  void OnModeSelect(ModeSelectBaseButton* evt) { OnModeSelect(evt, false); }
  void OnModeSelect(ModeSelectBaseButton* evt, bool forceFresh);
  void OnPlayCurrentSeelctMode();
  void TogglePanel(bool flag) { TogglePanel(flag, false); }
  void TogglePanel(bool flag, bool init);
  void RefreshModeData();
  // Authoring: the cards under the panel, left to right.
  void GetModeList();
};
