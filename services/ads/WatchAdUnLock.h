#pragma once
// An older unlock pop-up, bound in scenes: it offers to buy an item or to watch a rewarded video for it, and tells
// its opener which by a message of the opener's choosing (a method called by name). Shown and hidden by the named
// tween on its own object; its watch button shows whether a video is ready.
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

  void AddInfo(engine::GameObject* target, const std::string& infoText, const std::string& itemtext,
               const std::string& buy, const std::string& watchad);
  void Open();
  void Close();
  void OnBuy();
  void OnWatchAd();
  void OnRewardAdCompleted() override;
  void Update() override;

 private:
  // The opener's method by name; an opener that is gone or lacks it is reported, not fatal.
  void Send(const std::string& method);
};
