// Level parameters: the text forms written by a component and read back into its fields by name.
#include <gtest/gtest.h>

#include <clocale>
#include <iostream>
#include <locale>

#include "core/data/DataKeys.h"
#include "core/layout/EasyPrefabExData.h"
#include "engine/testing/RuntimeFixture.h"

namespace params_test {

// Writes component fields as entries of name, type tag and text, reads such entries back and
// checks the text forms both ways. GetExData fills dataList with one entry for each registered
// field, in order of registration. SetExData finds a field by its reflected name, converts the
// text as the tag says and keeps the old value when that fails. TextOf reads a field as text
// whatever its type, so that one table can hold cases for different types. The remaining tests
// cover the round trip, locales with a decimal comma, and the list and enum helpers.
class Probe : public EasyPrefabExData {
  ENGINE_TYPE(Probe, EasyPrefabExData)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Field("isParent", &Probe::isParent);
    t.Field("JumpTo", &Probe::JumpTo);
    t.Field("speed", &Probe::speed);
    t.Field("label", &Probe::label);
    t.Field("openSideIds", &Probe::openSideIds);
    t.Field("flags", &Probe::flags);
    t.Field("weights", &Probe::weights);
    t.Field("names", &Probe::names);
    t.Field("mode", &Probe::mode);
  }
  // names is reflected but not registered, so nine fields can be found by name and eight are
  // written. The indexes into dataList further down follow this order: JumpTo is 1, speed 2,
  // weights 6 and mode 7. A field added in between shifts them.
  void GetExData() override {
    EasyPrefabExData::GetExData();
    RegisterValue(isParent, "isParent");
    RegisterValue(JumpTo, "JumpTo");
    RegisterValue(speed, "speed");
    RegisterValue(label, "label");
    RegisterListValue(openSideIds, "openSideIds");
    RegisterListValue(flags, "flags");
    RegisterListValue(weights, "weights");
    RegisterValue(mode, "mode");
  }
  // The field's value in the stored text form.
  std::string TextOf(const std::string& field) {
    const engine::TypeInfo* owner = nullptr;
    // owner receives the type that declares the field, and Adjust turns this into a pointer to
    // that part of the object before the field's address is taken. The name has to be a reflected
    // one, since the result is used without a null check.
    const engine::FieldInfo* f = GetType().FindField(field, owner);
    return f->codec->toText(f->address(owner->Adjust(this)));
  }

  bool isParent = false;
  // Defaults other than zero and empty, here and below, show that a failed entry left the field
  // untouched.
  int JumpTo = 7;
  float speed = 1.0f;
  std::string label = "x";
  std::vector<int> openSideIds{9};
  std::vector<bool> flags;
  std::vector<float> weights;
  std::vector<std::string> names{"keep"};
  ModeDataDataKeys mode = ModeDataDataKeys::None;
};
ENGINE_TEST_TYPE(Probe)

class LevelParameters : public engine::testing::RuntimeFixture {
 protected:
  Probe* Make() { return engine::GameObject::Create("Probe")->AddComponent<Probe>(); }
};

// One entry and what must follow from it. When logged is null the log has to stay empty and level
// plays no part.
struct ParamCase {
  EasyPrefabsStringData param;
  const char* field;
  const char* expected;  // the field afterwards, as text
  const char* logged;    // a line that must be logged, or null for none at all
  engine::LogLevel level;
};

class ParameterTable : public LevelParameters, public ::testing::WithParamInterface<ParamCase> {};

TEST_P(ParameterTable, SetsTheFieldOrReports) {
  const ParamCase& c = GetParam();
  Probe* probe = Make();
  // Drops what was logged while the object was made, since a silent case demands an empty log.
  Log().Clear();
  probe->SetExData({c.param});
  EXPECT_EQ(probe->TextOf(c.field), c.expected) << c.param.ToString();
  if (c.logged) {
    EXPECT_TRUE(Log().Contains(c.logged, c.level)) << c.logged;
  } else {
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty log.
    EXPECT_TRUE(Log().Entries().empty()) << Log().Entries().front().text;
  }
}

