#pragma once
// The scene's stack of panels. Index 0 is the top. Widgets are made from the templates the registry names, placed
// under the UI root (the object tagged "Parent") or under the last active widget that carries its own canvas,
// shown and hidden with their tweens; pooled ones are kept hidden for the next push, the others destroyed when
// popped.
//
// A push of an id that cannot be made (no registry, no row, no template, or a template without a Widget) logs
// "Didn't Find Target Widget prefab :" with the id's name, returns null and leaves the stack as it was. Every push
// that puts a widget on the stack logs "Widget pushed: <id>, stack <size>", every pop that takes one off
// "Widget popped: <id>, stack <size>" (the size after the change).
#include <memory>
#include <span>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetData.h"
#include "ui/widget/WidgetDatabase.h"
#include "ui/widget/wSingleton.h"

class WidgetManager : public wSingleton<WidgetManager> {
  ENGINE_TYPE(WidgetManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> m_parent;
  std::vector<engine::Ref<engine::Canvas>> additionParent;
  std::vector<engine::Ref<Widget>> m_stack;
  std::vector<engine::Ref<Widget>> m_pooledWidgets;

  Widget* Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive, bool firstChild,
               bool isPlayShowTween);
  Widget* Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
               bool firstChild, bool isPlayShowTween);
  Widget* Push(const WidgetPushData* data);
  Widget* Push(const WidgetPushData& data) { return Push(&data); }
  Widget* SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild);
  Widget* PushWidgets(std::span<const WidgetName> ids);
  Widget* PushWidgets(bool lastActive, bool isPlayShowTween, std::span<const WidgetName> ids);
  Widget* PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                      std::span<const WidgetName> ids);
  void PushWidgets(std::span<const WidgetPushData> datas);
  void PushWidgets(const std::vector<WidgetPushData>& datas) { PushWidgets(std::span<const WidgetPushData>(datas)); }
  void Pop(bool isPlayShowTween);
  void Pop(WidgetName id, bool isPlayShowTween);
  void SetPopOver(WidgetName id);
  void UnWindStack();
  void UpdateWidget(WidgetName name);
  Widget* GetWidget(WidgetName name);
  Widget* GetWidget(int index);
  // Null for an empty stack.
  Widget* GetTopWidget();
  bool CheckTopWidget(WidgetName id);
  int nowStackSize() const { return static_cast<int>(m_stack.size()); }
  Widget* GetPooledWidget(WidgetName name);
  const WidgetData* GetWidgetData(WidgetName id);
  WidgetDatabase* Database();
  engine::Transform* TopAvailableParent();
  void ClearNullItems();

 protected:
  void OnCreate() override;

 private:
  // The instance a push of `id` puts on the stack: the live pooled one, or a new one from the registry.
  Widget* Obtain(WidgetName id, bool& created);
  // Ends a popped widget: a pooled one only hides; the others are destroyed once their own tween's hide ends.
  void Close(Widget* w);
  std::shared_ptr<WidgetDatabase> m_database;
};
