#pragma once

#include "core/data/DataRecord.h"

#include <string>

// The player's record, item "UserData": balances, current vehicle, scene, mode and level.
class UserDataData final : public DataRecord {
  WORKSITE_DATA_RECORD(UserDataData)

  WORKSITE_DATA_FIELD(int, money)
  WORKSITE_DATA_FIELD(int, gold)
  WORKSITE_DATA_FIELD(int, tokenKey)
  WORKSITE_DATA_FIELD(int, nowlevel)
  WORKSITE_DATA_FIELD(int, FreeModeUnockStarNumber)
  WORKSITE_DATA_FIELD(std::string, nowcar)
  WORKSITE_DATA_FIELD(std::string, nowScene)
  // A ModeDataDataKeys member name, kept in step by the current-mode holder.
  WORKSITE_DATA_FIELD(std::string, nowMode)
};
