#pragma once
// A prize cell of a lottery spin and the prize record it shows. Cells are built from a template, one per prize,
// and reused when the prizes are given again.
#include <memory>
#include <string>
#include <vector>

#include "core/data/LotteryData.h"
#include "core/data/UnLockItemData.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITexture.h"
#include "ui/controls/ImageSpriteSizeSetter.h"

class LotteryBaseElement : public engine::Behaviour {
  ENGINE_TYPE(LotteryBaseElement, engine::Behaviour)
 public:
  // One prize as the cells and the draw see it.
  struct ViewData {
    std::string key;
    std::string showName;
    std::string info;
    std::shared_ptr<engine::UITexture> iconSprite;
    // Weight in the draw; 0 once the prize was found unavailable.
    float probability = 0;
    std::shared_ptr<UnLockItemData> unLockItem;
    std::string backupUnlockItemKey;
    std::shared_ptr<LotteryData> lotteryData;

    void SetViewData(const std::shared_ptr<LotteryData>& row);
    // Switches the prize to its backup item once; false when it already is the backup.
    bool CheckUseBackupUnlockItem();
    // key,showName,info,icon,weight,unlock item key
    std::string ToString() const;

    using List = std::vector<std::shared_ptr<ViewData>>;
    static std::shared_ptr<ViewData> GetTargetData(const List& datas, const std::string& key);
    static std::shared_ptr<ViewData> CheckAndGetTargetData(List& datas, const std::shared_ptr<LotteryData>& row);
    static void CheckDatas(List& datas, const std::vector<std::shared_ptr<LotteryData>>& rows);
  };

  static void Reflect(engine::TypeInfo& t);

  std::shared_ptr<ViewData> data = std::make_shared<ViewData>();
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> infoText;
  engine::Ref<ImageSpriteSizeSetter> iconImage;
  engine::Vector3 normalInfoIconPosition;
  engine::Vector3 emptyInfoIconPosition;
  std::vector<engine::Ref<engine::GameObject>> selectFlagItems;
  bool isAvailable = true;
  std::vector<engine::Ref<engine::GameObject>> availableFlags;
  std::vector<engine::Ref<engine::GameObject>> noAvailableFlags;

  void SetData(std::shared_ptr<ViewData> viewData);
  void FreshItem();
  // Unavailable prizes lose their weight for good.
  void SetAvailable(bool flag);
  void ToggleSelectFlag(bool flag);

  using List = std::vector<engine::Ref<LotteryBaseElement>>;
  // One cell per prize, reusing live cells; cells beyond the prizes are hidden.
  static void CreateViews(List& list, engine::Transform* itemParent, LotteryBaseElement* prefab,
                          const ViewData::List& datas);
  static void FreshViews(List& list, const ViewData::List& datas, int dataOffset);
  static void ToggleSelect(List& list, const ViewData::List& datas, bool flag, int specialIndex);
};
