/*
 * Runs a list of actions in order, skipping each one whose stored mark shows that it was started
 * before.
 */
#include "services/shell/AppVersionAction.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/runtime/Preferences.h"

void AppVersionAction::SetVersionActions() {
  std::vector<VersionAction> actions;
  VersionAction::CheckAndInvoke(actions);
}

void AppVersionAction::VersionAction::CheckAndInvoke(std::vector<VersionAction>& actions) {
  for (VersionAction& action : actions) action.CheckAndInvokeVersionAction();
  engine::Log::Info("End VersionAction Checker");
}

void AppVersionAction::VersionAction::CheckAndInvokeVersionAction() {
  // Name "1.2" with code "7" gives "VersionAction (1.2:7)"; changing either part makes a new key,
  // so the action runs again.
  const std::string key = prefsKey();
  if (engine::Preferences::GetInt(key, 0) == 1) {
    engine::Log::Info(key + " Has Been Invoke Addition Action");
    return;
  }
  // Marked first: an action that fails is not tried again.
  engine::Preferences::SetInt(key, 1);
  try {
    engine::Log::Info(key + " begin Invoke Addition Action");
    // An empty action is reported through the same catch as a failing one, and its mark is already
    // stored.
    if (!additionAction) throw std::runtime_error("no action to invoke");
    additionAction();
    engine::Log::Info(key + " end Invoke Addition Action");
  } catch (const std::exception& e) {
    engine::Log::Error(key + " exception Invoke Addition Action : " + e.what());
  }
}
