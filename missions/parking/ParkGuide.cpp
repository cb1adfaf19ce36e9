/*
 * Finds the running mission through the level rule and edits its target lists in place, and
 * recolours a map mark through reflection. Without a rule or a mission the list calls do nothing.
 */
#include "missions/parking/ParkGuide.h"

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

namespace {
std::vector<engine::Ref<engine::Transform>>* List(bool other) {
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  InGameMission* mission = rule ? rule->ingameMission.Get() : nullptr;
  if (!mission) return nullptr;
  return other ? &mission->othertarget : &mission->mainTarget;
}
}  // namespace

void ParkGuide::AddTarget(engine::Transform* target, bool other) {
  if (auto* list = List(other)) list->emplace_back(target);
}

void ParkGuide::RemoveTarget(engine::Transform* target, bool other) {
  auto* list = List(other);
  if (!list) return;
  // Only the first match goes, so a target added twice needs two removals.
  auto it = std::find_if(list->begin(), list->end(), [target](const auto& t) { return t.Get() == target; });
  if (it != list->end()) list->erase(it);
}

void ParkGuide::MarkRed(engine::GameObject* place) {
  if (!place) return;
  // The mini-map mark belongs to the menus, above the level rules: its colour is set by field name.
  engine::Component* point = place->GetComponent("MiniMapPoint");
  // A mark on the place itself wins; otherwise the first one met in the subtree is taken.
  if (!point)
    place->VisitSubtree([&](engine::GameObject* g) {
      if (!point) point = g->GetComponent("MiniMapPoint");
    });
  if (!point) return;
  const engine::TypeInfo* owner = nullptr;
  // The type name is checked before the raw write, and `Adjust` gives the address for the class
  // that declares the field.
  if (const engine::FieldInfo* field = point->GetType().FindField("uiColor", owner);
      field && field->TypeName() == "Color")
    *static_cast<engine::Color*>(field->address(owner->Adjust(point))) = engine::Color::Red();
}
