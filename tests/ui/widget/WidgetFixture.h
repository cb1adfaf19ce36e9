/*
 * Builds a throwaway asset folder and a minimal scene for each test, so that the widget stack runs
 * on real templates without the game's own data. The constructor writes the registry, the
 * templates and a second scene, points the runtime at the folder, and only then creates the
 * canvas, the tagged root and the manager. Tests then push through the short helper and read the
 * outcome from the stack, the canvas groups and the log. The ids in the registry, the template
 * paths and the component references in the composite have to agree with one another, as they are
 * tied only by text.
 */
#pragma once
// A scene with a canvas whose UI root is tagged "Parent", a widget manager, and a registry of small widget
// templates: a pooled widget, a non-pooled one with a tween, one without a tween, two dialogs, a two-tab composite,
// two pooled widgets with their own canvas, and rows whose template is missing or carries no Widget.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/widget/WidgetManager.h"

namespace widgets_test {

// Returns the JSON text of one template. extraComponents is pasted directly after the existing
// components, so it has to start with a comma, while children is a bare comma-separated list that
// gets its own key only when it is not empty.
inline std::string PanelTemplate(const std::string& name, bool tween, const std::string& extraComponents = "",
                                 const std::string& children = "") {
  // Every panel gets a CanvasGroup, which the alpha and input helpers below read without a null
  // check.
  std::string c = R"({"type": "RectTransform"}, {"type": "CanvasGroup"})";
  if (tween)
    c += R"(, {"type": "UITween", "fields": {"tweenType": "CanvasGroupAlpha", "tweenName": ")" + name +
         R"(", "showTime": 0.5, "hideTime": 0.5, "startAlpha": 0, "showTargetAlpha": 1, "hideAlpha": 0}})";
  c += extraComponents;
  return R"({"root": {"name": ")" + name + R"(", "components": [)" + c + "]" +
         (children.empty() ? "" : ", \"children\": [" + children + "]") + "}}";
}

