#pragma once
// The one door through which the game reports analytics events: a bare name, or a name with one named integer.
// Names are built from words (joined by single spaces, empty words skipped), cleaned (trimmed, every space made
// "_", "Event_" in front of a name that does not start with an ASCII letter) and handed to the analytics backend.
// Events of the first 10 s after start wait until 11 s, on real time, whatever the game's time scale or scene.
//
// Counted events keep their count in the preference store under the template text itself ("{0}" included), so
// counts survive restarts; the count goes in place of every "{0}" (other braces stay text), or after a blank when the
// template has none.
//
// As a component it is the base of panels that report events: their keyword and their send switch.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/object/Component.h"

class AnalyticsEvent : public engine::Behaviour {
  ENGINE_TYPE(AnalyticsEvent, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string analyticsKeyWord;
  bool sendAnalyticsEvnet = true;

  static constexpr const char* eventStartHeader = "Event_";
  static constexpr const char* eventStartLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Words of event names.
  static constexpr const char* _unlock = "Unlock";
  static constexpr const char* _upgrade = "Upgrade";
  static constexpr const char* _vehicle = "Vehicle";
  static constexpr const char* _map = "Map";
  static constexpr const char* _paint = "Paint";
  static constexpr const char* _wheel = "Wheel";
  static constexpr const char* _gameMode = "GameMode";
  static constexpr const char* _unlockVehicle = "UnlockVehicle";
  static constexpr const char* _unlockScene = "UnlockMap";
  static constexpr const char* _unlockPaint = "UnlockPaint";
  static constexpr const char* _unlockWheel = "UnlockWheel";
  static constexpr const char* _unlockGameMode = "UnlockGameMode";
  static constexpr const char* _upgradeVehicle = "UpgradeVehicle";
  static constexpr const char* _freeCoin = "Free Coins";
  static constexpr const char* _addOil = "Add Oil";
  static constexpr const char* _flyGift = "Fly Gift";
  static constexpr const char* _clicked = "Clicked";
  static constexpr const char* _coins = "Coins";
  static constexpr const char* _watchAd = "Watch Ad";
  static constexpr const char* _gold = "Gold";
  static constexpr const char* _keys = "Keys";
  static constexpr const char* _by = "By";
  static constexpr const char* _byCoins = "ByCoins";
  static constexpr const char* _byWatchAd = "ByWatch Ad";
  static constexpr const char* _byGold = "ByGold";
  static constexpr const char* _byKeys = "ByKeys";
  static constexpr const char* _show = "Show";
  static constexpr const char* _showMenu = "Show Menu";
  static constexpr const char* _showButton = "Show Button";
  static constexpr const char* _inGamePlay = "InGamePlay";
  static constexpr const char* _houseAdBaner = "HouseAdBanner";
  static constexpr const char* _houseAdNewsPanel = "HouseAdNewsPanel";
  static constexpr const char* _houseAdInterstitial = "HouseAdInterstitial";
  static constexpr const char* _success = "Success";

  // Every cleaned name that goes out (at once or held back) also goes here when set: tools and tests watch it.
  static inline std::function<void(const std::string& eventName)> sink;

  // The sending path; an empty parameter name sends the bare name.
  static void LogEventHit(const std::string& eventName, const std::string& parameterName, long parameterValue);
  static void LogEventName(const std::string& eventCategory);
  static void LogEventName(std::initializer_list<std::string> words);
  static std::string InfoBuilder(std::initializer_list<std::string> words);

  static void LogEventCount(const std::string& eventName);
  // The template itemKey + "_" + eventType; nothing with an empty item key.
  static void LogEventCount(const std::string& itemKey, const std::string& eventType);
  static int AddAndGetCountValue(const std::string& countPrefsKey);
  static std::string GetFullAnalyticsKeyName(const std::string& menuAnalyticsName, const std::string& itemAnalyticsKey) {
    return menuAnalyticsName + " " + itemAnalyticsKey;
  }

  static void CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& analyticsEvent);
  static void CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& analyticsEvent);
  // Bound to events in scenes.
  void LogAnalyticsEvent(const std::string& eventCategory);
  // Writes the analytics service's predefined names to the error log (a developer aid).
  void LogSampleAnalytics();

  using S = const std::string&;
  static void LogItemShowEvent(S itemType) { LogEventName({itemType, _show}); }
  static void LogItemShowEvent(S itemType, S keyword) { LogEventName({itemType, keyword, _show}); }
  static void LogItemShowMenuEvent(S itemType) { LogEventName({itemType, _showMenu}); }
  static void LogItemShowMenuEvent(S itemType, S keyword) { LogEventName({itemType, keyword, _showMenu}); }
  static void LogItemClickEvent(S itemType) { LogEventName({itemType, _clicked}); }
  static void LogItemClickEvent(S itemType, S keyword) { LogEventName({itemType, keyword, _clicked}); }
  static void LogItemClickEvent(S itemType, S keyword, S buttonType) {
    LogEventName({itemType, keyword, buttonType, _clicked});
  }
  static void LogItemSuccessEvent(S itemType) { LogEventName({itemType, _success}); }
  static void LogItemSuccessEvent(S itemType, S keyword) { LogEventName({itemType, keyword, _success}); }
  static void LogItemSuccessEvent(S itemType, S keyword, S buttonType) {
    LogEventName({itemType, keyword, buttonType, _success});
  }
  static void LogUnlockItemShowMenuEvent(S itemType) { LogEventName({_unlock, itemType, _showMenu}); }
  static void LogUnlockItemShowMenuEvent(S itemType, S keyword) { LogEventName({_unlock, itemType, keyword, _showMenu}); }
  static void LogUnlockItemClickEvent(S itemType, S unlockType) { LogEventName({_unlock, itemType, unlockType, _clicked}); }
  static void LogUnlockItemClickEvent(S itemType, S keyword, S unlockType) {
    LogEventName({_unlock, itemType, keyword, unlockType, _clicked});
  }
  static void LogUnlockItemSuccessEvent(S itemType, S unlockType) {
    LogEventName({_unlock, itemType, unlockType, _success});
  }
  static void LogUnlockItemSuccessEvent(S itemType, S keyword, S unlockType) {
    LogEventName({_unlock, itemType, keyword, unlockType, _success});
  }
  static void LogUnlockGameModeShowMenu(S keyword, S unlockType) {
    LogEventName({std::string(_gameMode) + keyword, unlockType, _showMenu});
  }
  static void LogUnlockGameModeClick(S keyword, S unlockType) { LogUnlockItemClickEvent(_gameMode, keyword, unlockType); }
  static void LogUnlockGameModeSuccess(S keyword, S unlockType) {
    LogUnlockItemSuccessEvent(_gameMode, keyword, unlockType);
  }

 private:
  static void LogToAnalyticsBackend(const std::string& eventName, const std::string& parameterName,
                                    long parameterValue);
};
