#pragma once
// Counts the physics callbacks an object receives.
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine::testing {

class PhysicsProbe : public Behaviour {
  ENGINE_TYPE(PhysicsProbe, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}

  void OnTriggerEnter(Collider* other) override { Record("TriggerEnter", other); }
  void OnTriggerStay(Collider* other) override { Record("TriggerStay", other); }
  void OnTriggerExit(Collider* other) override { Record("TriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override {
    Record("CollisionEnter", c.collider.Get());
    lastCollision = c;
  }
  void OnCollisionStay(const Collision& c) override { Record("CollisionStay", c.collider.Get()); }
  void OnCollisionExit(const Collision& c) override { Record("CollisionExit", c.collider.Get()); }

  int Count(const std::string& what) const {
    int n = 0;
    for (auto& e : events)
      if (e.first == what) ++n;
    return n;
  }
  int Count(const std::string& what, const std::string& otherName) const {
    int n = 0;
    for (auto& e : events)
      if (e.first == what && e.second == otherName) ++n;
    return n;
  }

  std::vector<std::pair<std::string, std::string>> events;  // kind, other object's name
  Collision lastCollision;

 private:
  void Record(const std::string& what, Collider* other) {
    events.emplace_back(what, other && other->gameObject() ? other->gameObject()->name() : std::string("?"));
  }
};

}  // namespace engine::testing
