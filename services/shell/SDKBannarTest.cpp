/*
 * Connects three groups of drop-down items to the options of one banner component. Start first
 * shows the component's current options in the menus, then subscribes one handler to each group. A
 * handler reads the picked item into the component, refreshes its own group and asks for the
 * banner again. The component itself holds the chosen values, so no second copy has to be kept in
 * step.
 */
#include "services/shell/SDKBannarTest.h"

#include "engine/core/Log.h"

namespace {
// Empty references are not filtered out, so the result keeps the length and order of the list.
std::vector<DropDownItem*> Items(const std::vector<engine::Ref<DropDownItem>>& refs) {
  std::vector<DropDownItem*> out;
  for (const auto& r : refs) out.push_back(r.Get());
  return out;
}
}  // namespace

void SDKBannarTest::Reflect(engine::TypeInfo& t) {
  t.Field("adsBannerLoader", &SDKBannarTest::adsBannerLoader);
  t.Field("bannerSizeTypeItemList", &SDKBannarTest::bannerSizeTypeItemList);
  t.Field("positionTypeItemList", &SDKBannarTest::positionTypeItemList);
  t.Field("bannerPromotOptionTypeItemList", &SDKBannarTest::bannerPromotOptionTypeItemList);
  t.Method("CloseBannerAd", &SDKBannarTest::CloseBannerAd);
  t.Method("ShowBannerAd", &SDKBannarTest::ShowBannerAd);
}

void SDKBannarTest::Start() {
  SDKBannerAdComponent* loader = adsBannerLoader.Get();
  if (!loader) return;
  // These vectors own the storage that the spans below point into, so they have to be named locals
  // that last through the calls.
  const auto sizes = Items(bannerSizeTypeItemList), places = Items(positionTypeItemList),
             options = Items(bannerPromotOptionTypeItemList);
  // The menus are filled before the listeners are added, so this first fill cannot reach the
  // handlers and start a load.
  DropDownItem::Init(loader->ShowOption.Size, std::span<DropDownItem* const>(sizes));
  DropDownItem::Init(loader->ShowOption.Position, std::span<DropDownItem* const>(places));
  DropDownItem::Init(loader->promotBannerOption, std::span<DropDownItem* const>(options));
  // The listeners can outlive this component, so each tests the reference before it calls in.
  engine::Ref<SDKBannarTest> self(this);
  DropDownItem::AddListener([self](DropDownItem* d) { if (self) self->ChangeAdsBannerSizeType(d); },
                            std::span<DropDownItem* const>(sizes));
  DropDownItem::AddListener([self](DropDownItem* d) { if (self) self->ChangeLayoutPosition(d); },
                            std::span<DropDownItem* const>(places));
  DropDownItem::AddListener([self](DropDownItem* d) { if (self) self->ChangeAdsBannerPromotOptionType(d); },
                            std::span<DropDownItem* const>(options));
}

void SDKBannarTest::ChangeAdsBannerSizeType(DropDownItem* item) {
  SDKBannerAdComponent* loader = adsBannerLoader.Get();
  if (!loader || !item) return;
  // The group is refreshed only when the item's value was accepted; the banner is requested in
  // both cases.
  if (item->TryGetEnumValue(loader->ShowOption.Size)) {
    const auto sizes = Items(bannerSizeTypeItemList);
    DropDownItem::Init(loader->ShowOption.Size, std::span<DropDownItem* const>(sizes));
  }
  loader->LoadBannerAd();
}

void SDKBannarTest::ChangeLayoutPosition(DropDownItem* item) {
  SDKBannerAdComponent* loader = adsBannerLoader.Get();
  if (!loader || !item) return;
  if (item->TryGetEnumValue(loader->ShowOption.Position)) {
    const auto places = Items(positionTypeItemList);
    DropDownItem::Init(loader->ShowOption.Position, std::span<DropDownItem* const>(places));
  }
  loader->LoadBannerAd();
}

void SDKBannarTest::ChangeAdsBannerPromotOptionType(DropDownItem* item) {
  SDKBannerAdComponent* loader = adsBannerLoader.Get();
  if (!loader || !item) return;
  // Unlike the other two handlers, this one closes the banner, and does so while the old option is
  // still set.
  loader->CloseBanner();
  if (item->TryGetEnumValue(loader->promotBannerOption)) {
    const auto options = Items(bannerPromotOptionTypeItemList);
    DropDownItem::Init(loader->promotBannerOption, std::span<DropDownItem* const>(options));
  } else {
    // A value that matches no option is logged, and the load below still runs.
    engine::Log::Error("SDKBannarTest: the option \"" + item->Value() + "\" is not a banner option");
  }
  loader->LoadBannerAd();
}

void SDKBannarTest::CloseBannerAd() {
  if (adsBannerLoader) adsBannerLoader->CloseBanner();
}

void SDKBannarTest::ShowBannerAd() {
  if (adsBannerLoader) adsBannerLoader->LoadBannerAd();
}