class WidgetFixture : public engine::testing::RuntimeFixture {
 protected:
  WidgetFixture() {
    // ShopPanle and PhotoPanel have no row here on purpose: they exist only as tabs of the
    // composite, so pushing PhotoPanel by itself fails. A row without PoolOnLoad gives a widget
    // that is destroyed after it is popped.
    Write("resources/WidgetDatabase.json", R"({"database": [
      {"Id": "NewsPanel", "perfabPath": "W/Pooled", "PoolOnLoad": true},
      {"Id": "SettingPanel", "perfabPath": "W/Tweened"},
      {"Id": "AchievementPanel", "perfabPath": "W/Plain"},
      {"Id": "DialogPanel", "perfabPath": "W/Dialog", "dialogWidget": true},
      {"Id": "InfoContact", "perfabPath": "W/Dialog2", "dialogWidget": true},
      {"Id": "CompositeShops", "perfabPath": "W/Composite", "PoolOnLoad": true},
      {"Id": "OutletsPanel", "perfabPath": "W/OwnCanvas", "PoolOnLoad": true},
      {"Id": "OutletsTipPanel", "perfabPath": "W/OwnCanvas2", "PoolOnLoad": true},
      {"Id": "ScenePanel", "perfabPath": "W/NoSuchTemplate"},
      {"Id": "StuntPanel", "perfabPath": "W/NoWidget"}]})");
    // The tween shows and hides in 0.5 s each, so 40 steps are enough to finish either and 20
    // steps stop in the middle.
    Write("resources/W/Pooled.json", PanelTemplate("Pooled", true, R"(, {"type": "Widget"})"));
    Write("resources/W/Tweened.json", PanelTemplate("Tweened", true, R"(, {"type": "Widget"})"));
    Write("resources/W/Plain.json", PanelTemplate("Plain", false, R"(, {"type": "Widget"})"));
    Write("resources/W/Dialog.json", PanelTemplate("Dialog", true, R"(, {"type": "Widget"})"));
    Write("resources/W/Dialog2.json", PanelTemplate("Dialog2", true, R"(, {"type": "Widget"})"));
    Write("resources/W/OwnCanvas.json",
          PanelTemplate("OwnCanvas", false, R"(, {"type": "Canvas"}, {"type": "Widget"})"));
    Write("resources/W/OwnCanvas2.json",
          PanelTemplate("OwnCanvas2", false, R"(, {"type": "Canvas"}, {"type": "Widget"})"));
    // Has a CanvasGroup but no Widget, so it can be loaded and still cannot be pushed. A test
    // looks for that CanvasGroup to see whether a failed push left the object behind.
    Write("resources/W/NoWidget.json", PanelTemplate("NoWidget", false));
    // A composite of two tabs, ShopPanle and PhotoPanel, each a child widget with a button.
    Write("resources/W/Composite.json", R"({"root": {"name": "Composite", "components": [
        {"type": "RectTransform"}, {"type": "CanvasGroup"},
        {"type": "UITween", "fields": {"tweenType": "CanvasGroupAlpha", "tweenName": "Composite", "startAlpha": 0,
                                        "showTargetAlpha": 1}},
        {"type": "CompositieWidget", "fields": {"tabWidgets": [
          {"id": "ShopPanle", "tabButton": {"ref": 21}, "tabWidget": {"ref": 11}},
          {"id": "PhotoPanel", "tabButton": {"ref": 22}, "tabWidget": {"ref": 12}}]}}],
      "children": [)" + Children() + "]}}");
    // A second scene with its own stack, for what outlives a scene change.
    Write("build.json", R"({"scenes": ["scenes/Menu.json"]})");
    // Repeats the layout built by hand below, a canvas with a root tagged "Parent" and a manager,
    // so that widgets can be pushed after the scene change as well.
    Write("scenes/Menu.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
       "children": [{"name": "Root", "tag": "Parent", "components": [{"type": "RectTransform"}]}]},
      {"name": "Manager", "components": [{"type": "WidgetManager"}]}]})");
    // All files are written by now, and the manager is created last, when both its registry and
    // the tagged root exist.
    UseAssets(assets_.path());
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* root = engine::GameObject::Create("Root");
    root->SetTag("Parent");
    root->AddComponent<engine::RectTransform>()->SetParent(canvas->transform(), false);
    uiRoot = root->transform();
    manager = engine::GameObject::Create("Manager")->AddComponent<WidgetManager>();
  }

  // The ids 11, 12, 21 and 22 are what the "ref" values in the composite's tabWidgets point to, so
  // a change on one side needs the same change on the other.
  static std::string Children() {
    // The opening {"root": with its space is 9 characters and the closing brace is 1, so the
    // middle is size - 10 long. Changing the spacing in PanelTemplate would break this cut.
    auto cut = [](const std::string& t) { return t.substr(9, t.size() - 10); };  // {"root": X} -> X
    return cut(PanelTemplate("ShopTab", false, R"(, {"id": 11, "type": "Widget"})")) + "," +
           cut(PanelTemplate("PhotoTab", false, R"(, {"id": 12, "type": "Widget"})")) + "," +
           R"({"name": "ShopButton", "components": [{"type": "RectTransform"}, {"id": 21, "type": "ThreeStateButton"}]},
              {"name": "PhotoButton", "components": [{"type": "RectTransform"}, {"id": 22, "type": "ThreeStateButton"}]})";
  }

  // Creates missing folders first, since opening a file for writing does not. An existing file is
  // replaced.
  void Write(const std::string& rel, const std::string& text) {
    auto p = assets_.path() / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }

  // With the defaults the previous top is hidden and leaves the stack. lastActive keeps it there,
  // and lastInteractive then decides whether it also keeps its input.
  Widget* Push(WidgetName id, bool lastActive = false, bool lastInteractive = false, bool firstChild = false) {
    return manager->Push(id, true, lastActive, lastInteractive, firstChild, true);
  }
  // Log lines that are exactly `text`.
  int Lines(const std::string& text) {
    int n = 0;
    for (const auto& e : Log().Entries()) n += e.text == text ? 1 : 0;
    return n;
  }
  static bool Interactable(Widget* w) { return w->CanvasGroup()->interactable; }
  static float Alpha(Widget* w) { return w->CanvasGroup()->alpha; }

  engine::testing::TempDir assets_;
  // The parent that pushed widgets get unless an active widget with its own canvas takes that
  // place.
  engine::Transform* uiRoot = nullptr;
  WidgetManager* manager = nullptr;
};

}  // namespace widgets_test
