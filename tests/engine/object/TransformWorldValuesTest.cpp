// World values kept between changes: whatever moves in the chain above, a transform answers exactly what working
// them out from the local poses gives, and its version moves on.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/object/Find.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

// A derived transform, for replacing one in place.
class MarkedTransform : public Transform {
  ENGINE_TYPE(MarkedTransform, Transform)
 public:
  static void Reflect(TypeInfo&) {}
};
ENGINE_TEST_TYPE(MarkedTransform)

template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The world values worked out from the local poses alone, the way they always were.
Quaternion ChainRotation(const Transform* t) {
  return t->parent() ? ChainRotation(t->parent()) * t->localRotation() : t->localRotation();
}
Matrix4x4 ChainMatrix(const Transform* t) {
  Matrix4x4 m = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
  return t->parent() ? ChainMatrix(t->parent()) * m : m;
}
Vector3 ChainScale(const Transform* t) {
  Vector3 s = t->localScale();
  for (const Transform* p = t->parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale());
  return s;
}
Vector3 ChainPosition(const Transform* t) {
  return t->parent() ? t->parent()->TransformPoint(t->localPosition()) : t->localPosition();
}

// grand <- parent <- child, grand <- sibling, and a separate root "other".
class TransformWorldValues : public testing::RuntimeFixture {
 public:
  void SetUp() override {
    grand = GameObject::Create("grand")->transform();
    parent = GameObject::Create("parent")->transform();
    child = GameObject::Create("child")->transform();
    sibling = GameObject::Create("sibling")->transform();
    other = GameObject::Create("other")->transform();
    parent->SetParent(grand);
    child->SetParent(parent);
    sibling->SetParent(grand);
    grand->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler({10, 20, 30}));
    grand->SetLocalScale({2, 0.5f, 1.5f});
    parent->SetLocalPosition({0.3f, -4, 7});
    parent->SetLocalEulerAngles({-35, 5, 60});
    parent->SetLocalScale({1.1f, 0.9f, 3});
    child->SetLocalPosition({5, 0.25f, -1});
    child->SetLocalEulerAngles({80, -10, 3});
    sibling->SetLocalPosition({-2, 2, 2});
    other->SetPositionAndRotation({-8, 1, 4}, Quaternion::Euler({0, 90, 45}));
    other->SetLocalScale({0.5f, 0.5f, 0.5f});
  }

  static void ReadAll(const Transform* t) {
    (void)t->position();
    (void)t->rotation();
    (void)t->localToWorldMatrix();
    (void)t->lossyScale();
    (void)t->Version();
  }

  static void ExpectRecomputed(const Transform* t) {
    SCOPED_TRACE(t->name());
    EXPECT_TRUE(SameBits(t->position(), ChainPosition(t)));
    EXPECT_TRUE(SameBits(t->rotation(), ChainRotation(t)));
    EXPECT_TRUE(SameBits(t->localToWorldMatrix(), ChainMatrix(t)));
    EXPECT_TRUE(SameBits(t->lossyScale(), ChainScale(t)));
  }

  Transform *grand = nullptr, *parent = nullptr, *child = nullptr, *sibling = nullptr, *other = nullptr;
};

