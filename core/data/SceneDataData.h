#pragma once

#include "core/data/DataRecord.h"
#include "core/data/UnLockItemData.h"

#include <memory>
#include <string>

// A selectable map scene.
class SceneDataData final : public DataRecord {
  WORKSITE_DATA_RECORD(SceneDataData)

  // Saved and read under "isunlcok", the spelling of the game data and of saved progress.
  WORKSITE_DATA_FIELD_SAVED_AS(bool, isunlock, isunlcok)
  WORKSITE_DATA_FIELD(int, money)
  WORKSITE_DATA_FIELD(std::string, viewImage)
  WORKSITE_DATA_FIELD(std::string, info)
  WORKSITE_DATA_FIELD(std::string, sceneShowName)

 public:
  // Kept in memory only: neither read from the game data nor saved.
  static constexpr std::string_view unLockItemKey = "unLockItem";
  const std::shared_ptr<UnLockItemData>& unLockItem() const { return unLockItem_; }
  void unLockItem(std::shared_ptr<UnLockItemData> value) { unLockItem_ = std::move(value); }

 private:
  std::shared_ptr<UnLockItemData> unLockItem_;
};
