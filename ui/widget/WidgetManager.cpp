/*
 * Keeps the open panels as a stack, with the top at index 0 of m_stack, and opens and closes them
 * by id. A push reuses a pooled widget or makes one from its registry row, hides or covers the old
 * top, then shows the new widget and puts it in front. A pop shows the widget beneath, hides the
 * top and destroys it after its tween unless it is pooled. m_pooledWidgets lists the widgets
 * Obtain made, whether they are pooled or not, so being in it does not mean being open.
 */
#include "ui/widget/WidgetManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "ui/widget/CompositieWidget.h"

namespace {

// A widget waiting for destruction still resolves through its Ref, so it is tested for separately.
bool Gone(const engine::Ref<Widget>& w) { return !w || w->IsDestroyPending(); }

void Logged(const char* what, WidgetName id, int size) {
  engine::Log::Info(std::string(what) + engine::EnumName(id) + ", stack " + std::to_string(size));
}

}  // namespace

void WidgetManager::Reflect(engine::TypeInfo& t) {
  t.Field("m_parent", &WidgetManager::m_parent).Field("additionParent", &WidgetManager::additionParent);
}

void WidgetManager::OnCreate() {
  wSingleton<WidgetManager>::OnCreate();
  // An authored parent wins; the tag is searched only when none is set.
  if (!m_parent)
    if (auto* root = engine::GameObject::FindWithTag("Parent")) m_parent = root->transform();
  if (!m_parent) {
    engine::Log::Error("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>");
    return;
  }
  m_stack.clear();
}

void WidgetManager::ClearNullItems() {
  std::erase_if(m_stack, Gone);
  std::erase_if(m_pooledWidgets, Gone);
}

WidgetDatabase* WidgetManager::Database() {
  // Kept after the first success; a failed load is tried again at the next call.
  if (!m_database) m_database = engine::Resources::Load<WidgetDatabase>("WidgetDatabase");
  return m_database.get();
}

const WidgetData* WidgetManager::GetWidgetData(WidgetName id) {
  WidgetDatabase* db = Database();
  if (!db) {
    engine::Log::Error("Didn't Find Target Widget prefab :" + engine::EnumName(id));
    return nullptr;
  }
  // The first row with the id wins, so a later duplicate has no effect.
  for (const WidgetData& row : db->database)
    if (row.Id == id) return &row;
  return nullptr;
}

engine::Transform* WidgetManager::TopAvailableParent() {
  // Purging first lets the loop below use each entry without a null test.
  std::erase_if(additionParent, [](const engine::Ref<engine::Canvas>& c) { return !c || c->IsDestroyPending(); });
  // Runs from the newest canvas to the oldest and skips inactive ones, so a new widget lands in
  // the latest canvas still showing.
  for (auto it = additionParent.rbegin(); it != additionParent.rend(); ++it)
    if ((*it)->gameObject()->activeInHierarchy()) return (*it)->transform();
  return m_parent.Get();
}

Widget* WidgetManager::Obtain(WidgetName id, bool& created) {
  created = false;
  for (const auto& w : m_pooledWidgets)
    if (w && w->m_id == id) {
      // Only a pooled widget is reused. One that is not pooled may be on its way out, so the
      // search stops and a fresh one is made.
      if (w->m_isPool) return w.Get();
      break;
    }
  const WidgetData* row = GetWidgetData(id);
  std::shared_ptr<engine::Template> tmpl;
  if (row) tmpl = engine::Resources::Load<engine::Template>(row->perfabPath, true);
  engine::GameObject* made = tmpl ? engine::Instantiate(tmpl) : nullptr;
  Widget* w = made ? made->GetComponent<Widget>() : nullptr;
  if (!w) {
    // The template was built but has no Widget on its root, so the stray object is removed at
    // once.
    if (made) engine::DestroyImmediate(made);
    engine::Log::Error("Didn't Find Target Widget prefab :" + engine::EnumName(id));
    return nullptr;
  }
  // The registry row overrides the flags and the id saved in the template; later lookups compare
  // m_id.
  w->m_isPool = row->PoolOnLoad;
  w->m_isDialog = row->dialogWidget;
  w->m_id = id;
  m_pooledWidgets.emplace_back(w);
  created = true;
  return w;
}

