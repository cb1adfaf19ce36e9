// Game data, level parameters and the preference store.
#include <fstream>

#include "core/data/AchievementData.h"
#include "core/data/AchievementStageData.h"
#include "core/data/CarData.h"
#include "core/data/DataStoreExtensions.h"
#include "core/data/ForkLiftCareerData.h"
#include "core/data/ItemData.h"
#include "core/data/ItemTypeData.h"
#include "core/data/LevelDataData.h"
#include "core/data/LotteryData.h"
#include "core/data/ModeDataData.h"
#include "core/data/SceneDataData.h"
#include "core/data/ShopData.h"
#include "core/data/UnLockItemData.h"
#include "core/data/UnlockTypeData.h"
#include "core/data/UserDataData.h"
#include "core/layout/EasyPrefabExData.h"
#include "engine/gamedata/GameDataStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace {

// Every record of the schema, built and then reset, as the game's lookups and resets do.
template <class T>
void BuildAll() {
  // The list can be empty, for instance after a refused file, and front() on an empty vector is
  // undefined. One record is enough to exercise the reset path of its type.
  auto records = DataStoreExtensions::GetDataList<T>();
  if (!records.empty()) records.front()->ResetAll();
}

// A component with a field of every kind a parameter can name, and some it cannot.
class ParameterProbe : public EasyPrefabExData {
  ENGINE_TYPE(ParameterProbe, EasyPrefabExData)
 public:
  // These are the names an input's first line of three can use. The last three fields, names,
  // place and small, have no matching call in GetExData.
  static void Reflect(engine::TypeInfo& t) {
    t.Field("flag", &ParameterProbe::flag);
    t.Field("count", &ParameterProbe::count);
    t.Field("speed", &ParameterProbe::speed);
    t.Field("label", &ParameterProbe::label);
    t.Field("flags", &ParameterProbe::flags);
    t.Field("ids", &ParameterProbe::ids);
    t.Field("weights", &ParameterProbe::weights);
    t.Field("names", &ParameterProbe::names);
    t.Field("place", &ParameterProbe::place);
    t.Field("small", &ParameterProbe::small);
  }
  // Uses the same names as Reflect, so the list written by one probe refers to fields another
  // probe has. FuzzLevelParameters takes the result from dataList.
  void GetExData() override {
    EasyPrefabExData::GetExData();
    RegisterValue(flag, "flag");
    RegisterValue(count, "count");
    RegisterValue(speed, "speed");
    RegisterValue(label, "label");
    RegisterListValue(flags, "flags");
    RegisterListValue(ids, "ids");
    RegisterListValue(weights, "weights");
  }

  // The scalars start from fixed values so that two new probes begin alike, and a difference
  // between them comes from the parameters they were given.
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  std::vector<bool> flags;
  std::vector<int> ids;
  std::vector<float> weights;
  std::vector<std::string> names;
  engine::Vector3 place;
  short small = 0;
};

// Lines in threes: name, type tag, value.
std::vector<EasyPrefabsStringData> ParametersOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The <= lets a final empty line count: "a\nb\n" gives "a", "b" and "", and an empty text gives
  // one empty line. substr accepts a start equal to the size.
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::vector<EasyPrefabsStringData> list;
  // Leftover lines that do not fill a group of three are dropped: with 7 lines, i takes 0 and 3
  // and the seventh line is ignored. Adding to i instead of subtracting from size() avoids
  // unsigned wraparound for fewer than two lines.
  for (size_t i = 0; i + 2 < lines.size(); i += 3) list.push_back({lines[i], lines[i + 1], lines[i + 2]});
  return list;
}

}  // namespace

