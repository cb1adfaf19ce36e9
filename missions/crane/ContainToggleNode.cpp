/*
 * Ties a mission step to one container: MissionInit looks it up by containId under the step's
 * parent and moves the step onto it, and MissionStart sends it the wanted state with the listed
 * side ids. The result of the lookup stays in targetContain, so a toggle before MissionInit has no
 * container to act on and just logs an error. OpenContain and CloseContain, callable by name, go
 * through the same ToggleContainState.
 */
#include "missions/crane/ContainToggleNode.h"

#include <string>

#include "engine/core/Log.h"

void ContainToggleNode::Reflect(engine::TypeInfo& t) {
  t.Field("containId", &ContainToggleNode::containId);
  t.Field("targetStateFlag", &ContainToggleNode::targetStateFlag);
  t.Field("openSideIds", &ContainToggleNode::openSideIds);
  t.Method("OpenContain", &ContainToggleNode::OpenContain);
  t.Method("CloseContain", &ContainToggleNode::CloseContain);
}

void ContainToggleNode::GetExData() {
  MissionNode::GetExData();
  RegisterValue(containId, "containId");
  RegisterValue(targetStateFlag, "targetStateFlag");
  RegisterListValue(openSideIds, "openSideIds");
}

void ContainToggleNode::SetExData(const std::vector<EasyPrefabsStringData>& list) {
  MissionNode::SetExData(list);
  for (const auto& data : list)
    if (data.Name == "openSideIds")
      openSideIds = StringToList<int>(data.value, [](std::string_view s) {
        // std::stoi reads leading digits, so "2b" gives 2, while "b" or a number too large for int
        // throws and becomes side id 0 instead of breaking off the load.
        try {
          return std::stoi(std::string(s));
        } catch (...) {
          return 0;
        }
      });
}

void ContainToggleNode::MissionInit() {
  MissionNode::MissionInit();
  SearchContain();
}

void ContainToggleNode::SearchContain() {
  engine::Transform* parent = transform()->parent();
  if (!parent) return;
  // Used in the error text alone, to tell a level with no containers from one where none has this
  // id.
  int visited = 0;
  ContainControlNode* match = nullptr;
  for (ContainControlNode* c : parent->gameObject()->GetComponentsInChildren<ContainControlNode>()) {
    ++visited;
    if (c->containId != containId) continue;
    if (match && match != c)
      engine::Log::Error("Old Contain " + match->name() + "Conflict id with " + c->name(), name());
    // With a duplicate id the last container found wins, after the error has named both.
    match = c;
  }
  targetContain = engine::Ref<ContainControlNode>(match);
  if (match)
    transform()->SetPosition(match->transform()->position());
  else
    engine::Log::Error("error contain id " + std::to_string(containId) + " all length :" + std::to_string(visited),
                       name());
}

// The container changes state before the base class starts the step.
void ContainToggleNode::MissionStart() {
  ToggleContainState(targetStateFlag);
  MissionNode::MissionStart();
}

void ContainToggleNode::ToggleContainState(bool flag) {
  if (ContainControlNode* c = targetContain.Get())
    c->ToggleContainState(flag, openSideIds);
  else
    engine::Log::Error("null contain, id:" + std::to_string(containId), name());
}