Widget* WidgetManager::Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive, bool firstChild,
                            bool isPlayShowTween) {
  // Makes sure that the front entry used below is a live widget.
  ClearNullItems();
  // Pushing what is already on top changes nothing: no flags are applied and no tween plays.
  if (!m_stack.empty() && m_stack.front()->m_id == id) return m_stack.front().Get();
  bool created = false;
  Widget* w = Obtain(id, created);
  if (!w) return nullptr;
  if (!m_stack.empty()) {
    Widget* top = m_stack.front().Get();
    const WidgetData* row = GetWidgetData(id);
    bool remove = false;
    // The old top is replaced, not covered, when lastActive is false or when both are dialogs.
    // From [B, A], pushing C gives [C, A] in that case and [C, B, A] otherwise.
    if (!lastActive || (row && row->dialogWidget && top->IsDialogWidget())) {
      top->Hide(isPlayHideTween);
      remove = true;
    }
    // A widget that stays visible underneath takes input only if lastInteractive allows it; its
    // next Show turns input on again.
    if (auto* group = top->CanvasGroup()) group->interactable = lastInteractive;
    if (remove) m_stack.erase(m_stack.begin());
  }
  // A widget with its own canvas is not reparented; it becomes a possible parent for later pushes
  // instead.
  if (auto* canvas = w->GetComponent<engine::Canvas>()) {
    // The latest push is the latest parent: a pooled widget pushed again moves back to the end of the list, so what
    // comes over it lands in it rather than in one pushed before it.
    std::erase_if(additionParent, [canvas](const auto& c) { return c.Get() == canvas; });
    additionParent.emplace_back(canvas);
  } else {
    w->transform()->SetParent(TopAvailableParent(), false);
  }
  if (firstChild)
    w->transform()->SetAsFirstSibling();
  else
    w->transform()->SetAsLastSibling();
  // Init runs after parenting and before Show, so an override finds its place in the hierarchy
  // already settled.
  w->Init();
  w->Show(isPlayShowTween);
  // The widget joins the stack after Show, so an OnShow listener that asks for the top widget
  // still gets the previous one.
  m_stack.emplace(m_stack.begin(), w);
  Logged("Widget pushed: ", id, nowStackSize());
  return w;
}

Widget* WidgetManager::Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive,
                            bool lastInteractive, bool firstChild, bool isPlayShowTween) {
  WidgetName pushed = id;
  if (compositieId != WidgetName::None) {
    WidgetDatabase* db = Database();
    const bool ownRow = db && std::any_of(db->database.begin(), db->database.end(),
                                          [id](const WidgetData& row) { return row.Id == id; });
    // An id with its own row is pushed directly, even if a composite was named. Without one, the
    // composite is pushed and id selects the tab within it.
    if (!ownRow) pushed = compositieId;
  }
  Widget* w = Push(pushed, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween);
  // Also runs when the composite was already on top, so the same request then just switches its
  // tab.
  if (w && pushed == compositieId && compositieId != WidgetName::None)
    if (auto* composite = dynamic_cast<CompositieWidget*>(w))
      composite->ChangeToWidget(id, isPlayHideTween, isPlayShowTween);
  return w;
}

Widget* WidgetManager::Push(const WidgetPushData* data) {
  if (!data) return nullptr;
  return Push(data->compositieId, data->id, data->isPlayHideTween, data->lastActive, data->lastInteractive,
              data->firstChild, data->isPlayShowTween);
}

Widget* WidgetManager::SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild) {
  // Neither the old top's hiding nor the new widget's showing is animated.
  return Push(id, false, lastActive, lastInteractive, firstChild, false);
}

Widget* WidgetManager::PushWidgets(std::span<const WidgetName> ids) {
  return PushWidgets(true, false, false, true, ids);
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool isPlayShowTween, std::span<const WidgetName> ids) {
  return PushWidgets(lastActive, false, false, isPlayShowTween, ids);
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                                   std::span<const WidgetName> ids) {
  Widget* last = nullptr;
  for (size_t i = 0; i < ids.size(); ++i) {
    // With three ids, the first two may animate and the last appears at once.
    const bool animate = isPlayShowTween && i + 1 < ids.size();
    // The first id ends up deepest. The result is that of the last push, so it is null if that one
    // failed, or if the list is empty.
    last = Push(ids[i], false, lastActive, lastInteractive, firstChild, animate);
  }
  return last;
}

void WidgetManager::PushWidgets(std::span<const WidgetPushData> datas) {
  // Each request goes through WidgetManager::Instance() and brings its own flags.
  for (const WidgetPushData& d : datas) d.Push();
}

void WidgetManager::Close(Widget* w) {
  // Pooled widgets are just hidden and wait in m_pooledWidgets for the next push.
  if (w->m_isPool) return;
  engine::Ref<WidgetManager> self(this);
  engine::Ref<Widget> ref(w);
  // This may run after the tween, when the manager or the widget is already gone, so both are held
  // by Ref.
  auto finish = [self, ref] {
    if (!ref) return;
    if (self) std::erase_if(self->m_pooledWidgets, [&](const auto& p) { return p.Get() == ref.Get(); });
    ref->DestroyWidget();
  };
  if (UITween* own = w->UITweens())
    own->OverCallBack = finish;
  else
    finish();
}

