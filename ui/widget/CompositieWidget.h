#pragma once
// One widget on the stack that holds several tab widgets, each with a tab button, and shows one at a time. The stack
// treats the current tab as on top, so a tab id can be pushed and tested like any widget id.
#include <vector>

#include "engine/object/Ref.h"
#include "ui/widget/ThreeStateButton.h"
#include "ui/widget/Widget.h"

class CompositieWidget : public Widget {
  ENGINE_TYPE(CompositieWidget, Widget)
 public:
  struct TabWidgetElement {
    ENGINE_RECORD(TabWidgetElement)
    static void Reflect(engine::TypeInfo& t) {
      t.Field("id", &TabWidgetElement::id)
          .Field("tabButton", &TabWidgetElement::tabButton)
          .Field("tabWidget", &TabWidgetElement::tabWidget);
    }
    WidgetName id = WidgetName::None;
    engine::Ref<ThreeStateButton> tabButton;
    engine::Ref<Widget> tabWidget;
  };
  static void Reflect(engine::TypeInfo& t);

  bool hasInited = false;
  TabWidgetElement currentElement;
  std::vector<TabWidgetElement> tabWidgets;
  std::vector<engine::Ref<Widget>> autoUpdateWidgets;

  void Update() override { UpdateWidget(); }
  void UpdateWidget() override;

  void ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween);
  void ChangeToWidget(const TabWidgetElement* preElement, const TabWidgetElement& nextElement, bool isPlayHideTween,
                      bool isPlayShowTween);
  // Null when no tab has that id.
  TabWidgetElement* GetTabWidget(WidgetName id);
  void ToggleTabWidget(Widget* tabWidget, bool flag);
  void ChangeToTopAavaiableWidget();
  void CheckInitTabWidgets();
  void SortTabWidgets();
};
