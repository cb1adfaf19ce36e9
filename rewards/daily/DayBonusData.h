#pragma once
// An authoring helper of the daily row: writes each day's name, icon and two amounts into the coin cells.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/UITexture.h"
#include "rewards/DailyBonusControl.h"

class DayBonusData : public engine::Behaviour {
  ENGINE_TYPE(DayBonusData, engine::Behaviour)
 public:
  struct dayData {
    ENGINE_RECORD(dayData)
    static void Reflect(engine::TypeInfo& t) {
      t.Field("dayname", &dayData::dayname).Field("moneyicon", &dayData::moneyicon);
      t.Field("money", &dayData::money).Field("aDMoney", &dayData::aDMoney);
    }
    std::string dayname = "DAY1";
    std::shared_ptr<engine::UITexture> moneyicon;
    int money = 0;
    int aDMoney = 0;
    bool operator==(const dayData&) const = default;
  };

  static void Reflect(engine::TypeInfo& t);

  engine::Ref<DailyBonusControl> dailyBonusControl;
  std::vector<dayData> datDatas;

  void Start() override;
  // Cells beyond the entries are left as they are.
  void FreshData();
};
