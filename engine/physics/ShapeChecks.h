/*
 * Validators that let a setter test a value and bail out in one line: they return true for a good
 * value, and otherwise log through Refuse and return its false. The non-negative checks run the
 * finite check first, so a bad value is logged once, with the more fitting reason.
 */
#pragma once
// Internal to engine/physics: shared checks of authored and scripted values.
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine::physics_checks {

inline bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Gives an empty name for a null component or one without an object.
inline std::string Owner(const Component* c) { return c && c->gameObject() ? c->gameObject()->name() : std::string(); }

// Logs one error naming the component's type, the setting and its object; returns false.
inline bool Refuse(const Component* c, const char* setting, const char* why) {
  // The component must not be null here, since its type is read for the message.
  Log::Error(std::string(c->GetType().Name()) + "." + setting + " on '" + Owner(c) + "': " + why, Owner(c));
  return false;
}

inline bool CheckFinite(const Component* c, const char* setting, float v) {
  return std::isfinite(v) ? true : Refuse(c, setting, "refused a non-finite value");
}
inline bool CheckFinite(const Component* c, const char* setting, const Vector3& v) {
  return Finite(v) ? true : Refuse(c, setting, "refused a non-finite value");
}
inline bool CheckNonNegative(const Component* c, const char* setting, float v) {
  if (!CheckFinite(c, setting, v)) return false;
  return v >= 0 ? true : Refuse(c, setting, "refused a negative value");
}
inline bool CheckNonNegative(const Component* c, const char* setting, const Vector3& v) {
  if (!CheckFinite(c, setting, v)) return false;
  // One negative axis refuses the whole vector; zero passes on each axis.
  return v.x >= 0 && v.y >= 0 && v.z >= 0 ? true : Refuse(c, setting, "refused a negative value");
}

}  // namespace engine::physics_checks
