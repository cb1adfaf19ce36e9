#pragma once
// An unlock-all offer over records with unlock items: each record unlocked also sells one unit of its item, so
// stock-limited items count the sale.
#include "core/hub/Main.h"
#include "menus/modes/UnlockAllItems_Base.h"

template <class T>
class UnlockAllItems_LimitGood : public UnlockAllItems_Base<T> {
 public:
  void SetItemUnlock(const std::shared_ptr<T>& record) override {
    UnlockAllItems_Base<T>::SetItemUnlock(record);
    Main::SellUnlockItems(record);
  }
};
