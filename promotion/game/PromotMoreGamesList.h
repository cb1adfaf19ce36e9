#pragma once
// The start-up more-games window's controller: when the list counts as ready, the wait with a time-out (real time,
// from InitWithCheckTimeout), showing, and closing with exactly one of two callbacks. Kept across scenes.
//
// The list is ready only while the promotion manager lists promoted games. While promotion is off (no server, as
// shipped) nothing can ever become ready, so a request fails at once instead of sitting out the time-out.
#include <functional>
#include <string>

#include "core/hub/TimeFreezer.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class PromotMoreGamesList : public engine::Behaviour {
  ENGINE_TYPE(PromotMoreGamesList, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static void ResetStatics();

  // The live window, made from the template "PromotMoreGamesList" (or bare when there is none) when missing.
  static PromotMoreGamesList* Instance();
  static PromotMoreGamesList* UnSafeInstance() { return instance.Get(); }
  static std::string GetTargetName() { return "PromotMoreGamesList"; }
  static void RenameInstance();

  bool destroyToClose = true;
  engine::Ref<TimeFreezer> timeFreezer;
  float hideItemDelay = 0.5f;
  engine::Ref<engine::GameObject> rootItem;
  bool waitForOtherAction = true;
  static inline bool cachePreReadyToShow = false;
  static inline float minWaitForInit = 2.0f;
  float defaultMaxTimeout = 10.0f;
  float currentMaxTimeout = 0.0f;
  bool inCheckShowTimeoutCondition = true;
  float startCheckTime = 0.0f;
  float currentCheckTime = 0.0f;

  bool readyToShow();
  void readyToShow(bool value);
  static bool CheckWaitTime();
  bool InShowingPromotMoregameList() const;
  bool CheckGameListReadyToShow();
  void InitWithCheckTimeout() { InitWithCheckTimeout(defaultMaxTimeout); }
  void InitWithCheckTimeout(float maxTimeoutDuratio);
  void ShowAndCheck(std::function<void()> showSuccessCallback, std::function<void()> showFailCallback,
                    bool forceTimeOut);
  void ShowAndCheckAfterTimeout(std::function<void()> success, std::function<void()> fail) {
    ShowAndCheck(std::move(success), std::move(fail), false);
  }
  void ShowAndCheckRightNow(std::function<void()> success, std::function<void()> fail) {
    ShowAndCheck(std::move(success), std::move(fail), true);
  }
  void DisplayGameList();
  void CloseGameList();
  void HideItems();

  void Update() override;

 private:
  static inline engine::Ref<PromotMoreGamesList> instance;
  bool readyToShow_ = false;
  std::function<void()> showSuccessCallback_;
  std::function<void()> showFailCallback_;
};
