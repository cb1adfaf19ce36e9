// Send-message variants, handles to destroyed objects, lookups.
#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

using engine::GameObject;
using engine::SendMessageOptions;
using engine::testing::CallbackProbe;

class Messages : public engine::testing::RuntimeFixture {
 protected:
  // root <- mid <- leaf, each with a probe
  void SetUp() override {
    root = GameObject::Create("root");
    mid = GameObject::Create("mid");
    leaf = GameObject::Create("leaf");
    mid->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(mid->transform());
    // Reset comes last so that nothing the probes recorded while being added reaches a test's
    // first comparison. The record is static, shared by every probe.
    for (auto* g : {root, mid, leaf}) g->AddComponent<CallbackProbe>()->recordFrames = false;
    CallbackProbe::Reset();
  }
  GameObject *root = nullptr, *mid = nullptr, *leaf = nullptr;
};

// The probe writes the receiver's name, the method and any argument, so the lists check order as
// well as membership. Upwards starts at the sender itself and climbs; broadcast starts at the
// sender and goes down.
TEST_F(Messages, SelfUpwardsAndBroadcastReachTheRightObjects) {
  mid->SendMessage("Ping");
  EXPECT_EQ(CallbackProbe::Calls(), (std::vector<std::string>{"mid:Ping"}));
  CallbackProbe::Reset();
  leaf->SendMessageUpwards("PingWith", 7);
  EXPECT_EQ(CallbackProbe::Calls(), (std::vector<std::string>{"leaf:Ping7", "mid:Ping7", "root:Ping7"}));
  CallbackProbe::Reset();
  root->BroadcastMessage("Ping");
  EXPECT_EQ(CallbackProbe::Calls(), (std::vector<std::string>{"root:Ping", "mid:Ping", "leaf:Ping"}));
}

// The silent variant has to run first, because its check is that the log is still empty.
TEST_F(Messages, RequiredReceiverIsReportedOptionalIsSilent) {
  leaf->SendMessage("NoSuchMethod", {}, SendMessageOptions::DontRequireReceiver);
  EXPECT_EQ(Log().Entries().size(), 0u);
  leaf->SendMessage("NoSuchMethod");
  EXPECT_TRUE(Log().Contains("SendMessage NoSuchMethod has no receiver!", engine::LogLevel::Error));
}

// PingWith takes a number, as the 7 sent elsewhere shows. The string is neither converted nor
// delivered: the mismatch is logged and no call is recorded.
TEST_F(Messages, ArgumentThatDoesNotFitIsAnErrorNotACrash) {
  leaf->SendMessage("PingWith", std::string("seven"));
  EXPECT_TRUE(Log().Contains("does not fit"));
  EXPECT_TRUE(CallbackProbe::Calls().empty());
}

TEST_F(Messages, DestroyedObjectsReadAsNone) {
  // Both handles are taken while the leaf is alive. Destroying the object also ends its
  // components, so the component's handle must go empty without being destroyed by itself.
  engine::Ref<GameObject> ref(leaf);
  engine::Ref<CallbackProbe> probe(leaf->GetComponent<CallbackProbe>());
  engine::DestroyImmediate(leaf);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(probe == nullptr);
  EXPECT_EQ(probe.Get(), nullptr);
  // A message or a delayed call to a destroyed component is a no-op.
  root->BroadcastMessage("Ping");
  EXPECT_EQ(CallbackProbe::CallsWith("Ping"), (std::vector<std::string>{"root:Ping", "mid:Ping"}));
}

TEST_F(Messages, HandlesFromAThrownAwayRuntimeNeverResolve) {
  engine::Ref<GameObject> stale(root);
  Restart();
  // The stale handle pointed at the first object made in the old runtime, and this is the first
  // the test makes in the new one, so a handle that went by position or count alone could mistake
  // one for the other.
  auto* fresh = GameObject::Create("fresh");
  EXPECT_FALSE(stale);
  EXPECT_NE(stale.Get(), fresh);
}

