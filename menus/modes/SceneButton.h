#pragma once
// One map of the map selection: its picture (half-bright while locked), name and price; a click chooses it (a
// second click on the chosen, unlocked map goes on to the garage), coins or a rewarded advert unlock it.
#include <memory>
#include <string>

#include "core/data/SceneDataData.h"
#include "core/hub/NotificationCenter.h"
#include "core/hub/SDKComponent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SceneButton : public SDKComponent {
  ENGINE_TYPE(SceneButton, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::Text> sceneName;
  engine::Ref<engine::Text> needCoin;
  engine::Ref<engine::Image> view;
  engine::Ref<engine::Image> lockImage;
  engine::Ref<engine::Image> outLine;
  engine::Ref<engine::GameObject> buyButton, buyButton2;
  std::shared_ptr<SceneDataData> data;

  void Awake() override;
  void LoadData(const std::string& key);
  void FreashSceneChoose();
  void FreashSceneChoose(const NotificationCenter::Notification&) { FreashSceneChoose(); }
  void OnClick();
  void OnBuy();
  void BuyYes();
  void WhyNoAd();
  void GoShop();
  void OnRewardAdCompleted() override;

 private:
  void Unlock();
};