using engine::LogLevel;
// A failed entry keeps the old value, so an expected 7, 1 or 9 means untouched, and a list fails
// as a whole: 1,x does not store the 1. Numbers must fit: 3000000000 exceeds the int maximum
// 2147483647, and 1e39 the float maximum of about 3.4e38. Empty text is a valid empty list, but an
// empty piece, as in 1,,2 or after a trailing comma, is an error. The tags List.System.String and
// ModeDataDataKeys change nothing and log nothing. Field names are case-sensitive, and an unknown
// one is only Info.
INSTANTIATE_TEST_SUITE_P(
    Tags, ParameterTable,
    ::testing::Values(
        ParamCase{{"isParent", "System.Boolean", "True"}, "isParent", "True", nullptr, LogLevel::Info},
        ParamCase{{"isParent", "System.Boolean", "true"}, "isParent", "True", nullptr, LogLevel::Info},
        ParamCase{{"JumpTo", "System.Int32", "-12"}, "JumpTo", "-12", nullptr, LogLevel::Info},
        ParamCase{{"speed", "System.Single", "2.5"}, "speed", "2.5", nullptr, LogLevel::Info},
        ParamCase{{"label", "System.String", " two words "}, "label", " two words ", nullptr, LogLevel::Info},
        ParamCase{{"openSideIds", "List.System.Int32", "1,3"}, "openSideIds", "1,3", nullptr, LogLevel::Info},
        ParamCase{{"openSideIds", "List.System.Int32", " 4 , 5 "}, "openSideIds", "4,5", nullptr, LogLevel::Info},
        ParamCase{{"openSideIds", "List.System.Int32", ""}, "openSideIds", "", nullptr, LogLevel::Info},
        ParamCase{{"flags", "List.System.Boolean", "True,False"}, "flags", "True,False", nullptr, LogLevel::Info},
        ParamCase{{"weights", "List.System.Single", "0.5, 2"}, "weights", "0.5,2", nullptr, LogLevel::Info},
        ParamCase{{"names", "List.System.String", "a,b"}, "names", "keep", nullptr, LogLevel::Info},
        ParamCase{{"mode", "ModeDataDataKeys", "Mode_Truck"}, "mode", "None", nullptr, LogLevel::Info},
        ParamCase{{"JumpTo", "System.Int32", "x"},
                  "JumpTo",
                  "7",
                  "Probe -> Field Name JumpTo Set Value Error  -> type System.Int32 ->value  x",
                  LogLevel::Error},
        ParamCase{{"JumpTo", "System.Int32", "3000000000"}, "JumpTo", "7", "Set Value Error", LogLevel::Error},
        ParamCase{{"openSideIds", "List.System.Int32", "1,,2"}, "openSideIds", "9", "Set Value Error", LogLevel::Error},
        ParamCase{{"speed", "System.Single", "1,5"}, "speed", "1", "Set Value Error", LogLevel::Error},
        ParamCase{{"JumpTo", "System.Single", "2.5"}, "JumpTo", "7", "Set Value Error", LogLevel::Error},
        ParamCase{{"isParent", "System.Boolean", "yes"}, "isParent", "False", "Set Value Error", LogLevel::Error},
        // A bool is its two names in any case and nothing else; list pieces are trimmed of any white space and
        // each must convert.
        ParamCase{{"isParent", "System.Boolean", "tRUE"}, "isParent", "True", nullptr, LogLevel::Info},
        ParamCase{{"isParent", "System.Boolean", "1"}, "isParent", "False", "Set Value Error", LogLevel::Error},
        ParamCase{{"flags", "List.System.Boolean", "True,0"}, "flags", "", "Set Value Error", LogLevel::Error},
        ParamCase{{"flags", "List.System.Boolean", "FALSE,\ntrue\r\n"}, "flags", "False,True", nullptr, LogLevel::Info},
        ParamCase{{"openSideIds", "List.System.Int32", "\t1,\n3\n"}, "openSideIds", "1,3", nullptr, LogLevel::Info},
        ParamCase{{"openSideIds", "List.System.Int32", "1,"}, "openSideIds", "9", "Set Value Error", LogLevel::Error},
        ParamCase{
            {"openSideIds", "List.System.Int32", "1, ,2"}, "openSideIds", "9", "Set Value Error", LogLevel::Error},
        ParamCase{{"openSideIds", "List.System.Int32", "1,x"}, "openSideIds", "9", "Set Value Error", LogLevel::Error},
        ParamCase{{"openSideIds", "List.System.Int32", "1,4294967296"},
                  "openSideIds",
                  "9",
                  "Set Value Error",
                  LogLevel::Error},
        ParamCase{{"weights", "List.System.Single", "1,1e300"}, "weights", "", "Set Value Error", LogLevel::Error},
        ParamCase{{"speed", "System.Single", "1e39"}, "speed", "1", "Set Value Error", LogLevel::Error},
        ParamCase{{"JumpTo", "System.Int32", " 12\n"}, "JumpTo", "12", nullptr, LogLevel::Info},
        ParamCase{{"isparent", "System.Boolean", "True"},
                  "isParent",
                  "False",
                  "Probe didn't have a field :(isparent)",
                  LogLevel::Info}));

TEST_F(LevelParameters, AFailedParameterDoesNotStopTheOthers) {
  Probe* probe = Make();
  // A good entry, one without a field, one that cannot be read and a good one again: label comes
  // last to show that reading went on after both failures.
  probe->SetExData({{"JumpTo", "System.Int32", "3"},
                    {"nothing", "System.Int32", "1"},
                    {"speed", "System.Single", "?"},
                    {"label", "System.String", "after"}});
  EXPECT_EQ(probe->JumpTo, 3);
  EXPECT_EQ(probe->label, "after");
  EXPECT_FLOAT_EQ(probe->speed, 1.0f);
}

