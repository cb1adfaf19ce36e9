#pragma once
// An older unlock pop-up bound in scenes: it offers to buy an item or to watch a video for it, and reports the
// choice by sending a method name to its target.
#include <memory>
#include <string>

#include "core/hub/SDKComponent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITexture.h"

class WatchAdUnLock : public SDKComponent {
  ENGINE_TYPE(WatchAdUnLock, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Text> info;
  engine::Ref<engine::Transform> body;
  engine::Ref<engine::GameObject> messTarget;
  std::string buyFunction;
  std::string watchadFunction;
  engine::Ref<engine::Text> itembuyText;
  engine::Ref<engine::Image> buttonimage;
  std::shared_ptr<engine::UITexture> noad, havead;

  void Update() override;
  void AddInfo(engine::GameObject* target, const std::string& info, const std::string& itemtext,
               const std::string& buyFunction, const std::string& watchadFunction);
  void Open();
  void Close();
  void OnBuy();
  void OnWatchAd();
  void OnRewardAdCompleted() override;
};
