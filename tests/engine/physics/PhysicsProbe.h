/*
 * Turns callbacks into data: each one appends its kind and the other object's name to one list,
 * and tests count the matches, so a missing or doubled event shows as a wrong number. A probe
 * hears nothing from before it was added and never clears its list, so counts run over the whole
 * test.
 */
#pragma once
// Counts the physics callbacks an object receives; a fixture that makes boxes for it to hear.
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/RuntimeFixture.h"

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
    // Kept from enters only; a stay or an exit leaves it as it was.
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
    // Without a collider or object the name becomes "?", so the event still counts by kind.
    events.emplace_back(what, other && other->gameObject() ? other->gameObject()->name() : std::string("?"));
  }
};

// One fixed step per frame, so "frames" and "physics steps" are the same count.
class PhysicsFixture : public RuntimeFixture {
 protected:
  PhysicsFixture() { SetFrameTime(0.02f); }

  // The size goes to the collider, not to the transform's scale, so children are not stretched.
  // Without a body the box stays static.
  GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, bool body, bool trigger = false) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(pos);
    auto* box = g->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    if (body) g->AddComponent<Rigidbody>();
    return g;
  }
  // The top face is at -0.5 + 1/2 = 0, so a unit box rests at y = 0.5.
  GameObject* Ground() { return Box("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40), false); }
};

}  // namespace engine::testing
