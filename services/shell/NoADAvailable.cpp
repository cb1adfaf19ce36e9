#include "services/shell/NoADAvailable.h"

#include "services/shell/ShellLinks.h"

void NoADAvailable::Reflect(engine::TypeInfo& t) { t.Method("OnClick", &NoADAvailable::OnClick); }

void NoADAvailable::OnClick() { ShellLinks::AddInfo(gameObject(), "Please check you internet connection!", "", true, ""); }
