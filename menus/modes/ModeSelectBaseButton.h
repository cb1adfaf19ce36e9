#pragma once
// One card of the mode selection: its mode's record, name texts, lock and selection marks, and the price it hands
// to the unlock panel while the mode is locked. The kinds of card differ in what starting the mode does.
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataKeys.h"
#include "core/data/ModeDataData.h"
#include "core/data/UnLockItemData.h"
#include "core/hub/NotificationCenter.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class UnlockTypePanel;

class ModeSelectBaseButton : public engine::Behaviour {
  ENGINE_TYPE(ModeSelectBaseButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool debugUnlock = false;
  std::shared_ptr<ModeDataData> _modeData;
  ModeDataDataKeys modeType = ModeDataDataKeys::Mode_ForkliftChallenge;
  std::string modeName;
  std::vector<engine::Ref<engine::Text>> modeNameTexts;
  bool autoEnterModeAfterUnlock = false;
  engine::Ref<engine::Text> unlockStateDescribleText;
  std::string lockDescribleFormat = "Unlock {0} Now?";
  std::string hasUnLockDescribleFormat = "{0} Unlocked";
  engine::Ref<UnlockTypePanel> unLockType;
  std::shared_ptr<UnLockItemData> unLockItemPrice;
  std::vector<engine::Ref<engine::GameObject>> lockStateItems;
  std::vector<engine::Ref<engine::GameObject>> hasUnLockStateItems;
  std::vector<engine::Ref<engine::GameObject>> selectFlags;
  std::vector<engine::Ref<engine::GameObject>> unSelectFlags;

  // The record, fetched again when missing or keyless.
  std::shared_ptr<ModeDataData> modeData();
  void RefreshModeData();

  virtual bool isUnlock() { return false; }
  virtual void isUnlock(bool) {}
  virtual bool IsCurrentMode() { return false; }
  // Each kind starts its mode, then runs the base's tail.
  virtual void PlayMode();
  virtual void SaveChangeMode();

  void Start() override;
  void FreshModeNameText();
  void FreshSelectState(bool flag);
  void FreshModeInfo();
  void UnlockSuccess();
  void PurchaseRewardEvent(const NotificationCenter::Notification&) { RefreshModeData(); }

  static void LoadGameScene(const std::string& sceneName);

 protected:
  // The shared parts of the kinds: the record's lock flag, and whether the mode is the current one.
  bool RecordUnlocked();
  void SetRecordUnlocked(bool value);
  bool ModeIsCurrent();
  void MakeModeCurrent();
};

// Replaces "{0}" in a format by the value.
std::string FormatModeText(const std::string& format, const std::string& value);
