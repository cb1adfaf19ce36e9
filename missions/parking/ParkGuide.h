#pragma once
// What the parking steps share: their place as a guide target of the level, and the place's mini-map mark.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ParkGuide {
// Joins (leaves) the level's main guide targets, or the secondary ones with `other`; nothing outside a level.
void AddTarget(engine::Transform* target, bool other);
void RemoveTarget(engine::Transform* target, bool other);
// The mini-map mark on the place or under it turns red.
void MarkRed(engine::GameObject* place);
}  // namespace ParkGuide
