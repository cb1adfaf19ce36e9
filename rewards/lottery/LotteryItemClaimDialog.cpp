/*
 * Holds one caller's follow-up while the pop-up is open and runs it from OnClaim. Start and the
 * first show can come in either order, and hasInited decides between them: whichever runs first
 * sets it, so Init never hides a prize already shown.
 */
#include "rewards/lottery/LotteryItemClaimDialog.h"

#include "engine/object/GameObject.h"

void LotteryItemClaimDialog::Reflect(engine::TypeInfo& t) {
  t.Field("infoText", &LotteryItemClaimDialog::infoText);
  t.Field("setNativeSize", &LotteryItemClaimDialog::setNativeSize);
  t.Field("icons", &LotteryItemClaimDialog::icons);
  t.Field("showClaimAdditionAction", &LotteryItemClaimDialog::showClaimAdditionAction);
  t.Field("onClaimAdditionAction", &LotteryItemClaimDialog::onClaimAdditionAction);
  t.Method("OnClaim", &LotteryItemClaimDialog::OnClaim);
  t.Method("Init", &LotteryItemClaimDialog::Init);
}

void LotteryItemClaimDialog::ShowClaimDialog(const std::shared_ptr<engine::UITexture>& iconSprite,
                                             const std::string& info, std::function<void()> callback) {
  claimCallback = std::move(callback);
  // Set before the object is activated, because Start may run only then and its Init would hide
  // the dialog again.
  hasInited = true;
  if (iconSprite)
    for (const auto& icon : icons) {
      if (!icon) continue;
      icon->sprite = iconSprite;
      if (setNativeSize) icon->SetNativeSize();
    }
  if (infoText) infoText->text = info;
  gameObject()->SetActive(true);
  showClaimAdditionAction.Invoke();
}

void LotteryItemClaimDialog::ShowClaimDialog(LotteryItemClaimDialog* claimDialog,
                                             const std::shared_ptr<engine::UITexture>& iconSprite,
                                             const std::string& info, std::function<void()> callback) {
  if (claimDialog)
    claimDialog->ShowClaimDialog(iconSprite, info, std::move(callback));
  else if (callback)
    callback();
}

void LotteryItemClaimDialog::OnClaim() {
  // Hidden before the follow-up runs; in the reverse order, a follow-up that shows another prize
  // would have its dialog closed here.
  gameObject()->SetActive(false);
  onClaimAdditionAction.Invoke();
  // Kept until the next show replaces it; a copy, so a follow-up that shows the dialog again is safe.
  if (auto callback = claimCallback) callback();
}

void LotteryItemClaimDialog::Init() {
  if (hasInited) return;
  hasInited = true;
  gameObject()->SetActive(false);
}
