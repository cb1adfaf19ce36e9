#pragma once
// The first scene's start-up: arms the start-up more-games list's wait, makes the advert facade, plays the logos,
// loads the next scene in the background with its activation held, and lets it through once it is loaded and the
// logos are done, after the more-games list or an interstitial. "hasStartUpBefore" tells the very first run.
//
// A preload or next scene that cannot load never holds the splash: a failed preload counts as none, a failed
// first-start scene falls back to build index 1.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

class SplashScreen : public engine::Behaviour {
  ENGINE_TYPE(SplashScreen, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  struct SplashImage {
    ENGINE_RECORD(SplashImage)
    static void Reflect(engine::TypeInfo& t);
    std::shared_ptr<engine::Sprite> splashSprite;
    engine::Color initColor{0, 0, 0, 0};
    engine::Color showColor{1, 1, 1, 1};
    float showDuration = 0.5f;
    float keepDuration = 0.5f;
    float hideDuration = 0.5f;
    engine::Color hideColor{0, 0, 0, 0};
    bool useScale = false;
  };

  std::string menuAnalyticsName = "splashscreen";
  bool showPromotMoreGameList = true;
  bool showSplashLoadingAd = false;
  float additionPreloadSceneDelay = 1.0f;
  std::string preloadScene;
  std::string firstStartUpScene;
  std::string prefsKey_hasStartUpBefore = "hasStartUpBefore";
  engine::Ref<engine::Image> splashImage;
  std::vector<SplashImage> splashAnims;
  std::shared_ptr<engine::AsyncOperation> async;
  bool hasFinishLogo = false;

  bool hasStartUpBefore() const;
  void hasStartUpBefore(bool value);

  void Start() override;
  void Load_Scene();
  void ShowLogo(std::function<void()> _callBack);
  void CheckShowAd(bool ignoreMoreGameList);
  void ChangeScene() { hasFinishLogo = true; }
  static engine::GameObject* CopyObj(engine::GameObject* original, engine::Transform* parent);

 private:
  engine::Routine LoadScene();
  // Starts the main load: build index 1, or on the very first run the first-start scene.
  void StartMainLoad();
  void AllowActivation();
  std::string loadingName_;
  bool activated_ = false;
};
