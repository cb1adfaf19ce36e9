/*
 * Applies a paint or wheel choice and its unlocking. A tap posts the change message at once, even
 * for a locked item, and UnlockSuccess posts it again after a finished unlock, so receivers can
 * hear of the same item twice.
 */
#include "menus/garage/CarItemsView.h"

#include "core/hub/NotificationCenter.h"
#include "engine/sound/AudioManager.h"
#include "services/ads/WatchAdToUnlockItem.h"

void CarItemsView::Reflect(engine::TypeInfo& t) {
  ReflectBase<CarItemsView>(t);
  t.Field("type", &CarItemsView::type)
      .Field("unlockMessage", &CarItemsView::unlockMessage)
      .Field("changeDataMessage", &CarItemsView::changeDataMessage);
  t.Method("OnClick", &CarItemsView::OnClick)
      .Method("OnClick_Jump", &CarItemsView::OnClick_Jump)
      .Method("UnlockSuccess", &CarItemsView::UnlockSuccess);
}

void CarItemsView::RefreshCellView() {
  ScrollerElementViewBase::RefreshCellView();
  if (type == ItemType::paint && view && _data) view->color = _data->paintcolor();
}

void CarItemsView::OnClick() {
  if (!_data) return;
  if (_data->isunlock()) {
    WatchAdToUnlockItem::CloseInfo();
  } else {
    // The pop-up may outlive this cell, so the action holds a ref and does nothing once the cell
    // is gone.
    engine::Ref<CarItemsView> self(this);
    WatchAdToUnlockItem::AddInfo(gameObject(), unlockMessage, _data->unLockItem(), [self] {
      if (CarItemsView* cell = self.Get()) cell->UnlockSuccess();
    });
  }
  ChangeData();
}

void CarItemsView::ChangeData() {
  if (!changeDataMessage.empty()) NotificationCenter::DefaultCenter()->PostNotification(this, changeDataMessage);
}

void CarItemsView::UnlockSuccess() {
  // Marked before the message goes out, so that receivers reading the data find the item unlocked.
  if (_data) _data->isunlock(true);
  SetLock(false);
  ChangeData();
  engine::AudioManager::PlaySound("Buy");
}
