#pragma once
// This game's store page and the flag that stops the rating prompt for good, authored on the advert facade's
// template.
#include <string>

#include "engine/object/Component.h"

class AppInfos : public engine::Behaviour {
  ENGINE_TYPE(AppInfos, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string appMarkDetailUrl;
  std::string AndroidBundleID;
  std::string iOSAppID;
  std::string ratemePrefsKey = "ratemeDisabled";

  bool IsRatemeDisabled() const;
  void IsRatemeDisabled(bool value);
  void ResetRateme();
  void ShowGameRatePage();
  std::string GetGameMarketUrl();
  static std::string GetBundleIdentifier();
  static std::string GetCurrentSceneName();
};
