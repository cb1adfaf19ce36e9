/*
 * Answers a click by adding an information message about the connection to its own object.
 */
#include "services/shell/NoADAvailable.h"

#include "hud/panels/InfoWindowsCtrl.h"

void NoADAvailable::Reflect(engine::TypeInfo& t) { t.Method("OnClick", &NoADAvailable::OnClick); }

void NoADAvailable::OnClick() {
  InfoWindowsCtrl::AddInfo(gameObject(), "Please check you internet connection!", "", true, "");
}
