// A record's field table comes from its field declarations alone, and a field name it lacks is refused.
#include "tests/core/data/DataFixture.h"

#include "core/data/DataField.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Fields of every declaration kind, a comment and a blank line among them, as record headers have.
class GaugeData final : public DataRecord {
  WORKSITE_DATA_RECORD(GaugeData)

  WORKSITE_DATA_FIELD(int, level)
  // Saved under another name than its accessor's.
  WORKSITE_DATA_FIELD_SAVED_AS(bool, isunlock, isunlcok)

  WORKSITE_DATA_LIST(std::vector<std::string>, marks)

 public:
  std::vector<std::string> FieldNames() const {
    std::vector<std::string> names;
    for (const auto& field : Schema().Fields()) names.emplace_back(field->Name());
    return names;
  }
  void SaveFieldNamed(std::string_view name) const { SaveField(name); }
  void ResetFieldNamed(std::string_view name) { ResetField(name); }
};
WORKSITE_DATA_SCHEMA(GaugeData)

using FieldTable = DataFixture;

TEST_F(FieldTable, TheDeclarationsAreTheTableInTheirOrder) {
  GaugeData gauge("Gauge1");
  EXPECT_EQ(gauge.FieldNames(), (std::vector<std::string>{"level", "isunlcok", "marks"}));

  gauge.level(4);
  gauge.isunlock(true);
  gauge.marks = {"a", "b"};
  gauge.Set_marks();
  GaugeData again;
  again.LoadFromSavedData("Gauge1");
  EXPECT_EQ(again.level(), 4);
  EXPECT_TRUE(again.isunlock());
  EXPECT_EQ(again.marks, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(prefs->HasKey("Gauge1_isunlcok")) << "saved under its saved name";
}

TEST_F(FieldTable, SavingOrResettingAFieldTheRecordLacksIsAnError) {
  GaugeData gauge("Gauge1");
  gauge.level(2);
  ASSERT_TRUE(prefs->Flush());
  for (const char* name : {"nope", "isunlock"}) {
    SCOPED_TRACE(name);
    try {
      gauge.SaveFieldNamed(name);
      FAIL() << "saving an unknown field was accepted";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
    EXPECT_THROW(gauge.ResetFieldNamed(name), std::logic_error);
    EXPECT_FALSE(prefs->HasUnsavedChanges()) << "nothing was written";
    EXPECT_FALSE(prefs->HasKey("Gauge1_" + std::string(name)));
  }
  EXPECT_EQ(gauge.level(), 2) << "the record is unchanged";
}

}  // namespace
