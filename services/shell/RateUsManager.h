#pragma once
// A stand-alone "rate us" pop-up (the resource "RateUsCanvas"): it fades in, pauses the game while it is open, and
// destroys its canvas once faded out. Rate now opens this game's store page, Never stores the "NeverShow" flag.
// The fades run on real time, so a game frozen by another lock never holds the pop-up half shown.
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

class RateUsManager : public engine::Behaviour {
  ENGINE_TYPE(RateUsManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Button> btnYes, btnLater, btnNever;
  engine::Ref<engine::CanvasGroup> popupCanvasGroup;
  std::string NeverShow = "NeverShow";
  int NumberOfLevelPlayedToShowRateUs = 3;
  std::string iOSURL = "https://apps.example.invalid/app/id0000000000";
  std::string ANDROIDURL = "https://play.google.com/store/apps/details?id=";

  void Awake() override;
  void Start() override;
  void OnDestroy() override { RemoveButtonListener(); }

  void PromptPopup();
  void HidePopup();
  void OnClickedYes();
  void OnClickedLater() { HidePopup(); }
  void OnClickedNever();
  void AddButtonListeners();
  void RemoveButtonListener();
  static std::string GetpackageName();
  engine::Routine DoLerpAlpha(engine::Ref<engine::CanvasGroup> group, float from, float to, float time,
                              std::function<void()> callback);

 private:
  int yesId = 0, laterId = 0, neverId = 0;
};

// The accessor object kept across scenes that makes the pop-up.
class RateUsSingleton : public engine::Behaviour {
  ENGINE_TYPE(RateUsSingleton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  static void ResetStatics() { sington = {}; }
  static inline engine::Ref<RateUsSingleton> sington;
  static RateUsSingleton* GetSington();
  // A copy of "RateUsCanvas", unless a pop-up is already there.
  void ShowRateUs();
};

// The developer scene's buttons.
class RateUsExample : public engine::Behaviour {
  ENGINE_TYPE(RateUsExample, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  void Show();
  void Reset();
};
