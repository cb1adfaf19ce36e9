/*
 * Builds the publisher's page address from the authored fields and opens it through
 * PromotPlatForm, while the social links go straight to the runtime's device.
 */
#include "promotion/game/PublisherInfos.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "promotion/library/PromotPlatForm.h"

void PublisherInfos::Reflect(engine::TypeInfo& t) {
  t.Field("publisherSupportEmail", &PublisherInfos::publisherSupportEmail);
  t.Field("publisherMarkDetailUrl", &PublisherInfos::publisherMarkDetailUrl);
  t.Field("AndroidPublisherID", &PublisherInfos::AndroidPublisherID);
  t.Field("AndroidPublisherName", &PublisherInfos::AndroidPublisherName);
  t.Field("iOSPubliserID", &PublisherInfos::iOSPubliserID);
  t.Field("facebookWebsiteLink", &PublisherInfos::facebookWebsiteLink);
  t.Field("twitterWebsiteLink", &PublisherInfos::twitterWebsiteLink);
  t.Method("GoToPublisherPage", &PublisherInfos::GoToPublisherPage);
}

// A full authored address wins over both Android fields. Without it a set id wins over the name:
// id "42" and name "Foo" give the developer page ending in id=42, and only an empty id leads to
// the search for "Foo".
std::string PublisherInfos::PublisherPageUrl() const {
  if (!publisherMarkDetailUrl.empty()) return publisherMarkDetailUrl;
  if (AndroidPublisherID.empty()) return "market://search?q=pub:" + AndroidPublisherName;
  return "https://play.google.com/store/apps/dev?id=" + AndroidPublisherID;
}

void PublisherInfos::GoToPublisherPage() {
  const std::string url = PublisherPageUrl();
  engine::Log::Info("Publisher Page:" + url);
  PromotPlatForm::OpenMarketPage(url);
}

void PublisherInfos::OpenFacebookWebsite() {
  // Without a current runtime there is no device to open the link, and the call does nothing.
  if (engine::Runtime* r = engine::Runtime::TryCurrent()) r->GetDevice().OpenURL(facebookWebsiteLink);
}

void PublisherInfos::OpenTwitterWebsite() {
  if (engine::Runtime* r = engine::Runtime::TryCurrent()) r->GetDevice().OpenURL(twitterWebsiteLink);
}
