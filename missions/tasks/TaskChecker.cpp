/*
 * Gives the task checkers their common route to the current task layer, their way to stop, and a
 * tutorial hook.
 */
#include "missions/tasks/TaskChecker.h"

#include "core/hub/Main.h"
#include "engine/object/GameObject.h"
#include "missions/nodes/TipNode.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

// Null while there is no rule or no task layer, so callers test the result on every use.
InGameMission* TaskChecker::Mission() {
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  return rule ? rule->ingameMission.Get() : nullptr;
}

void TaskChecker::Off() { gameObject()->SetActive(false); }

void TaskChecker::TutorialHook() {
  if (Main::Sington()->GetUserData()->nowlevel() != 1) return;
  engine::GameObject* object = engine::GameObject::Find("(Level1Tip3)");
  auto* tip = object ? object->GetComponent<TipNode>() : nullptr;
  if (tip && !tip->used) MissionNode::StartNode(tip);
}
