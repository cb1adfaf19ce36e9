#pragma once
// An offer that unlocks a whole set of records at once for the price of its unlock panel. It shows only while
// something of its set is locked and hides once all is unlocked, also when the last record was unlocked elsewhere.
// A template without a type of its own: each concrete offer names AnalyticsEvent as its base type and reflects
// these fields through ReflectOffer.
#include <memory>
#include <string>
#include <vector>

#include "core/hub/NotificationCenter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "menus/garage/UnlockTypePanel.h"
#include "services/analytics/AnalyticsEvent.h"

template <class T>
class UnlockAllItems_Base : public AnalyticsEvent {
 public:
  engine::Ref<UnlockTypePanel> unlockTypePanel;
  std::vector<std::string> unlockSuccessMessages{""};
  std::vector<std::shared_ptr<T>> allDatas;

  template <class C>
  static void ReflectOffer(engine::TypeInfo& t) {
    t.Field("unlockTypePanel", static_cast<engine::Ref<UnlockTypePanel> C::*>(&C::unlockTypePanel))
        .Field("unlockSuccessMessages", static_cast<std::vector<std::string> C::*>(&C::unlockSuccessMessages));
    t.Method("UnlockAllSuccess", static_cast<void (C::*)()>(&C::UnlockAllSuccess))
        .Method("FreshState", static_cast<void (C::*)()>(&C::FreshState))
        .Method("PurchaseRewardEvent",
                static_cast<void (C::*)(const NotificationCenter::Notification&)>(&C::PurchaseRewardEvent));
  }

  void Start() override {
    if (UnlockTypePanel* panel = unlockTypePanel.Get()) {
      panel->UpdatePriceTexts();
      panel->SetUnlockAnalyticsAction(analyticsKeyWord);
      engine::Ref<UnlockAllItems_Base> self(this);
      panel->SetUnlockSuccessCallback(
          [self] {
            if (UnlockAllItems_Base* offer = self.Get()) offer->UnlockAllSuccess();
          },
          nullptr);
    }
    NotificationCenter::DefaultCenter()->AddObserver(this, "PurchaseRewardEvent");
  }

  void SetDatas(const std::vector<std::shared_ptr<T>>& datas) {
    allDatas = datas;
    FreshState();
  }
  void FreshState() {
    const bool show = IsInShowCondition();
    if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
  }
  void PurchaseRewardEvent(const NotificationCenter::Notification&) { FreshState(); }

  template <class R>
  static bool HasLockItems(const std::vector<std::shared_ptr<R>>& records) {
    for (const auto& record : records)
      if (record && !record->isunlock()) return true;
    return false;
  }

  virtual void UnlockAllSuccess() {
    for (const auto& record : allDatas)
      if (record) SetItemUnlock(record);
    auto* bus = NotificationCenter::DefaultCenter();
    for (const auto& message : unlockSuccessMessages) bus->PostNotification(this, message);
    FreshState();
    bus->PostNotification(this, "PurchaseRewardEvent");
  }
  virtual void SetItemUnlock(const std::shared_ptr<T>& record) { record->isunlock(true); }
  virtual bool IsInShowCondition() { return HasLockItems(allDatas); }
};
