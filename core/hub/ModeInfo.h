#pragma once
// Which game mode the player is in. Kept across scenes, mirrored into the player record's nowMode so it survives a
// restart, and the holder of the live mode records everyone shares.
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataKeys.h"
#include "core/data/ModeDataData.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class ModeInfo : public engine::Behaviour {
  ENGINE_TYPE(ModeInfo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}

  // The holder; on first use a kept object "ModeInfoSington" is made and the saved mode read.
  static ModeInfo* GetSington();
  // Each runtime has its own holder (one started inside another leaves the outer one's in place).
  static void RegisterPerGameStatics();

  ModeDataDataKeys nowModeType() const { return _nowModeType; }
  // Also saves the mode's name as the player's nowMode and brings the cached record along.
  void nowModeType(ModeDataDataKeys value);

  std::shared_ptr<ModeDataData> GetNowModeData(bool refresh);
  // The live record of the mode (item key: the member's name).
  std::shared_ptr<ModeDataData> GetModeData(ModeDataDataKeys modeType);

  // First-run preferences, then the mode saved in the player record.
  void GameStartSet();
  bool IsInFreeMode() const;
  bool UnlockFreeMode() { return true; }
  // Stars of the older level list, "level0" to "level64".
  int NowStarNumber();
  void StoreCarPosition(const engine::Vector3& position, const engine::Vector3& angle);
  engine::Vector3 oldCarPosition() const;
  engine::Vector3 oldCarAngle() const;

  void Start() override { GameStartSet(); }

  // Preference keys.
  std::string IsFreeMode = "IsFreeMode";
  std::string FreeModeIsUnLock = "FreeModeIsUnLock";
  std::string HaveEnteredFreeMode = "HaveEnteredFreeMode";
  std::string carPosition_X = "carPosition_X";
  std::string carPosition_Y = "carPosition_Y";
  std::string carPosition_Z = "carPosition_Z";
  std::string carAngle_X = "carAngle_X";
  std::string carAngle_Y = "carAngle_Y";
  std::string carAngle_Z = "carAngle_Z";

 private:
  static inline engine::Ref<ModeInfo> sington;
  ModeDataDataKeys _nowModeType = ModeDataDataKeys::Mode_ForkliftLevel;
  std::shared_ptr<ModeDataData> _nowModeData;
  std::vector<std::shared_ptr<ModeDataData>> _cacheModeDataList;
};
