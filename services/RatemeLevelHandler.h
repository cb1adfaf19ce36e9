#pragma once
// Decides when the game asks for a store rating: it counts the distinct levels completed and, after every few new
// ones, shows a question when a level result opens (at most a few times per run). Made from the resource
// "RatemeLevelHandler" on first use and kept across scenes. The lists are stored as ids joined by ",".
//
// The level controller records each win (CompleteLevelWithoutDialog) and, when the result opens, calls CompleteLevel
// with the callback that shows the result's buttons: it runs once the prompt ends, or at once when none is due.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class RatemeLevelHandler : public engine::Behaviour {
  ENGINE_TYPE(RatemeLevelHandler, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static void ResetStatics() { instance = {}; }

  static constexpr const char* nowShowRatemeCountPrefsKey = "Rateme_nowShowRateme";
  static constexpr const char* preLevelPrefsKey = "Rateme_preLevel";
  static constexpr const char* nowLevelPrefsKey = "Rateme_nowLevel";

  int showRatemeLevelInterval = 3;
  bool countLevelOnlyCurrentPlay = false;
  int showRatemeCountLimit = 2;
  bool countLimitOnlyCurrentPlay = true;
  std::vector<std::string> preLevelIds;
  std::vector<std::string> nowLevelIds;
  bool hasTwoLevel = true;
  bool onlyShowDiaglogAfterGameCompleteMenu = true;
  bool canShowDialgoNow = false;
  bool sceneChangeFlagWhileDelay = false;
  std::function<void()> onCloseCallBack;

  // The handler, made from its template on the first call (the defaults, with an error, when there is none).
  static RatemeLevelHandler* GetInstance();
  static RatemeLevelHandler* Instance() { return GetInstance(); }
  static RatemeLevelHandler* UnSafeInstance() { return instance.Get(); }

  void Awake() override;
  void OnDestroy() override;

  void CompleteLevelWithoutDialog(const std::string& levelId);
  void CompleteLevel(const std::string& levelId, std::function<void()> callBack);
  void ShowRatemeDialogWithCheck(const std::function<void()>& ignored = {});
  void ShowRatemeDialog();
  void OnRatemeDialogClose();
  void UpdatePreLevel();
  void AddShowRateMe();
  void OnShowRateMe();
  void ResetStoredKeys();
  void CheckLevelTrigger();

  static int PlayedLevelCount();
  static std::string List2String(const std::vector<std::string>& list);
  static std::vector<std::string> String2Array(const std::string& text);
  // "" gives an empty list, not one empty id.
  static void String2List(std::vector<std::string>& list, const std::string& text);
  static std::vector<std::string> String2List(const std::string& text);

 private:
  static inline engine::Ref<RatemeLevelHandler> instance;
  int sceneLoadedSubscription = 0;
};
