/*
 * Shows one shared pop-up through static calls. AddInfo finds the instance, fills it and gives the
 * unlock panel a handler; when the panel reports success, UnlockSuccess runs the opener's callback
 * and then CloseInfo clears it and hides the tween. `sington` and `successCallback` carry the
 * state between these calls.
 */
#include "services/ads/WatchAdToUnlockItem.h"

#include "engine/object/Find.h"
#include "engine/ui/RectTransform.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UpperLinks.h"

namespace {
constexpr const char* kTween = "WatchAdToUnlockItem";
}

void WatchAdToUnlockItem::Reflect(engine::TypeInfo& t) {
  t.Field("info", &WatchAdToUnlockItem::info)
      .Field("body", &WatchAdToUnlockItem::body)
      .Field("messTarget", &WatchAdToUnlockItem::messTarget)
      .Field("buyFunction", &WatchAdToUnlockItem::buyFunction)
      .Field("watchadFunction", &WatchAdToUnlockItem::watchadFunction)
      .Field("itembuyText", &WatchAdToUnlockItem::itembuyText)
      .Field("unlockTypePanel", &WatchAdToUnlockItem::unlockTypePanel);
  t.Method("UnlockSuccess", &WatchAdToUnlockItem::UnlockSuccess)
      .Method("ClearCallback", &WatchAdToUnlockItem::ClearCallback);
}

void WatchAdToUnlockItem::Awake() { sington = this; }

void WatchAdToUnlockItem::AddInfo(engine::GameObject* target, std::string_view text,
                                  const std::shared_ptr<UnLockItemData>& item, std::function<void()> callback) {
  // Covers a call made before Awake has registered the pop-up. If none is found, nothing opens and
  // the callback is dropped.
  if (!sington) sington = engine::FindObjectOfType<WatchAdToUnlockItem>(true);
  WatchAdToUnlockItem* popup = sington.Get();
  if (!popup) return;
  UITween::SetTweenTarget(kTween);
  if (auto* rect = popup->gameObject()->GetComponent<engine::RectTransform>()) {
    // Puts the pop-up at full size and at its anchor, whatever an earlier tween or layout left
    // behind.
    rect->SetLocalScale(engine::Vector3::One());
    rect->SetAnchoredPosition({0, 0});
  }
  if (popup->info) popup->info->text = std::string(text);
  popup->messTarget = target;
  popup->SetUnlockType(item, std::move(callback));
}

void WatchAdToUnlockItem::CloseInfo() {
  if (WatchAdToUnlockItem* popup = sington.Get()) popup->ClearCallback();
  UITween::SetTweenHide(kTween);
}

void WatchAdToUnlockItem::SetUnlockType(const std::shared_ptr<UnLockItemData>& item, std::function<void()> callback) {
  // Replaces the callback of an earlier opener, which then never runs.
  successCallback = std::move(callback);
  // The panel's handler may outlive the pop-up, so it checks a Ref instead of using `this`.
  engine::Ref<WatchAdToUnlockItem> self(this);
  UpperLinks::SetUnlockPanel(
      unlockTypePanel.Get(), item,
      [self] {
        if (WatchAdToUnlockItem* p = self.Get()) p->UnlockSuccess();
      },
      true);
}

void WatchAdToUnlockItem::UnlockSuccess() {
  // A copy: the callback may replace the stored one.
  if (auto callback = successCallback) callback();
  CloseInfo();
}
