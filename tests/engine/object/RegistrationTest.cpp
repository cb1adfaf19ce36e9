// Types become known by name only through registration, and a name belongs to one type.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/TypeInfo.h"

namespace registration_test::garage {
// Shares its short name with the Lift in the other namespace; the registry is keyed by that short
// name, so the two collide.
struct Lift : engine::Behaviour {
  ENGINE_TYPE(Lift, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
}  // namespace registration_test::garage

namespace registration_test::harbour {
struct Lift : engine::Behaviour {
  ENGINE_TYPE(Lift, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
}  // namespace registration_test::harbour

namespace registration_test {

// Has no registration line on purpose: with one, the lookup that expects nothing would fail.
struct Unlisted : engine::Behaviour {
  ENGINE_TYPE(Unlisted, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
};

TEST(Registration, ATypeIsKnownByNameOnlyOnceRegistered) {
  EXPECT_EQ(Unlisted::StaticType().Name(), "Unlisted") << "the type itself exists";
  EXPECT_EQ(engine::TypeInfo::Find("Unlisted"), nullptr) << "using a type does not register it";
  engine::RegisterType<Unlisted>();
  // Comparing addresses shows that the registry hands out the type's own description and not a
  // copy.
  EXPECT_EQ(engine::TypeInfo::Find("Unlisted"), &Unlisted::StaticType());
  EXPECT_NO_THROW(engine::RegisterType<Unlisted>()) << "a library registered twice changes nothing";
  EXPECT_EQ(engine::TypeInfo::Find("Unlisted"), &Unlisted::StaticType());
}

TEST(Registration, TwoTypesUnderOneNameIsAnErrorNamingBoth) {
  // garage goes first and so owns the name; the order decides which type the last check expects.
  engine::RegisterType<garage::Lift>();
  try {
    engine::RegisterType<harbour::Lift>();
    FAIL() << "the second type under the name was accepted";
  } catch (const std::logic_error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("registration_test::garage::Lift"), std::string::npos) << message;
    EXPECT_NE(message.find("registration_test::harbour::Lift"), std::string::npos) << message;
  }
  // Both types answer to "Lift", so only the address tells which one is registered.
  EXPECT_EQ(engine::TypeInfo::Find("Lift"), &garage::Lift::StaticType()) << "the refused registration changes nothing";
}

}  // namespace registration_test