// Writes the input as the game data file, loads it through a store of its own and builds the
// records of each type from it. Clearing first keeps the records.db of an earlier input out of
// this one.
void fuzz::FuzzGameData(fuzz::Bytes bytes) {
  fuzz::Sandbox& sandbox = fuzz::Sandbox::Get();
  sandbox.ClearData();
  const std::filesystem::path folder = sandbox.Data() / "gamedata";
  std::filesystem::create_directories(folder);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the store reads the file.
  std::ofstream(folder / "gde_data.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  engine::PreferenceStore preferences(sandbox.Data() / "records.db");
  // Declared after preferences, which it is given, and so destroyed before it.
  engine::GameDataStore store(preferences, folder);
  DataStoreExtensions::UseStore(&store);
  DataStoreExtensions::initDataFlag = true;
  DataStoreExtensions::InitDataStore();
  // A load either succeeds or leaves the table empty; items kept beside an error would mean a
  // half-loaded file is in use.
  if (!store.LastError().empty() && store.Table().Size() != 0) fuzz::Fail("a refused game data kept items");
  // Reached for refused files too, so the lookups also have to cope with an empty table.
  BuildAll<AchievementData>();
  BuildAll<AchievementStageData>();
  BuildAll<CarData>();
  BuildAll<ForkLiftCareerData>();
  BuildAll<ItemData>();
  BuildAll<ItemTypeData>();
  BuildAll<LevelDataData>();
  BuildAll<LotteryData>();
  BuildAll<ModeDataData>();
  BuildAll<SceneDataData>();
  BuildAll<ShopData>();
  BuildAll<UnLockItemData>();
  BuildAll<UnlockTypeData>();
  BuildAll<UserDataData>();
  // The store is a local object, so the shared pointer to it must be cleared before this function
  // returns.
  DataStoreExtensions::UseStore(nullptr);
  DataStoreExtensions::initDataFlag = true;
}

void fuzz::FuzzLevelParameters(fuzz::Bytes bytes) {
  auto runtime = fuzz::Sandbox::Get().MakeRuntime();
  // The target runs many times in one process; the static initializer registers the type on the
  // first call only.
  static const bool registered = (engine::RegisterType<ParameterProbe>(), true);
  (void)registered;
  const std::vector<EasyPrefabsStringData> list = ParametersOf(fuzz::ToText(bytes));
  auto* first = engine::GameObject::Create("First")->AddComponent<ParameterProbe>();
  first->SetExData(list);
  // What was read is written back and read again to the same texts: the two sides of one stored format.
  first->GetExData();
  auto* second = engine::GameObject::Create("Second")->AddComponent<ParameterProbe>();
  second->SetExData(first->dataList);
  second->GetExData();
  // Compares the first written texts with the second, not with the input, so a value that was
  // refused or is spelled differently when written is no mismatch.
  for (size_t i = 0; i < first->dataList.size(); ++i)
    if (first->dataList[i].value != second->dataList[i].value)
      fuzz::Fail("parameter " + first->dataList[i].Name + " reads back as " + second->dataList[i].value +
                 " after writing " + first->dataList[i].value);
}

// Opens the input as an existing store, changes it, then opens the file again to see whether the
// changes lasted.
void fuzz::FuzzPreferences(fuzz::Bytes bytes) {
  fuzz::Sandbox& sandbox = fuzz::Sandbox::Get();
  sandbox.ClearData();
  const std::filesystem::path file = sandbox.Data() / "preferences.db";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  {
    // The inner block destroys this store before the file is opened again, so the second one
    // cannot depend on the first still being open.
    engine::PreferenceStore store(file);
    // The results are ignored: with arbitrary contents, the reads only have to return.
    store.GetInt("a");
    store.GetFloat("b");
    store.GetString("c");
    // The sandbox has no permission or disk problems: whatever the file held, the store must work.
    if (!store.IsPersistent()) fuzz::Fail("the store neither opened the file nor moved it aside");
    store.SetString("fuzz.text", "kept");
    store.SetInt("fuzz.number", 7);
    // The input may already hold this key, in which case the deletion has to survive the reopening
    // too.
    store.DeleteKey("a");
    if (!store.Flush()) fuzz::Fail("the store cannot save");
  }
  engine::PreferenceStore again(file);
  if (again.GetString("fuzz.text") != "kept" || again.GetInt("fuzz.number") != 7 || again.HasKey("a"))
    fuzz::Fail("a saved change was lost");
}
