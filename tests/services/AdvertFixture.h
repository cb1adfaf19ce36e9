#pragma once
// What the advert tests share: a runtime whose local advert network has the fills a case sets, the facade made from
// the shipped templates, a receiver that counts its rewards, and the preference counters read back.
#include <gtest/gtest.h>

#include <string>

#include "core/hub/SDKComponent.h"
#include "engine/ads/LocalAdNetwork.h"
#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"
#include "promotion/library/VorbelManagers.h"
#include "services/ads/AdNetworkAdsManagers.h"
#include "services/ads/SDKManager.h"

namespace services_test {

using Fill = engine::LocalAdUnitSettings::Fill;

class RewardProbe : public SDKComponent {
  ENGINE_TYPE(RewardProbe, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void OnRewardAdCompleted() override { ++rewards; }
  void FreashData() override { ++refreshes; }
  int rewards = 0;
  int refreshes = 0;
};

class AdvertFixture : public engine::testing::RuntimeFixture {
 protected:
  engine::LocalAdNetwork& Net() { return engine::LocalAdNetwork::Of(runtime()); }
  // The fills of the three units; the facade (and with it the wrapper and the network's start) comes after.
  void Fills(Fill interstitial, Fill rewarded, Fill banner) {
    engine::LocalAdNetworkSettings s;
    s.interstitial.fill = interstitial;
    s.rewardedVideo.fill = rewarded;
    s.banner.fill = banner;
    Net().SetSettings(s);
  }
  SDKManager* StartFacade() {
    SDKManager* facade = SDKManager::Instance();
    Advance(0.6f);  // the first loads come in
    return facade;
  }
  // The promotion manager as a server's answer leaves it (the facade's frames have started it): promotion on,
  // `listed` promoted games, and the house banner and interstitials ready as asked.
  static void PromotionAnswered(int listed, bool banner = false, bool interstitial = false, bool fullScreen = false) {
    VorbelManagers* m = VorbelManagers::Instance();
    ASSERT_NE(m, nullptr);
    VorbelManagers::enablePromot(true);
    m->promotGames.clear();
    for (int i = 0; i < listed; ++i) {
      auto game = std::make_shared<Vorbel::PromotResponseBodyGameInfoAndResource>();
      game->game_id = std::to_string(101 + i);
      m->promotGames.push_back(game);
    }
    // The game the house views show: its pictures count as downloaded, and it is in the lists the ready lists
    // are kept against, so a view that asks for it finds it ready.
    auto shown = std::make_shared<Vorbel::PromotResponseBodyGameInfoAndResource>();
    shown->game_id = "900";
    shown->name = "Shown";
    using Kind = Vorbel::PromotResourceType;
    for (Kind kind : {Kind::Icon, Kind::InterstitialHouseAd, Kind::FullScreenHouseAd}) {
      auto resource = std::make_shared<Vorbel::PromotResponseBodyResourceInfo>();
      resource->resource_type = kind;
      resource->resource_id = "900" + std::to_string(static_cast<int>(kind));
      resource->name = "shown.png";
      shown->resources.push_back(resource);
      auto loader = std::make_shared<Vorbel::PromotResourceInfoLoader>(resource);
      loader->state = Vorbel::PromotResourceInfoLoaderState::Success;
      Vorbel::PromotResourceInfoLoaderArray::GetLoaders(m->items, kind).push_back(loader);
    }
    if (banner) m->promotGames.push_back(shown);
    m->promotBannerResourceReadyGames = banner ? m->promotGames : Vorbel::PromotGameList{};
    m->promotInterstitialGames = interstitial ? Vorbel::PromotGameList{shown} : Vorbel::PromotGameList{};
    m->promotInterstitialResourceReadyGames = m->promotInterstitialGames;
    m->promotFullScreenInterstitialGames = fullScreen ? Vorbel::PromotGameList{shown} : Vorbel::PromotGameList{};
    m->promotFullScreenInterstitialResourceReadyGames = m->promotFullScreenInterstitialGames;
  }
  static int Counter(const std::string& key) { return engine::Preferences::GetInt(key, 0); }
  std::string Showing() {
    const auto* ad = Net().Showing();
    return !ad ? "none" : ad->rewarded ? "video" : "interstitial";
  }
  RewardProbe* Probe(const char* name) { return engine::GameObject::Create(name)->AddComponent<RewardProbe>(); }
};

}  // namespace services_test
