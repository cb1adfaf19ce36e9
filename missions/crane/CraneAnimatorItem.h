#pragma once
// A scripted joint motion in a level (a crane unfolding, a gate opening): its sequences play one after another, each
// starting when the previous one reports its end. Items are found by id among the enabled ones.
#include <functional>
#include <vector>

#include "core/layout/EasyPrefabExData.h"
#include "engine/object/Ref.h"
#include "vehicles/joints/JointItemSequenceAction.h"

class CraneAnimatorItem : public EasyPrefabExData {
  ENGINE_TYPE(CraneAnimatorItem, EasyPrefabExData)
 public:
  static void Reflect(engine::TypeInfo& t);

  int itemId = 0;
  std::vector<engine::Ref<JointItemSequenceAction>> actionList;
  std::vector<engine::Ref<JointItemSequenceAction>> waitingList;
  engine::Ref<JointItemSequenceAction> currentAction;
  std::function<void()> finishCallback;
  // Every enabled item, in the order they were enabled.
  static inline std::vector<engine::Ref<CraneAnimatorItem>> itemList;

  static CraneAnimatorItem* GetTarget(int id);
  void StartAction() { StartAction(nullptr); }
  void StartAction(std::function<void()> callBack);
  void NextAction();
  void FinishAction();

  void GetExData() override;
  void OnEnable() override;
  void OnDisable() override;
};
