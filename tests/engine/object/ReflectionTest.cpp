// Fields by name from JSON and from text, and methods by name.
#include <gtest/gtest.h>

#include "engine/object/TypeInfo.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"

namespace reflect_test {

enum class Gear { Park, Reverse, Drive };
// C++ keeps no enumerator names at run time, so the members are listed again for conversion to and
// from text. A member added to the enum has to be added here as well.
ENGINE_ENUM(Gear, Park, Reverse, Drive)

struct Point {
  // A plain record, not a component: it has no identity of its own and is stored by value inside
  // the points list.
  ENGINE_RECORD(Point)
  static void Reflect(engine::TypeInfo& t) {
    t.Field("name", &Point::name);
    t.Field("offset", &Point::offset);
  }
  std::string name;
  engine::Vector3 offset;
};

struct Sample : engine::Behaviour {
  ENGINE_TYPE(Sample, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Field("speed", &Sample::speed);
    t.Field("count", &Sample::count);
    t.Field("label", &Sample::label);
    t.Field("gear", &Sample::gear);
    t.Field("tint", &Sample::tint);
    t.Field("ids", &Sample::ids);
    t.Field("flags", &Sample::flags);
    t.Field("points", &Sample::points);
    t.Field("other", &Sample::other);
  }
  float speed = 1.5f;
  int count = 3;
  std::string label = "x";
  Gear gear = Gear::Park;
  engine::Color tint = engine::Color::White();
  std::vector<int> ids;
  std::vector<bool> flags;
  std::vector<Point> points;
  engine::Ref<engine::Transform> other;
};
// Registers the type by name, which the lookup of "Sample" further down depends on.
ENGINE_TEST_TYPE(Sample)

struct TextCase {
  const char* field;
  const char* text;
  bool ok;
  // Compared only when ok is true; refused texts leave it empty.
  const char* readBack;
};

class FieldText : public engine::testing::RuntimeFixture, public ::testing::WithParamInterface<TextCase> {};

TEST_P(FieldText, SetFromTextAndReadBack) {
  const auto& c = GetParam();
  auto* s = engine::GameObject::Create("s")->AddComponent<Sample>();
  const engine::TypeInfo* owner = nullptr;
  // FindField also sets owner to the type that declares the field. For "enabled" that is a base of
  // Sample, so the object pointer is adjusted to that type before the field's address is taken
  // from it.
  const engine::FieldInfo* f = s->GetType().FindField(c.field, owner);
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->codec->fromText, nullptr);
  void* addr = f->address(owner->Adjust(s));
  // Read before the attempt, because a refused text must leave exactly this value behind.
  std::string before = f->codec->toText(addr), err;
  bool ok = f->codec->fromText(addr, c.text, err);
  EXPECT_EQ(ok, c.ok) << err;
  EXPECT_EQ(f->codec->toText(addr), ok ? std::string(c.readBack) : before) << "a failed set keeps the value";
}

// Numbers use a point whatever the locale's habit, and blanks around them are ignored. An int
// refuses a fraction, enum names match in any case but read back as declared, and one bad element
// refuses the whole list.
INSTANTIATE_TEST_SUITE_P(Kinds, FieldText,
                         ::testing::Values(TextCase{"speed", "2.25", true, "2.25"},
                                           TextCase{"speed", "2,25", false, ""}, TextCase{"speed", "abc", false, ""},
                                           TextCase{"count", " 42 ", true, "42"}, TextCase{"count", "4.5", false, ""},
                                           TextCase{"label", "hello world", true, "hello world"},
                                           TextCase{"gear", "drive", true, "Drive"},
                                           TextCase{"gear", "Neutral", false, ""},
                                           TextCase{"ids", "1,2,3", true, "1,2,3"}, TextCase{"ids", "1,x", false, ""},
                                           TextCase{"flags", "true,False", true, "True,False"},
                                           TextCase{"enabled", "false", true, "False"}));

TEST(Reflection, RegistryAnswersByNameAndBaseChain) {
  const engine::TypeInfo* t = engine::TypeInfo::Find("Sample");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->IsA(engine::Behaviour::StaticType()));
  EXPECT_NE(t->FindField("enabled"), nullptr) << "fields of a base are found";
  EXPECT_EQ(t->FindField("nope"), nullptr);
  EXPECT_EQ(engine::TypeInfo::Find("NoSuchType"), nullptr);
  EXPECT_EQ(t->FindField("gear")->TypeName(), "Gear");
  EXPECT_EQ(t->FindField("ids")->TypeName(), "List<int>");
  EXPECT_EQ(engine::EnumName(Gear::Reverse), "Reverse");
  // The second argument makes the match ignore case; without it "reverse" does not match Reverse.
  EXPECT_EQ(engine::EnumParse<Gear>("reverse", true), Gear::Reverse);
  EXPECT_FALSE(engine::EnumParse<Gear>("reverse").has_value());
}

}  // namespace reflect_test

namespace reflect_test {

class JsonRoundTrip : public engine::testing::RuntimeFixture {};

TEST_F(JsonRoundTrip, EveryKindSurvivesACopy) {
  auto* g = engine::GameObject::Create("s");
  auto* child = engine::GameObject::Create("child");
  child->transform()->SetParent(g->transform());
  auto* s = g->AddComponent<Sample>();
  // Every value set here differs from its default, so a field lost in the copy shows up as a
  // mismatch. The fractions are sums of powers of two, exact in binary, which makes plain equality
  // a fair check.
  s->speed = -0.125f;
  s->count = -7;
  s->label = "quote \" and unicode \u00e9";
  s->gear = Gear::Drive;
  s->tint = engine::Color{0.25f, 0.5f, 0.75f, 0.5f};
  s->ids = {3, 1, 2};
  s->flags = {true, false, true};
  s->points = {{"a", {1, 2, 3}}, {"b", {-1, 0, 0.5f}}};
  s->other = child->transform();
  s->SetEnabled(false);

  // Index 1 is the Sample, as the object's transform comes first.
  nlohmann::json j = engine::SerializeObject(g);
  EXPECT_EQ(j["components"][1]["fields"]["gear"], "Drive") << "enums are written by member name";

  // Instantiate copies the children too, so the copy has a "child" of its own.
  auto* copy = engine::Instantiate(g)->GetComponent<Sample>();
  EXPECT_EQ(copy->speed, s->speed);
  EXPECT_EQ(copy->count, s->count);
  EXPECT_EQ(copy->label, s->label);
  EXPECT_EQ(copy->gear, Gear::Drive);
  EXPECT_EQ(copy->tint, s->tint);
  EXPECT_EQ(copy->ids, s->ids);
  EXPECT_EQ(copy->flags, s->flags);
  ASSERT_EQ(copy->points.size(), 2u);
  EXPECT_EQ(copy->points[1].name, "b");
  EXPECT_EQ(copy->points[1].offset, s->points[1].offset);
  EXPECT_FALSE(copy->enabled());
  // The reference was to a transform inside the copied hierarchy, so it must lead to the copy's
  // child and not to the original's.
  EXPECT_EQ(copy->other.Get(), copy->transform()->Find("child")) << "the reference follows the copy";
}

}  // namespace reflect_test