TEST_F(LevelParameters, WrittenParametersReadBackToTheSameValues) {
  Probe* source = Make();
  source->isParent = true;
  source->JumpTo = -4;
  // 0.1 has no exact binary form, nor has 1e-7 below. The exact comparisons therefore need a text
  // with enough digits to give back the same float.
  source->speed = 0.1f;
  // The comma has to survive, since only list tags split their text at commas.
  source->label = "dock, east";
  source->openSideIds = {1, 2, 30};
  source->flags = {false, true};
  source->weights = {1.25f, 1e-7f};
  source->mode = ModeDataDataKeys::Mode_Plane;
  source->GetExData();
  ASSERT_EQ(source->dataList.size(), 8u);
  EXPECT_EQ(source->dataList[1].ToString(), "(JumpTo,System.Int32, -4)");
  EXPECT_EQ(source->dataList[7].ToString(), "(mode,ModeDataDataKeys, Mode_Plane)");

  // A new component starts from the defaults, so values that match the source can only come from
  // the entries.
  Probe* copy = Make();
  copy->SetExData(source->dataList);
  EXPECT_TRUE(copy->isParent);
  EXPECT_EQ(copy->JumpTo, -4);
  EXPECT_EQ(copy->speed, 0.1f);
  EXPECT_EQ(copy->label, "dock, east");
  EXPECT_EQ(copy->openSideIds, source->openSideIds);
  EXPECT_EQ(copy->flags, source->flags);
  EXPECT_EQ(copy->weights, source->weights);
  EXPECT_EQ(copy->mode, ModeDataDataKeys::None) << "the base reader leaves enumerations to the subclasses";
}

// Decimal commas for C++ streams, for machines without a system locale that has them.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The string holds the byte 3, not the digit character, and asks for groups of three digits. A
  // stream with this facet writes 1500.5 as 1.500,5.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(LevelParameters, NumbersUseTheInvariantFormUnderACommaLocale) {
  // Copied into a string because a later setlocale call may overwrite the returned buffer.
  const std::string savedC = std::setlocale(LC_ALL, nullptr);
  // The new locale owns the facet, so nothing deletes it here. A locale built this way has no
  // name, and making it global leaves the C locale as it was; that is why setlocale is called
  // separately.
  const std::locale savedCpp = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  // setlocale returns null and changes nothing when the system lacks the locale; the second name
  // is tried only then.
  const bool systemLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
  Probe* probe = Make();
  probe->speed = 2.5f;
  // 1500.5 is above a thousand so that digit grouping would show as well as a decimal comma.
  probe->weights = {0.25f, 1500.5f};
  probe->GetExData();
  const std::string written = probe->dataList[2].value;
  const std::string writtenList = probe->dataList[6].value;
  probe->SetExData({{"speed", "System.Single", "0.75"}, {"weights", "List.System.Single", "1.5,2.25"}});
  const float read = probe->speed;
  const std::vector<float> readList = probe->weights;
  // Both locales are restored before the checks, so that failure messages and later tests run
  // under the original ones. The C locale comes last, because making a named C++ locale global
  // sets the C locale too.
  std::locale::global(savedCpp);
  std::setlocale(LC_ALL, savedC.c_str());
  EXPECT_EQ(written, "2.5");
  EXPECT_EQ(writtenList, "0.25,1500.5");
  EXPECT_FLOAT_EQ(read, 0.75f);
  EXPECT_EQ(readList, (std::vector<float>{1.5f, 2.25f}));
  if (!systemLocale) std::cout << "(no system locale with a decimal comma: C++ streams only)\n";
}

TEST_F(LevelParameters, ListTextHelpers) {
  EXPECT_EQ(EasyPrefabExData::ListToString(std::vector<int>{}), "");
  EXPECT_EQ(EasyPrefabExData::ListToString(std::vector<int>{1, 2}), "1,2");
  auto parsed =
      EasyPrefabExData::StringToList<int>(" 1, 2 ,3", [](std::string_view s) { return std::stoi(std::string(s)); });
  EXPECT_EQ(parsed, (std::vector<int>{1, 2, 3}));
  // The converter would turn a piece into 0, so an empty result shows that empty text is no piece
  // at all, rather than one empty piece.
  EXPECT_TRUE(EasyPrefabExData::StringToList<int>("", [](std::string_view) { return 0; }).empty());
  EXPECT_EQ(EasyPrefabExData::GetEnumValue<ModeDataDataKeys>("Mode_Truck"), ModeDataDataKeys::Mode_Truck);
  // The full enumerator name is required; a miss gives nullopt and a logged error instead of some
  // default value.
  EXPECT_EQ(EasyPrefabExData::GetEnumValue<ModeDataDataKeys>("Truck"), std::nullopt);
  EXPECT_TRUE(Log().Contains("Parse Error:", engine::LogLevel::Error));
}

}  // namespace params_test
