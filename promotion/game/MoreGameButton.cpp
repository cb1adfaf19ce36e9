/*
 * Polls the registered PromotionLinks for loaded promotions and shows the matching look, and sends
 * a release to the same links object. Nothing is cached between frames, so links that register
 * late are picked up on the next one.
 */
#include "promotion/game/MoreGameButton.h"

#include "promotion/game/PromotionLinks.h"
#include "promotion/library/PromotDetailFillItem.h"

void MoreGameButton::Reflect(engine::TypeInfo& t) {
  t.Field("promotStateObject", &MoreGameButton::promotStateObject);
  t.Field("unPromotStateObject", &MoreGameButton::unPromotStateObject);
  t.Field("analyticsKeyWord", &MoreGameButton::analyticsKeyWord);
  t.Field("showPublisherPage", &MoreGameButton::showPublisherPage);
  t.Field("dialogType", &MoreGameButton::dialogType);
  t.Method("HandleRelease", &MoreGameButton::HandleRelease);
}

void MoreGameButton::FreshPromotState() {
  PromotionLinks* links = PromotionLinks::Registered();
  // Without registered links the flag is false, which selects the unpromoted look.
  currentPromotFlag = links && links->CheckMoreGameHadLoadPromot(dialogType);
  SetStateObject();
}

void MoreGameButton::SetStateObject() {
  // The two objects get opposite flags, so exactly one is asked to be active.
  ToggleActive(promotStateObject.Get(), currentPromotFlag);
  ToggleActive(unPromotStateObject.Get(), !currentPromotFlag);
}

void MoreGameButton::ToggleActive(engine::GameObject* target, bool flag) {
  Vorbel::PromotDetailFillItem::SetActive(target, flag);
}

void MoreGameButton::HandleRelease() { OpenMoreGames(showPublisherPage, dialogType, analyticsKeyWord); }

// Static, so it can be called without a button; it needs just the links.
void MoreGameButton::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod) {
  if (PromotionLinks* links = PromotionLinks::Registered()) links->OpenMoreGames(publisherPageFlag, dialogType, keyWrod);
}
