#include "promotion/library/VorbelManagers.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "promotion/library/PromotPlatForm.h"

void VorbelManagers::Reflect(engine::TypeInfo&) {}

VorbelManagers* VorbelManagers::Instance() {
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create("VorbelManagers");
    engine::KeepAcrossLoads(object);
    instance = engine::Ref<VorbelManagers>(object->AddComponent<VorbelManagers>());
  }
  return instance.Get();
}

void VorbelManagers::ResetStatics() {
  instance = {};
  promotFlag = {};
  promotGamesCount = 0;
  preBannerShowOptions = {};
  promotBannerReady = false;
  promotInterstitialReady = false;
  promotFullScreenInterstitialReady = false;
  showingBanner = false;
}

bool VorbelManagers::OpenPromotMoreGames(bool isPublisher) {
  // Without a server there is no more-games window: only the publisher's account page can open.
  const bool result = isPublisher && PromotPlatForm::OpenMarketPage(promotFlag.account_url);
  engine::Log::Info("Open Promot MoreGames : isPublisher" + std::string(isPublisher ? "True" : "False") +
                    " -> result :" + (result ? "True" : "False"));
  return result;
}

bool VorbelManagers::OpenGameMarketPage() { return PromotPlatForm::OpenMarketPage(promotFlag.game_url); }
