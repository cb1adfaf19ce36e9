/*
 * Runs a set of tabs of which one is current. A change of tab hides the outgoing widget, clears
 * its button, marks the new button, shows the new widget and stores a copy of that element in
 * currentElement. The change by id, the toggle and the fallback all call CheckInitTabWidgets
 * first, because it gives the tab widgets the ids that later lookups compare. Switching off the
 * current tab falls back to the first tab whose button is still active.
 */
#include "ui/widget/CompositieWidget.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "ui/widget/UpperLinks.h"

void CompositieWidget::Reflect(engine::TypeInfo& t) {
  t.Field("tabWidgets", &CompositieWidget::tabWidgets).Field("autoUpdateWidgets", &CompositieWidget::autoUpdateWidgets);
  t.Method("ChangeToTopAavaiableWidget", &CompositieWidget::ChangeToTopAavaiableWidget)
      .Method("SortTabWidgets", &CompositieWidget::SortTabWidgets);
}

void CompositieWidget::UpdateWidget() {
  Widget::UpdateWidget();
  for (const auto& w : autoUpdateWidgets)
    if (w) w->UpdateWidget();
}

void CompositieWidget::CheckInitTabWidgets() {
  // Runs once; a tab added to tabWidgets afterwards gets no id and no initial hide from here.
  if (hasInited) return;
  for (TabWidgetElement& tab : tabWidgets) {
    if (tab.tabWidget) {
      tab.tabWidget->m_id = tab.id;
      tab.tabWidget->SetHide();
    }
    if (tab.tabButton) tab.tabButton->SetChoosed(false);
  }
  hasInited = true;
}

CompositieWidget::TabWidgetElement* CompositieWidget::GetTabWidget(WidgetName id) {
  for (TabWidgetElement& tab : tabWidgets)
    if (tab.id == id) return &tab;
  return nullptr;
}

void CompositieWidget::ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween) {
  CheckInitTabWidgets();
  // The null test matters on the first change, when currentElement is empty and has no widget
  // whose id could be read.
  if (currentElement.tabWidget && currentElement.tabWidget->m_id == id) return;
  TabWidgetElement* next = GetTabWidget(id);
  if (!next) {
    engine::Log::Error(name() + " -> Didn't contain target widget :" + engine::EnumName(id) + " -> " +
                           engine::Strings::ToString(engine::Time::time()),
                       name());
    return;
  }
  // A copy, because the overload overwrites currentElement while it still holds this pointer.
  const TabWidgetElement previous = currentElement;
  ChangeToWidget(&previous, *next, isPlayHideTween, isPlayShowTween);
}

void CompositieWidget::ChangeToWidget(const TabWidgetElement* preElement, const TabWidgetElement& nextElement,
                                      bool isPlayHideTween, bool isPlayShowTween) {
  if (preElement && preElement->tabWidget) {
    preElement->tabWidget->Hide(isPlayHideTween);
    if (preElement->tabButton) preElement->tabButton->SetChoosed(false);
  }
  if (nextElement.tabButton) nextElement.tabButton->SetChoosed(true);
  if (nextElement.tabWidget) {
    nextElement.tabWidget->transform()->SetAsLastSibling();
    nextElement.tabWidget->Show(isPlayShowTween);
  }
  currentElement = nextElement;
}

void CompositieWidget::ToggleTabWidget(Widget* tabWidget, bool flag) {
  CheckInitTabWidgets();
  if (!tabWidget) return;
  if (TabWidgetElement* tab = GetTabWidget(tabWidget->m_id))
    if (tab->tabButton) ToggleOjectActive(tab->tabButton->gameObject(), flag);
  // The tab's button is already inactive here, so the fallback search passes over the tab being
  // switched off.
  if (!flag && currentElement.tabWidget.Get() == tabWidget) ChangeToTopAavaiableWidget();
}

void CompositieWidget::ChangeToTopAavaiableWidget() {
  CheckInitTabWidgets();
  // The first match in list order wins; with no active button the current tab stays.
  for (const TabWidgetElement& tab : tabWidgets)
    if (tab.tabButton && tab.tabButton->gameObject()->activeSelf()) {
      const TabWidgetElement previous = currentElement;
      ChangeToWidget(&previous, tab, true, true);
      return;
    }
}

void CompositieWidget::SortTabWidgets() {
  std::stable_sort(tabWidgets.begin(), tabWidgets.end(), [](const TabWidgetElement& a, const TabWidgetElement& b) {
    // Tabs without a button count as index 0, and the stable sort keeps ties in order: indexes 2,
    // none, 1 become none, 1, 2.
    const int x = a.tabButton ? a.tabButton->transform()->GetSiblingIndex() : 0;
    const int y = b.tabButton ? b.tabButton->transform()->GetSiblingIndex() : 0;
    return x < y;
  });
}
