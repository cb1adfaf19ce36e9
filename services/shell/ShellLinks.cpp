/*
 * Passes info requests to a handler kept in one shared object, which is built on the first call to
 * Get.
 */
#include "services/shell/ShellLinks.h"

#include "engine/core/Log.h"

ShellLinks& ShellLinks::Get() {
  static ShellLinks links;
  return links;
}

void ShellLinks::AddInfo(engine::GameObject* target, const std::string& info, const std::string& yesFunction,
                         bool isTip, const std::string& nofunction) {
  if (Get().addInfo) Get().addInfo(target, info, yesFunction, isTip, nofunction);
  else engine::Log::Info("Info: " + info);
}
