#pragma once
// The local advert network's views, on an overlay canvas kept above every game canvas: the interstitial and the
// rewarded video full screen (picture, title, line, countdown, then a close button), and the banner strip. It is the
// network's event receiver object: the advert wrapper makes it from its template at start-up.
//
// While a full-screen advert shows, the view holds the pointer and the back key (the game underneath sees them at
// rest) and the back key closes the advert once its close button shows. The full-screen views carry the game's
// time-freeze component in the template, so the game stands still under them.
#include <map>
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

class UITexture;

class LocalAdNetworkView : public Behaviour {
  ENGINE_TYPE(LocalAdNetworkView, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  // Each view has the children "Picture" (image), "Title", "Line" (texts); the full-screen ones also "Countdown"
  // (text) and "Close" (its button calls CloseAd).
  Ref<GameObject> interstitialView;
  Ref<GameObject> rewardedView;
  Ref<GameObject> bannerView;

  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Bound to the views' buttons.
  void CloseAd();
  void ClickAd();
  void ClickBanner();

 private:
  void Fill(GameObject* view, const std::string& picture, const std::string& title, const std::string& line);
  void ReleaseInput();
  std::map<std::string, std::shared_ptr<UITexture>> pictures_;
  bool holding_ = false;
};

}  // namespace engine
