/*
 * Checks in each Update whether a listed widget stands in the way and switches the configured
 * objects, scales and positions when the answer changes. CheckState compares the new answer with
 * preStateFlag, so objects are touched on a change and not in each frame. Start applies a first
 * state without recording it in the flags.
 */
#include "ui/widget/WidgetConflictDetect.h"

#include "engine/object/GameObject.h"
#include "ui/widget/UpperLinks.h"
#include "ui/widget/WidgetManager.h"

void WidgetConflictDetect::Reflect(engine::TypeInfo& t) {
  t.Field("setActiveItems", &WidgetConflictDetect::setActiveItems)
      .Field("setInverseActiveItems", &WidgetConflictDetect::setInverseActiveItems)
      .Field("scaleItems", &WidgetConflictDetect::scaleItems)
      .Field("availableStateScale", &WidgetConflictDetect::availableStateScale)
      .Field("unAvailableStateScale", &WidgetConflictDetect::unAvailableStateScale)
      .Field("positionItems", &WidgetConflictDetect::positionItems)
      .Field("availableStatePosition", &WidgetConflictDetect::availableStatePosition)
      .Field("unAvailableStatePosition", &WidgetConflictDetect::unAvailableStatePosition)
      .Field("requireTopWidget", &WidgetConflictDetect::requireTopWidget)
      .Field("conflictWidgets", &WidgetConflictDetect::conflictWidgets);
  t.Method("SetState", static_cast<void (WidgetConflictDetect::*)()>(&WidgetConflictDetect::SetState))
      .Method("CheckState", &WidgetConflictDetect::CheckState);
}

// Since preStateFlag starts as true, a state that is unavailable here and still so at the first
// CheckState is applied a second time, with the same result.
void WidgetConflictDetect::Start() { SetState(CheckAvailable()); }

bool WidgetConflictDetect::CheckAvailable(WidgetName id) {
  WidgetManager* m = WidgetManager::Instance();
  if (!m) return true;
  // Tested in both modes because it also sees the open tab of a composite on top, which GetWidget
  // does not.
  if (m->CheckTopWidget(id)) return false;
  // With A on top of B and B listed, the state is available when requireTopWidget is true and
  // unavailable when it is false.
  return requireTopWidget || !m->GetWidget(id);
}

bool WidgetConflictDetect::CheckAvailable() {
  // One blocking widget is enough; an empty list is always available.
  for (WidgetName id : conflictWidgets)
    if (!CheckAvailable(id)) return false;
  return true;
}

void WidgetConflictDetect::SetState(bool flag) {
  ToggleOjectActive(setActiveItems, flag);
  ToggleOjectActive(setInverseActiveItems, !flag);
  SetScale(flag ? availableStateScale : unAvailableStateScale);
  SetPosition(flag ? availableStatePosition : unAvailableStatePosition);
}

void WidgetConflictDetect::SetState() {
  // Reapplies the last computed stateFlag without asking the stack again; before the first
  // CheckState that is false, the unavailable look.
  preStateFlag = stateFlag;
  SetState(stateFlag);
}

void WidgetConflictDetect::SetScale(const engine::Vector3& scale) {
  for (const auto& item : scaleItems)
    if (item) item->SetLocalScale(scale);
}

void WidgetConflictDetect::SetPosition(const engine::Vector3& anchoredPosition3D) {
  for (const auto& item : positionItems)
    if (item) item->SetAnchoredPosition3D(anchoredPosition3D);
}

void WidgetConflictDetect::CheckState() {
  stateFlag = CheckAvailable();
  if (stateFlag != preStateFlag) {
    preStateFlag = stateFlag;
    SetState(stateFlag);
  }
}
