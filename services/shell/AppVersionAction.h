#pragma once
// One-time actions tied to an application version, each run at most once per installation (remembered in the
// preference store). No version defines one yet, so a start only writes the closing line.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"

class AppVersionAction : public engine::Behaviour {
  ENGINE_TYPE(AppVersionAction, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}

  class VersionAction {
   public:
    VersionAction(std::string versionName, std::string versionCode, std::function<void()> additionAction)
        : versionName(std::move(versionName)), versionCode(std::move(versionCode)),
          additionAction(std::move(additionAction)) {}
    std::string versionName;
    std::string versionCode;
    std::function<void()> additionAction;
    std::string prefsKey() const { return "VersionAction (" + versionName + ":" + versionCode + ")"; }
    void CheckAndInvokeVersionAction();
    static void CheckAndInvoke(std::vector<VersionAction>& actions);
  };

  void Start() override { SetVersionActions(); }
  void SetVersionActions();
  void VersionCode_1_Action() {}
  void VersionCode_2_Action() {}
};
