#pragma once
// What the shell asks of the panels above it: the modal info window. The panels library fills it in at start;
// until then a request only writes its text to the log.
#include <functional>
#include <string>

#include "engine/object/GameObject.h"

struct ShellLinks {
  // hud/panels: InfoWindowsCtrl.AddInfo(target, info, yesFunction, isTip, nofunction).
  std::function<void(engine::GameObject* target, const std::string& info, const std::string& yesFunction, bool isTip,
                     const std::string& nofunction)>
      addInfo;

  static ShellLinks& Get();
  static void AddInfo(engine::GameObject* target, const std::string& info, const std::string& yesFunction, bool isTip,
                      const std::string& nofunction);
};
