/*
 * Feeds a scroller from records that a subclass supplies through targetList. Start registers this
 * object as the data source, then LoadData builds the repeated list and asks for a reload; after
 * that the scroller pulls the count, the size and the cells through the overrides. The indexes it
 * passes refer to the repeated list, and Unrepeated gives the length needed to map them back.
 * _data has no value until LoadData runs, and until then the count is 0 and cells get no record.
 */
#pragma once
// The data source of one garage list: the target list repeated `dataNumberMuti` times, so the list seems endless,
// with cells made from one template and named "Cell_<data index>_<index in the target list>".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scroller/Scroller.h"
#include "engine/scroller/ScrollerCellView.h"
#include "engine/scroller/ScrollerDataSource.h"

class Garage;

template <class DataType, class ViewType>
class ScrollerControlBase : public engine::Behaviour, public engine::ScrollerDataSource {
 public:
  template <class C>
  static void ReflectBase(engine::TypeInfo& t) {
    t.Field("scroller", &C::scroller)
        .Field("cellViewTemplate", &C::cellViewTemplate)
        .Field("garage", &C::garage)
        .Field("CellViewSize", &C::CellViewSize);
  }

  engine::Ref<engine::Scroller> scroller;
  engine::Ref<engine::ScrollerCellView> cellViewTemplate;
  engine::Ref<Garage> garage;
  float CellViewSize = 113;

  virtual std::vector<std::shared_ptr<DataType>> targetList() const { return {}; }

  void Start() override {
    if (!scroller) return;
    scroller->SetDataSource(this);
    LoadData();
  }

  void LoadData() {
    _data.emplace();
    Fill();
    if (scroller) scroller->ReloadData(0);
  }

  // Before LoadData has run there is nothing to rebuild, so only the active cells are refreshed.
  // With reloadData false the records are replaced without asking for a reload.
  virtual void FreshView(bool reloadData) {
    if (_data) {
      _data->clear();
      Fill();
      if (reloadData && scroller) scroller->ReloadData(0);
    }
    if (scroller) scroller->RefreshActive();
  }

  // The item's copy in the second repetition goes two cells after the leading edge.
  virtual void JumpTo(int item_i) {
    if (!_data || !scroller) return;
    // With 10 items, item 4 jumps to 4 + 10 - 2 = 12, two before its second copy at 14.
    scroller->JumpToDataIndex(item_i + Unrepeated() - 2);
  }

  int GetNumberOfCells(engine::Scroller&) override { return _data ? static_cast<int>(_data->size()) : 0; }
  float GetCellViewSize(engine::Scroller&, int) override { return CellViewSize; }
  engine::ScrollerCellView* GetCellView(engine::Scroller& list, int dataIndex, int) override {
    auto* cell = dynamic_cast<ViewType*>(list.GetCellView(cellViewTemplate.Get()));
    if (!cell || !_data) return cell;
    const int n = Unrepeated();
    // With 10 items, data index 23 gives 3. An empty list gives 0 instead of dividing by zero.
    const int number = n > 0 ? dataIndex % n : 0;
    cell->gameObject()->SetName("Cell_" + std::to_string(dataIndex) + "_" + std::to_string(number));
    cell->number = number;
    cell->parentScroller = &list;
    if (dataIndex >= 0 && dataIndex < static_cast<int>(_data->size()))
      cell->SetData((*_data)[static_cast<size_t>(dataIndex)]);
    return cell;
  }

 protected:
  std::optional<std::vector<std::shared_ptr<DataType>>> _data;

 private:
  int Unrepeated() const {
    // A repeat count of zero or less is taken as 1 to keep the division valid. The result is right
    // only while dataNumberMuti is the same as when Fill ran: 30 entries over 3 repeats give 10.
    const int times = scroller && scroller->dataNumberMuti > 0 ? scroller->dataNumberMuti : 1;
    return _data ? static_cast<int>(_data->size()) / times : 0;
  }
  void Fill() {
    // Appends to _data, so callers must first give it an empty vector.
    const auto items = targetList();
    const int times = scroller ? scroller->dataNumberMuti : 1;
    for (int i = 0; i < times; ++i) _data->insert(_data->end(), items.begin(), items.end());
  }
};