// A change somewhere at or above the child. Before it either every transform's values were read (all kept) or only
// the child's position, which asks nothing kept of its ancestors: they must still pass the change down to it.
struct ChangeCase {
  std::string name;
  std::function<void(TransformWorldValues&)> apply;
  bool onlyChildRead = false;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class TransformChanges : public TransformWorldValues, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(TransformChanges, KeptValuesFollowEveryChangeAbove) {
  const ChangeCase& c = GetParam();
  uint64_t before = 0;
  if (c.onlyChildRead) {
    grand->SetLocalPosition(grand->localPosition());  // the whole tree dirty: nothing read so far is kept
    (void)child->position();
  } else {
    for (Transform* t : {grand, parent, child, sibling, other}) ReadAll(t);
    before = child->Version();
  }
  c.apply(*this);
  for (Transform* t : {child, parent, grand, sibling, other}) ExpectRecomputed(t);
  if (!c.onlyChildRead) {
    EXPECT_GT(child->Version(), before);
  }
}

std::vector<ChangeCase> Cases() {
  using F = TransformWorldValues;
  const std::vector<ChangeCase> changes = {
      {"parent moved",
       [](F& f) {
         f.parent->SetLocalPosition({9, 9, -9});
       }},
      {"grandparent turned",
       [](F& f) {
         f.grand->Rotate({0, 45, 0}, Space::World);
       }},
      {"grandparent scaled",
       [](F& f) {
         f.grand->SetLocalScale({3, 1, 0.25f});
       }},
      {"grandparent moved twice",
       [](F& f) {
         f.grand->Translate({1, 0, 0});
         f.grand->Translate({0, 1, 0});
       }},
      {"parent turned about a point",
       [](F& f) {
         f.parent->RotateAround({1, 1, 1}, {0, 1, 0}, 30);
       }},
      {"child moved itself",
       [](F& f) {
         f.child->SetPosition({0, 0, 0});
       }},
      {"child reparented keeping its world pose", [](F& f) { f.child->SetParent(f.other, true); }},
      {"child reparented keeping its local pose", [](F& f) { f.child->SetParent(f.other, false); }},
      {"parent moved under another root which then moves",
       [](F& f) {
         f.parent->SetParent(f.other);
         f.other->SetPosition({0, 50, 0});
       }},
      {"children of the grandparent detached", [](F& f) { f.grand->DetachChildren(); }},
      {"parent replaced then the replacement moved",
       [](F& f) {
         Transform* fresh = f.parent->gameObject()->ReplaceTransform(MarkedTransform::StaticType());
         ASSERT_NE(fresh, nullptr);
         f.parent = fresh;
         fresh->SetLocalPosition({-1, -2, -3});
       }},
  };
  std::vector<ChangeCase> out;
  for (const ChangeCase& c : changes)
    for (bool only : {false, true}) {
      out.push_back(c);
      out.back().onlyChildRead = only;
    }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Cases, TransformChanges, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) {
                           std::string n =
                               info.param.name + (info.param.onlyChildRead ? " child position read" : " all read");
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST_F(TransformWorldValues, ASiblingsMoveLeavesTheChildAlone) {
  ReadAll(child);
  const uint64_t v = child->Version();
  sibling->SetLocalPosition({1, 1, 1});
  EXPECT_EQ(child->Version(), v);
  ExpectRecomputed(child);
  ExpectRecomputed(sibling);
}

TEST_F(TransformWorldValues, VersionSeesAChangeMadeWhileAlreadyDirty) {
  const uint64_t v = child->Version();
  const uint64_t inBetween = child->Version() - grand->Version();
  grand->SetLocalPosition({4, 4, 4});  // the child goes dirty here and is not read
  (void)grand->position();             // only the grandparent reads: the child stays dirty below a clean chain
  const uint64_t afterOne = child->Version();
  EXPECT_NE(afterOne, v);
  grand->SetLocalPosition({5, 5, 5});
  parent->SetLocalScale({2, 2, 2});  // parent already dirty (unread since): the walk stops there
  EXPECT_GT(child->Version(), afterOne);
  // The changes between grandparent and child are counted apart from those above.
  EXPECT_EQ(child->Version() - grand->Version(), inBetween + 1);
}

TEST_F(TransformWorldValues, VersionNeverRepeatsAfterMovingToAShallowerParent) {
  for (int i = 0; i < 20; ++i) grand->Translate({0.1f, 0, 0});
  const uint64_t deep = child->Version();
  // "other" has changed far less than the chain above the child: a plain sum could land on a value seen before.
  child->SetParent(other);
  EXPECT_GT(child->Version(), deep);
  child->SetParent(nullptr);
  EXPECT_GT(child->Version(), deep + 1);
}

TEST_F(TransformWorldValues, ReplacedTransformGoesOnFromTheOldVersion) {
  const uint64_t parentBefore = parent->Version(), childBefore = child->Version();
  Transform* fresh = parent->gameObject()->ReplaceTransform(MarkedTransform::StaticType());
  ASSERT_NE(fresh, nullptr);
  EXPECT_GT(fresh->Version(), parentBefore);
  EXPECT_GT(child->Version(), childBefore);
  EXPECT_EQ(child->parent(), fresh);
}

TEST_F(TransformWorldValues, DestroyingAParentLeavesTheRestRight) {
  for (Transform* t : {grand, parent, child, sibling}) ReadAll(t);
  Ref<GameObject> childObject(child->gameObject());
  DestroyImmediate(parent->gameObject());
  EXPECT_FALSE(childObject);
  grand->SetLocalPosition({-3, 0, 0});
  ExpectRecomputed(grand);
  ExpectRecomputed(sibling);
  // A new object where the old ones were (their memory may be reused) starts from its own chain.
  Transform* fresh = GameObject::Create("fresh")->transform();
  fresh->SetParent(sibling, false);
  fresh->SetLocalPosition({1, 0, 0});
  ExpectRecomputed(fresh);
}

TEST_F(TransformWorldValues, DestroyOfAParentAtTheEndOfTheFrameWhileItsChildIsRead) {
  ReadAll(child);
  Ref<GameObject> childObject(child->gameObject());
  Destroy(parent->gameObject());
  // Until the frame ends the object is still there and still follows its parents.
  grand->SetLocalPosition({0, 10, 0});
  ExpectRecomputed(child);
  Step();
  EXPECT_FALSE(childObject);
  ExpectRecomputed(sibling);
}

}  // namespace
}  // namespace engine
