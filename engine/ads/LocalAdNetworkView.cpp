/*
 * Copies the advert network's current state onto three scene views at each LateUpdate: the open
 * full-screen advert with its countdown and close button, and the banner strip. Nothing about the
 * adverts is decided here; the button handlers pass straight to the network and the following
 * LateUpdate picks up the result. Between frames the view keeps a picture cache and holding_,
 * which pairs a hold on the input with its release.
 */
#include "engine/ads/LocalAdNetworkView.h"

#include "engine/ads/LocalAdNetwork.h"
#include "engine/input/InputSystem.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
template <class T>
T* Part(GameObject* view, std::string_view name) {
  Transform* t = view ? view->transform()->Find(name) : nullptr;
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
// Acts on a difference only, because LateUpdate calls this every frame; a null object is passed
// over.
void SetActive(GameObject* object, bool on) {
  if (object && object->activeSelf() != on) object->SetActive(on);
}
void SetText(Text* text, const std::string& value) {
  if (text && text->text != value) text->text = value;
}
}  // namespace

void LocalAdNetworkView::Reflect(TypeInfo& t) {
  t.Field("interstitialView", &LocalAdNetworkView::interstitialView);
  t.Field("rewardedView", &LocalAdNetworkView::rewardedView);
  t.Field("bannerView", &LocalAdNetworkView::bannerView);
  t.Method("CloseAd", &LocalAdNetworkView::CloseAd);
  t.Method("ClickAd", &LocalAdNetworkView::ClickAd);
  t.Method("ClickBanner", &LocalAdNetworkView::ClickBanner);
}

void LocalAdNetworkView::Fill(GameObject* view, const std::string& picture, const std::string& title,
                              const std::string& line) {
  SetText(Part<Text>(view, "Title"), title);
  SetText(Part<Text>(view, "Line"), line);
  if (Image* image = Part<Image>(view, "Picture")) {
    // The entry is made even for an empty path and then stays null, which clears the picture left
    // by an earlier creative.
    auto& cached = pictures_[picture];
    if (!cached && !picture.empty()) cached = Resources::Load<Sprite>(picture, true);
    if (image->sprite != cached) image->sprite = cached;
  }
}

void LocalAdNetworkView::LateUpdate() {
  LocalAdNetwork* network = LocalAdNetwork::Current();
  if (!network) return;
  const LocalAdNetwork::FullScreen* ad = network->Showing();
  InputSystem& input = Runtime::Current().System<InputSystem>();
  if (ad && ad->CanClose() && input.BackKeyDown()) {
    network->CloseShowing();
    // `ad` points into the network's optional, which closing may empty, so it is dropped and the
    // rest of this frame draws as closed.
    ad = nullptr;
  }
  if (ad && !holding_) input.HoldOverlay(this);
  // This has to come before holding_ is updated: ReleaseInput does nothing once holding_ is false.
  if (!ad) ReleaseInput();
  holding_ = ad != nullptr;

  GameObject* full[2] = {interstitialView.Get(), rewardedView.Get()};
  for (int i = 0; i < 2; ++i) {
    // Index 1 is the rewarded view, so a rewarded advert gives off for 0 and on for 1; without an
    // advert both go off.
    const bool on = ad && ad->rewarded == (i == 1);
    SetActive(full[i], on);
    if (!on) continue;
    Fill(full[i], ad->creative.picture, ad->creative.title, ad->creative.line);
    const int left = ad->SecondsLeft();
    std::string countdown;
    // With closeAfter 3, rewardAfter 5 and shownFor 4, an unpaid video shows its close button
    // beside "Reward in".
    if (ad->rewarded) countdown = ad->rewardPaid ? "Reward earned" : "Reward in " + std::to_string(left);
    else if (!ad->CanClose()) countdown = "Close in " + std::to_string(left);
    SetText(Part<Text>(full[i], "Countdown"), countdown);
    Transform* close = full[i]->transform()->Find("Close");
    SetActive(close ? close->gameObject() : nullptr, ad->CanClose());
  }

  const auto banner = network->ShownBanner();
  GameObject* strip = bannerView.Get();
  SetActive(strip, banner.has_value());
  if (banner && strip) {
    Fill(strip, banner->creative.picture, banner->creative.title, banner->creative.line);
    if (auto* rect = strip->GetComponent<RectTransform>()) {
      // Anchors and pivot share y, so the strip lies inside the edge it is attached to. Smart
      // stretches across the parent with no extra width; other sizes are 320 wide and centred.
      const float y = banner->place == AdBannerPlace::Top ? 1.0f : 0.0f;
      const bool smart = banner->size == AdBannerSize::Smart;
      rect->SetAnchorMin({smart ? 0.0f : 0.5f, y});
      rect->SetAnchorMax({smart ? 1.0f : 0.5f, y});
      rect->SetPivot({0.5f, y});
      rect->SetAnchoredPosition({0, 0});
      rect->SetSizeDelta({smart ? 0.0f : 320.0f, 50.0f});
    }
  }
}

void LocalAdNetworkView::ReleaseInput() {
  if (!holding_) return;
  holding_ = false;
  // This also runs while things are torn down, so a missing runtime or input system is accepted.
  Runtime* r = Runtime::TryCurrent();
  if (InputSystem* input = r ? r->FindSystem<InputSystem>() : nullptr) input->ReleaseOverlay(this);
}

void LocalAdNetworkView::OnDisable() { ReleaseInput(); }
void LocalAdNetworkView::OnDestroy() { ReleaseInput(); }

void LocalAdNetworkView::CloseAd() {
  if (LocalAdNetwork* network = LocalAdNetwork::Current()) network->CloseShowing();
}

void LocalAdNetworkView::ClickAd() {
  if (LocalAdNetwork* network = LocalAdNetwork::Current()) network->ClickShowing();
}

void LocalAdNetworkView::ClickBanner() {
  if (LocalAdNetwork* network = LocalAdNetwork::Current()) network->ClickBanner();
}

}  // namespace engine
