#pragma once
// The start-up more-games window's controller: when the list counts as ready, the wait with a time-out (real time,
// from InitWithCheckTimeout), showing, and closing with exactly one of two callbacks. Kept across scenes; with
// destroyToClose a successful show ends with its destruction and the next request builds a fresh window from the
// template "PromotMoreGamesList".
//
// Every request gets exactly one outcome: a new request made before an earlier pair ran fails that pair first, one
// made while a closed window waits to be hidden keeps the window, and without the template there is no window, so
// callers take the fail path at once. Without a promotion server (as shipped) a request fails at once instead of
// sitting out the time-out.
#include <functional>
#include <string>
#include <vector>

#include "core/hub/TimeFreezer.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "promotion/library/PromotTypes.h"

namespace engine {
class Text;
}

class PromotMoreGamesList : public engine::Behaviour {
  ENGINE_TYPE(PromotMoreGamesList, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static void ResetStatics();

  struct ResourceReadyConfig {
    ENGINE_RECORD(ResourceReadyConfig)
    static void Reflect(engine::TypeInfo& t);
    int gameCount = 0;
    std::vector<Vorbel::PromotResourceType> resourceTypes;
  };

  // The live window, made from the template when missing; none when the template cannot be loaded (logged once).
  static PromotMoreGamesList* Instance();
  static PromotMoreGamesList* UnSafeInstance() { return instance.Get(); }
  static std::string GetTargetName() { return "PromotMoreGamesList"; }
  static void RenameInstance();

  std::vector<engine::Ref<engine::Text>> gameTitles;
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
  bool requireResourceReady = false;
  std::vector<ResourceReadyConfig> landscapeResourceReadyConfig;
  std::vector<ResourceReadyConfig> portraitResourceReadyConfig;

  bool readyToShow();
  void readyToShow(bool value);
  static bool CheckWaitTime();
  static float TimeValue();
  bool InShowingPromotMoregameList() const;
  bool CheckGameListReadyToShow();
  bool CheckGameResouceReadyCondition();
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

  void Start() override;
  void Update() override;

 private:
  static void RunCallback(const std::function<void()>& callback, bool ready);

  static inline engine::Ref<PromotMoreGamesList> instance;
  static inline bool reportedMissingTemplate = false;
  bool readyToShow_ = false;
  int hideTicket_ = 0;  // the delayed hide that may still run; a new request cancels it
  std::function<void()> showSuccessCallback_;
  std::function<void()> showFailCallback_;
};