void WidgetManager::Pop(bool isPlayShowTween) {
  ClearNullItems();
  if (m_stack.empty()) {
    engine::Log::Info("<color=red>There is no more Widget in stack:</color>");
    return;
  }
  if (m_stack.size() >= 2) {
    Widget* below = m_stack[1].Get();
    // The flag concerns the widget beneath, and only a dialog is animated; others are set straight
    // to their shown state. Show is called even if that widget stayed visible, as it also gives
    // input back.
    below->Show(isPlayShowTween && below->IsDialogWidget());
  }
  Widget* top = m_stack.front().Get();
  // The top plays its hide tween whatever the flag says.
  top->Hide(true);
  Close(top);
  m_stack.erase(m_stack.begin());
  Logged("Widget popped: ", top->m_id, nowStackSize());
}

void WidgetManager::Pop(WidgetName id, bool isPlayShowTween) {
  if (m_stack.empty()) {
    engine::Log::Info("<color=red>There is no more item in stack:</color>");
    return;
  }
  if (m_stack.size() >= 2 && m_stack[1]) m_stack[1]->Show(isPlayShowTween);
  // The search goes from the top down and takes the nearest match. This overload does not purge
  // the stack first, hence the null test on each entry.
  auto it = std::find_if(m_stack.begin(), m_stack.end(), [id](const auto& w) { return w && w->m_id == id; });
  if (it == m_stack.end()) {
    engine::Log::Info("<color=red>There is no Active Widget by this Id:</color> " + engine::EnumName(id));
    return;
  }
  Widget* w = it->Get();
  w->Hide(true);
  Close(w);
  m_stack.erase(it);
  Logged("Widget popped: ", id, nowStackSize());
}

void WidgetManager::SetPopOver(WidgetName id) {
  if (m_stack.empty()) {
    engine::Log::Info("<color=red>There is no more item in stack:</color>");
    return;
  }
  auto it = std::find_if(m_stack.begin(), m_stack.end(), [id](const auto& w) { return w && w->m_id == id; });
  if (it == m_stack.end()) {
    engine::Log::Info("<color=red>There is no Active Widget by this Id:</color> " + engine::EnumName(id));
    return;
  }
  (*it)->Hide(false);
  m_stack.erase(it);
  Logged("Widget popped: ", id, nowStackSize());
}

void WidgetManager::UnWindStack() {
  // Walks a copy, so a DestroyWidget override that changes the list cannot upset the loop. Pooled
  // widgets are destroyed too.
  auto pooled = m_pooledWidgets;
  for (const auto& w : pooled)
    if (w) w->DestroyWidget();
  m_stack.clear();
  m_pooledWidgets.clear();
}

void WidgetManager::UpdateWidget(WidgetName name) {
  if (Widget* w = GetWidget(name)) w->UpdateWidget();
}

Widget* WidgetManager::GetWidget(WidgetName name) {
  // Looks at stack entries alone; a tab open inside a composite is not found by its own id.
  for (const auto& w : m_stack)
    if (w && w->m_id == name) return w.Get();
  return nullptr;
}

Widget* WidgetManager::GetWidget(int index) {
  // Index 0 is the top, so with three open widgets index 2 is the one opened earliest.
  if (index < 0 || index >= nowStackSize()) return nullptr;
  return m_stack[static_cast<size_t>(index)].Get();
}

Widget* WidgetManager::GetTopWidget() { return m_stack.empty() ? nullptr : m_stack.front().Get(); }

bool WidgetManager::CheckTopWidget(WidgetName id) {
  Widget* top = GetTopWidget();
  if (!top) return false;
  if (top->m_id == id) return true;
  // A composite on top answers for itself and for its current tab, so a button tied to a tab can
  // tell that it is showing.
  if (auto* composite = dynamic_cast<CompositieWidget*>(top))
    return composite->currentElement.tabWidget && composite->currentElement.tabWidget->m_id == id;
  return false;
}

Widget* WidgetManager::GetPooledWidget(WidgetName name) {
  // May return a hidden widget, or one that is not marked as pooled.
  for (const auto& w : m_pooledWidgets)
    if (w && w->m_id == name) return w.Get();
  return nullptr;
}

Widget* WidgetPushData::Push() const {
  WidgetManager* m = WidgetManager::Instance();
  return m ? m->Push(this) : nullptr;
}

std::string WidgetPushData::ToString() const {
  auto b = [](bool v) { return std::string(v ? "True" : "False"); };
  // A default request reads "None, None, True, False, False"; firstChild and isPlayShowTween are
  // not part of the text.
  return engine::EnumName(compositieId) + ", " + engine::EnumName(id) + ", " + b(isPlayHideTween) + ", " +
         b(lastActive) + ", " + b(lastInteractive);
}
