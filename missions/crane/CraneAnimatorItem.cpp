/*
 * Plays a list of joint sequences as a chain: StartAction copies actionList into waitingList, and
 * NextAction takes the front entry and gives it a callback that leads back to NextAction, until
 * the empty list ends in FinishAction. actionList itself is not used up, so the motion can be
 * played again. Enabled items are kept in the static itemList, which GetTarget searches.
 */
#include "missions/crane/CraneAnimatorItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/FieldCodec.h"
#include "engine/runtime/Time.h"

void CraneAnimatorItem::Reflect(engine::TypeInfo& t) {
  t.Field("itemId", &CraneAnimatorItem::itemId);
  t.Field("actionList", &CraneAnimatorItem::actionList);
  t.Method("StartAction", static_cast<void (CraneAnimatorItem::*)()>(&CraneAnimatorItem::StartAction));
  t.Method("NextAction", &CraneAnimatorItem::NextAction);
  t.Method("FinishAction", &CraneAnimatorItem::FinishAction);
}

void CraneAnimatorItem::GetExData() {
  EasyPrefabExData::GetExData();
  RegisterValue(itemId, "itemId");
}

void CraneAnimatorItem::OnEnable() { itemList.emplace_back(this); }

void CraneAnimatorItem::OnDisable() {
  // References to items that no longer exist are dropped along with this one.
  std::erase_if(itemList, [this](const engine::Ref<CraneAnimatorItem>& r) { return !r || r.Get() == this; });
}

CraneAnimatorItem* CraneAnimatorItem::GetTarget(int id) {
  // If two enabled items share an id, the one enabled first is returned.
  for (const auto& r : itemList)
    if (CraneAnimatorItem* item = r.Get(); item && item->itemId == id) return item;
  engine::Log::Error("Can't find Taraget Item with error id " + std::to_string(id) + " --> Time " +
                     engine::codec::FloatText(engine::Time::time()));
  return nullptr;
}

void CraneAnimatorItem::StartAction(std::function<void()> callBack) {
  finishCallback = std::move(callBack);
  currentAction = nullptr;
  waitingList = actionList;
  NextAction();
}

void CraneAnimatorItem::NextAction() {
  if (waitingList.empty()) {
    FinishAction();
    return;
  }
  currentAction = waitingList.front();
  waitingList.erase(waitingList.begin());
  JointItemSequenceAction* sequence = currentAction.Get();
  if (!sequence) {
    engine::Log::Error("CraneAnimatorItem: a missing sequence in " + name(), name());
    // A missing entry is skipped, so a list made up of nothing else still reaches FinishAction and
    // its callback.
    NextAction();
    return;
  }
  // The sequence may end after this item is gone, so the callback checks a reference instead of
  // holding a bare pointer.
  engine::Ref<CraneAnimatorItem> self(this);
  sequence->BeginSequenceAction([self] {
    if (CraneAnimatorItem* item = self.Get()) item->NextAction();
  });
}

void CraneAnimatorItem::FinishAction() {
  engine::Log::Info(name() + "FinishAction " + std::to_string(actionList.size()) + " --> Time" +
                    engine::codec::FloatText(engine::Time::time()));
  if (finishCallback) {
    // Called through a copy, since the callback may start this item again and overwrite
    // finishCallback while it runs.
    auto callBack = finishCallback;
    callBack();
  }
}
