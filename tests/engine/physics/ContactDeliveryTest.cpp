// Who hears a contact, in which order, and what it carries: the world keeps its pairs and each object's receivers
// between steps, so every case here is one where a kept list could go stale or lose data.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/engine/physics/PhysicsProbe.h"

namespace engine {
namespace {

using testing::PhysicsProbe;

// Every receiver below writes "<its object>:<event>:<other object>" here.
std::vector<std::string>& Heard() {
  static std::vector<std::string> calls;
  return calls;
}
void Note(const Component* self, const char* what, const Collider* other) {
  Heard().push_back(self->gameObject()->name() + ":" + what + ":" + (other ? other->gameObject()->name() : "?"));
}

// Its callback is private: the world must still find it.
class PrivateListener : public Behaviour {
  ENGINE_TYPE(PrivateListener, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}

 private:
  void OnTriggerEnter(Collider* other) override { Note(this, "PrivateEnter", other); }
};
ENGINE_TEST_TYPE(PrivateListener)

class BaseListener : public Behaviour {
  ENGINE_TYPE(BaseListener, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  void OnTriggerEnter(Collider* other) override { Note(this, "BaseEnter", other); }
};
ENGINE_TEST_TYPE(BaseListener)

// Takes the callback only through its base.
class DerivedListener : public BaseListener {
  ENGINE_TYPE(DerivedListener, BaseListener)
 public:
  static void Reflect(TypeInfo&) {}
};
ENGINE_TEST_TYPE(DerivedListener)

class ExitOnlyListener : public Behaviour {
  ENGINE_TYPE(ExitOnlyListener, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  void OnTriggerExit(Collider* other) override { Note(this, "Exit", other); }
};
ENGINE_TEST_TYPE(ExitOnlyListener)

// Destroys, at its first stay, the component or object it is told to.
class Wrecker : public Behaviour {
  ENGINE_TYPE(Wrecker, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  Ref<Object> victim;
  void OnCollisionStay(const Collision& c) override {
    Note(this, "Stay", c.collider.Get());
    if (Object* v = victim.Get()) DestroyImmediate(v);
    victim = nullptr;
  }
};
ENGINE_TEST_TYPE(Wrecker)

class StayListener : public Behaviour {
  ENGINE_TYPE(StayListener, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  void OnCollisionStay(const Collision& c) override { Note(this, "Stay", c.collider.Get()); }
  void OnCollisionExit(const Collision& c) override { Note(this, "Exit", c.collider.Get()); }
};
ENGINE_TEST_TYPE(StayListener)

class LastCollision : public Behaviour {
  ENGINE_TYPE(LastCollision, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  Collision stay, exit;
  void OnCollisionStay(const Collision& c) override { stay = c; }
  void OnCollisionExit(const Collision& c) override { exit = c; }
};
ENGINE_TEST_TYPE(LastCollision)

class ContactDeliveryTest : public testing::PhysicsFixture {
 protected:
  ContactDeliveryTest() { Heard().clear(); }
  ~ContactDeliveryTest() override { Heard().clear(); }
  // The calls heard since the last Take, then forgets them.
  std::vector<std::string> Take() {
    std::vector<std::string> calls;
    calls.swap(Heard());
    return calls;
  }
  static int Count(const std::vector<std::string>& calls, const std::string& call) {
    int n = 0;
    for (auto& c : calls) n += c == call;
    return n;
  }
};

TEST_F(ContactDeliveryTest, EveryClassThatTakesACallbackHearsItHoweverItDeclaresIt) {
  GameObject* zone = Box("Zone", Vector3::Zero(), Vector3(2, 2, 2), false, true);
  zone->AddComponent<PrivateListener>();
  zone->AddComponent<DerivedListener>();
  zone->AddComponent<ExitOnlyListener>();
  GameObject* mover = Box("Mover", Vector3(-3, 0, 0), Vector3(0.5f, 0.5f, 0.5f), true);
  mover->GetComponent<Rigidbody>()->SetIsKinematic(true);
  for (int i = 0; i < 60; ++i) {
    mover->transform()->SetPosition(mover->transform()->position() + Vector3(0.1f, 0, 0));
    Step(1);
  }
  std::vector<std::string> calls = Take();
  EXPECT_EQ(calls, (std::vector<std::string>{"Zone:PrivateEnter:Mover", "Zone:BaseEnter:Mover", "Zone:Exit:Mover"}));
}

// Receivers are kept per object until a component comes or goes anywhere; each of these changes must show at the
// very next event.
TEST_F(ContactDeliveryTest, AReceiverAddedOrRemovedBetweenStepsIsHeardOrDropped) {
  GameObject* ground = Ground();
  ground->AddComponent<StayListener>();
  Box("Crate", Vector3(0, 0.5f, 0), Vector3::One(), true);
  Step(20);
  ASSERT_GT(Count(Take(), "Ground:Stay:Crate"), 0);

  // A second receiver on an object whose list is already kept.
  auto* late = ground->AddComponent<Wrecker>();
  Step(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Ground:Stay:Crate", "Ground:Stay:Crate"}));

  DestroyImmediate(ground->GetComponent<StayListener>());
  Step(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Ground:Stay:Crate"})) << "only the late one is left";

  DestroyImmediate(late);
  Step(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(ContactDeliveryTest, AReceiverDestroyedByAnEarlierOneInTheSameEventIsSkipped) {
  GameObject* ground = Ground();
  auto* wrecker = ground->AddComponent<Wrecker>();
  auto* next = ground->AddComponent<StayListener>();
  Box("Crate", Vector3(0, 0.5f, 0), Vector3::One(), true);
  Step(5);
  Take();
  wrecker->victim = Ref<Object>(next);
  Step(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Ground:Stay:Crate"}));
  Step(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Ground:Stay:Crate"}));
}

// A callback that destroys another touching object ends that object's pair at once, while the world is walking
// the step's events; the rest of the step's events still arrive, and the gone object is never named again.
TEST_F(ContactDeliveryTest, AnObjectDestroyedDuringTheWalkEndsItsPairOnce) {
  GameObject* ground = Ground();
  ground->AddComponent<StayListener>();
  GameObject* a = Box("A", Vector3(-2, 0.5f, 0), Vector3::One(), true);
  auto* wrecker = a->AddComponent<Wrecker>();
  GameObject* b = Box("B", Vector3(2, 0.5f, 0), Vector3::One(), true);
  Step(5);
  Take();
  wrecker->victim = Ref<Object>(b);
  Step(1);
  std::vector<std::string> calls = Take();
  EXPECT_EQ(Count(calls, "Ground:Exit:B"), 1);
  EXPECT_EQ(Count(calls, "Ground:Stay:A"), 1);
  EXPECT_EQ(Count(calls, "A:Stay:Ground"), 1);
  Step(3);
  calls = Take();
  EXPECT_EQ(Count(calls, "Ground:Stay:A"), 3);
  for (auto& c : calls) EXPECT_EQ(c.find(":B"), std::string::npos) << c;
}

// Callbacks run pair by pair in the order the colliders joined the world, whatever order Bullet found the contacts
// in; then the exits, in the same order.
TEST_F(ContactDeliveryTest, PairsReportInTheOrderTheirCollidersJoinedThenExits) {
  GameObject* ground = Ground();
  ground->AddComponent<StayListener>();
  // Joined first, but lands last: its contact is the newest Bullet knows.
  GameObject* first = Box("First", Vector3(-3, 3, 0), Vector3::One(), true);
  GameObject* second = Box("Second", Vector3(0, 1.5f, 0), Vector3::One(), true);
  GameObject* third = Box("Third", Vector3(3, 0.5f, 0), Vector3::One(), true);
  Step(100);
  Take();
  Step(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Ground:Stay:First", "Ground:Stay:Second", "Ground:Stay:Third"}));

  third->transform()->SetPosition(Vector3(3, 10, 0));
  first->transform()->SetPosition(Vector3(-3, 10, 0));
  Step(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Ground:Stay:Second", "Ground:Exit:First", "Ground:Exit:Third"}));
  (void)second;
}

// Both sides hear one pair: each gets every contact point, seen from its own side, at stay and at exit.
TEST_F(ContactDeliveryTest, BothSidesGetTheContactsFromTheirOwnSide) {
  GameObject* ground = Ground();
  auto* groundProbe = ground->AddComponent<PhysicsProbe>();
  GameObject* crate = Box("Crate", Vector3(0, 0.5f, 0), Vector3::One(), true);
  auto* crateProbe = crate->AddComponent<PhysicsProbe>();

  // The probes keep the enter's collision; the last stay and exit are kept by these.
  auto* groundLast = ground->AddComponent<LastCollision>();
  auto* crateLast = crate->AddComponent<LastCollision>();
  Step(20);
  ASSERT_GT(crateProbe->Count("CollisionEnter", "Ground"), 0);
  ASSERT_GT(groundProbe->Count("CollisionEnter", "Crate"), 0);
  for (const auto& [what, seenByGround, seenByCrate] :
       {std::tuple{"stay", &groundLast->stay, &crateLast->stay},
        std::tuple{"enter", &groundProbe->lastCollision, &crateProbe->lastCollision}}) {
    SCOPED_TRACE(what);
    ASSERT_GT(seenByCrate->contactCount(), 0);
    ASSERT_EQ(seenByGround->contactCount(), seenByCrate->contactCount());
    for (int i = 0; i < seenByCrate->contactCount(); ++i) {
      EXPECT_GT(seenByCrate->GetContact(i).normal.y, 0.9f);
      EXPECT_LT(seenByGround->GetContact(i).normal.y, -0.9f);
      EXPECT_EQ(seenByCrate->GetContact(i).thisCollider.Get(), crate->GetComponent<BoxCollider>());
      EXPECT_EQ(seenByGround->GetContact(i).thisCollider.Get(), ground->GetComponent<BoxCollider>());
    }
  }
  const int touching = crateLast->stay.contactCount();
  crate->transform()->SetPosition(Vector3(0, 10, 0));
  Step(1);
  // The exit carries the contacts of the last step they touched.
  EXPECT_EQ(crateLast->exit.contactCount(), touching);
  EXPECT_EQ(groundLast->exit.contactCount(), touching);
  if (touching > 0) {
    EXPECT_GT(crateLast->exit.GetContact(0).normal.y, 0.9f);
    EXPECT_LT(groundLast->exit.GetContact(0).normal.y, -0.9f);
  }
}

}  // namespace
}  // namespace engine
