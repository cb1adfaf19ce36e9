/*
 * Copies the authored day entries into the row's cells by position: entry 0 fills cell 0. Start
 * finds the row's control if none is assigned, and FreshData does nothing without one.
 */
#include "rewards/daily/DayBonusData.h"

#include "engine/object/Find.h"
#include "rewards/daily/CoinItem.h"

void DayBonusData::Reflect(engine::TypeInfo& t) {
  t.Field("dailyBonusControl", &DayBonusData::dailyBonusControl);
  t.Field("datDatas", &DayBonusData::datDatas);
  t.Method("FreshData", &DayBonusData::FreshData);
}

void DayBonusData::Start() {
  if (!dailyBonusControl) dailyBonusControl = engine::Ref<DailyBonusControl>(engine::FindObjectOfType<DailyBonusControl>());
}

void DayBonusData::FreshData() {
  if (!dailyBonusControl) return;
  const auto& cells = dailyBonusControl->dayList;
  // Stops at the shorter list: 7 cells with 5 entries fill cells 0 to 4.
  for (size_t i = 0; i < cells.size() && i < datDatas.size(); ++i) {
    // The row may hold other kinds of cell; those are skipped, but still use up their entry.
    auto* cell = dynamic_cast<CoinItem*>(cells[i].Get());
    if (!cell) continue;
    const dayData& d = datDatas[i];
    if (cell->icon) {
      cell->icon->sprite = d.moneyicon;
      cell->icon->SetNativeSize();
    }
    if (cell->nomalReward) cell->nomalReward->text = "+" + std::to_string(d.money);
    if (cell->ADReward) cell->ADReward->text = "+" + std::to_string(d.aDMoney);
    if (cell->dayText) cell->dayText->text = d.dayname;
  }
}