TEST_F(Messages, LookupsByNameTagTypeAndTypeName) {
  mid->SetTag("Player");
  EXPECT_EQ(GameObject::Find("leaf"), leaf);
  EXPECT_EQ(GameObject::Find("root/mid/leaf"), leaf);
  EXPECT_EQ(GameObject::FindWithTag("Player"), mid);
  EXPECT_EQ(root->transform()->Find("mid/leaf"), leaf->transform());
  EXPECT_EQ(leaf->GetComponent("CallbackProbe"), leaf->GetComponent<CallbackProbe>());
  EXPECT_EQ(leaf->GetComponentInParent<CallbackProbe>(), leaf->GetComponent<CallbackProbe>());
  // Creation order, whatever the hierarchy.
  auto all = engine::FindObjectsOfType<CallbackProbe>();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->gameObject(), root);
  EXPECT_EQ(all[2]->gameObject(), leaf);
  // Switching off mid also takes leaf out of name lookups, though leaf's own flag is not touched.
  // Of the three probes only root's is then found, unless inactive objects are asked for.
  mid->SetActive(false);
  EXPECT_EQ(GameObject::Find("leaf"), nullptr) << "inactive objects are not found by name";
  EXPECT_EQ(root->GetComponentsInChildren<CallbackProbe>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<CallbackProbe>(true).size(), 3u);
}

TEST_F(Messages, ReparentingKeepsTheWorldPose) {
  root->transform()->SetPosition({10, 0, 0});
  root->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  auto* other = GameObject::Create("other");
  other->transform()->SetPosition({1, 2, 3});
  // Keeping the world pose means working out a new local one. With root at (10,0,0) turned 90
  // about y, the world point (1,2,3) becomes local (-3,2,-9): turning that gives (-9,2,3), and
  // adding root's position gives (1,2,3) again. The checks allow for float rounding.
  other->transform()->SetParent(root->transform(), true);
  EXPECT_NEAR(other->transform()->position().x, 1, 1e-4);
  EXPECT_NEAR(other->transform()->position().y, 2, 1e-4);
  EXPECT_NEAR(other->transform()->position().z, 3, 1e-4);
  // Rotating (0,0,1) by +90 about y gives (1,0,0).
  EXPECT_NEAR(root->transform()->forward().x, 1, 1e-5);
  // mid was attached to root first and holds index 0.
  EXPECT_EQ(other->transform()->GetSiblingIndex(), 1);
}

}  // namespace

namespace {

// Receives "Ping" and destroys the next component of its object at once.
struct SiblingKiller : engine::Behaviour {
  ENGINE_TYPE(SiblingKiller, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Method("Ping", &SiblingKiller::Ping); }
  void Ping() {
    auto& comps = gameObject()->Components();
    for (size_t i = 0; i + 1 < comps.size(); ++i)
      if (comps[i].get() == this) {
        // The loop must end right here, since destroying the component may change the list being
        // walked. The bound i + 1 < size() keeps the access inside the list when this component is
        // the last.
        engine::DestroyImmediate(comps[i + 1].get());
        break;
      }
    gameObject()->AddComponent<CallbackProbe>()->label = "late";
  }
};

TEST_F(Messages, ReceiversChangingTheComponentListMidMessageAreSafe) {
  auto* g = GameObject::Create("g");
  g->AddComponent<SiblingKiller>();
  // All the probes here sit on one object, so labels tell them apart in the record.
  g->AddComponent<CallbackProbe>()->label = "doomed";
  g->AddComponent<CallbackProbe>()->label = "kept";
  g->SendMessage("Ping");
  EXPECT_EQ(CallbackProbe::CallsWith("Ping"), (std::vector<std::string>{"kept:Ping"}))
      << "the destroyed one is skipped, the one added during the message waits for the next";
}

}  // namespace
