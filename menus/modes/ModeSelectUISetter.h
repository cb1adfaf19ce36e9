#pragma once
// Groups of objects that belong to one game mode, active only while that mode is the current one; the group
// switched on runs its start-up event. Applied at start and on every "SetModeUI" (a mode was picked).
#include <vector>

#include "core/hub/NotificationCenter.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/Ref.h"
#include "menus/modes/ModeSelectBaseButton.h"

class ModeSelectUISetter : public engine::Behaviour {
  ENGINE_TYPE(ModeSelectUISetter, engine::Behaviour)
 public:
  struct ModeItems {
    ENGINE_RECORD(ModeItems)
    static void Reflect(engine::TypeInfo& t);
    engine::Ref<ModeSelectBaseButton> modeType;
    engine::AuthoredEvent<> initAction;
    std::vector<engine::Ref<engine::GameObject>> items;
    bool IsCurrentMode() const { return modeType && modeType->IsCurrentMode(); }
    void InvokeInit() { initAction.Invoke(); }
    bool operator==(const ModeItems& o) const { return modeType == o.modeType && items == o.items; }
  };

  static void Reflect(engine::TypeInfo& t);

  bool setInAwake = false;
  std::vector<bool> flags;
  std::vector<ModeItems> modeItems;

  void Awake() override;
  void Start() override;
  void SetModeUI();
  void SetModeUI(const NotificationCenter::Notification&) { SetModeUI(); }
  void SetModeUI(const std::vector<bool>& groupFlags, bool all);
  static void AddTOItemList(std::vector<engine::Ref<engine::GameObject>>& show,
                            std::vector<engine::Ref<engine::GameObject>>& hide, bool showFlag,
                            const std::vector<engine::Ref<engine::GameObject>>& items);
};
