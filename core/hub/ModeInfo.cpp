/*
 * Tracks the current game mode and keeps its name in the player record, with free-mode flags and
 * the car's last pose in preferences. First use creates the holder and runs GameStartSet, which
 * turns the saved name back into a mode. Setting a mode writes the name and then refreshes the
 * cached record. Mode records come from the data store once and are shared from a list afterwards.
 */
#include "core/hub/ModeInfo.h"

#include <stdexcept>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "core/util/QuarnetMethod.h"
#include "engine/core/Log.h"
#include "engine/object/FieldCodec.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

void ModeInfo::RegisterPerGameStatics() { engine::Runtime::AddPerGameStatic(sington, engine::Ref<ModeInfo>()); }

ModeInfo* ModeInfo::GetSington() {
  if (!sington) {
    auto* holder = engine::GameObject::Create("ModeInfoSington");
    engine::KeepAcrossLoads(holder);
    sington = holder->AddComponent<ModeInfo>();
    // Run here as well as in Start, so the first caller already gets the saved mode. The later run
    // reads back whatever name the setter has stored by then.
    sington->GameStartSet();
  }
  return sington.Get();
}

void ModeInfo::nowModeType(ModeDataDataKeys value) {
  _nowModeType = value;
  if (auto user = Main::Sington()->GetUserData()) user->nowMode(engine::EnumName(value));
  GetNowModeData(false);
}

std::shared_ptr<ModeDataData> ModeInfo::GetNowModeData(bool refresh) {
  // The key comparison catches a mode change: once _nowModeType differs from the cached record's
  // key, the record is replaced. A refresh repeats the lookup, which still prefers records already
  // in the list.
  if (refresh || DataStoreExtensions::IsNullOrEmpty(_nowModeData) ||
      _nowModeData->Key != engine::EnumName(_nowModeType))
    _nowModeData = GetModeData(_nowModeType);
  return _nowModeData;
}

std::shared_ptr<ModeDataData> ModeInfo::GetModeData(ModeDataDataKeys modeType) {
  const std::string key = engine::EnumName(modeType);
  // Handing out the listed object keeps all holders on one record, so a change made by one is seen
  // by the others. A failed lookup is not stored and is tried again next time.
  for (const auto& record : _cacheModeDataList)
    if (!DataStoreExtensions::IsNullOrEmpty(record) && record->Key == key) return record;
  auto record = DataStoreExtensions::TryGetCustom<ModeDataData>(key);
  if (record) _cacheModeDataList.push_back(record);
  return record;
}

void ModeInfo::GameStartSet() {
  // The marker is set last, and once it is nonzero later starts leave the three free-mode flags
  // alone.
  if (engine::Preferences::GetInt("FristTime_Set") == 0) {
    engine::Preferences::SetInt(IsFreeMode, 0);
    engine::Preferences::SetInt(FreeModeIsUnLock, 0);
    engine::Preferences::SetInt(HaveEnteredFreeMode, 0);
    engine::Preferences::SetInt("FristTime_Set", 1);
  }
  auto user = Main::Sington()->GetUserData();
  const std::string saved = user ? user->nowMode() : std::string();
  engine::Log::Info(" Now Mode :" + saved + " --> Time " + engine::codec::FloatText(engine::Time::time()));
  try {
    // Assigned directly, not through the setter, so a fallback mode is not written over the saved
    // name.
    _nowModeType = QuarnetMethod::ParseEumn<ModeDataDataKeys>(saved);
  } catch (const std::invalid_argument&) {
    // A saved name that is no mode (an old or damaged save) must not stop the game from starting.
    _nowModeType = ModeDataDataKeys::Mode_ForkliftLevel;
    engine::Log::Warning("The saved mode \"" + saved + "\" names no game mode; using " +
                         engine::EnumName(_nowModeType));
  }
}

bool ModeInfo::IsInFreeMode() const { return engine::Preferences::GetInt(IsFreeMode) == 1; }

int ModeInfo::NowStarNumber() {
  int stars = 0;
  // Both ends are included, which makes 65 keys; a level without a record adds nothing.
  for (int n = 0; n <= 64; ++n)
    if (auto level = Main::Sington()->GetNowLevelData(n)) stars += level->nowStars();
  return stars;
}

void ModeInfo::StoreCarPosition(const engine::Vector3& position, const engine::Vector3& angle) {
  // Stored as six separate floats; oldCarPosition and oldCarAngle read them back under the same
  // key members.
  engine::Preferences::SetFloat(carPosition_X, position.x);
  engine::Preferences::SetFloat(carPosition_Y, position.y);
  engine::Preferences::SetFloat(carPosition_Z, position.z);
  engine::Preferences::SetFloat(carAngle_X, angle.x);
  engine::Preferences::SetFloat(carAngle_Y, angle.y);
  engine::Preferences::SetFloat(carAngle_Z, angle.z);
}

engine::Vector3 ModeInfo::oldCarPosition() const {
  return {engine::Preferences::GetFloat(carPosition_X), engine::Preferences::GetFloat(carPosition_Y),
          engine::Preferences::GetFloat(carPosition_Z)};
}

engine::Vector3 ModeInfo::oldCarAngle() const {
  return {engine::Preferences::GetFloat(carAngle_X), engine::Preferences::GetFloat(carAngle_Y),
          engine::Preferences::GetFloat(carAngle_Z)};
}
