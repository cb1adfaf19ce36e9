#pragma once
// A cell of a garage list: shows one record's icon and lock, and knows its index in the unrepeated data.
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scroller/Scroller.h"
#include "engine/scroller/ScrollerCellView.h"
#include "engine/ui/Image.h"
#include "ui/widget/UpperLinks.h"

template <class DataType>
class ScrollerElementViewBase : public engine::ScrollerCellView {
 public:
  template <class C>
  static void ReflectBase(engine::TypeInfo& t) {
    t.Field("view", &C::view).Field("lockObj", &C::lockObj).Field("number", &C::number);
  }

  std::shared_ptr<DataType> _data;
  engine::Ref<engine::Image> view;
  engine::Ref<engine::GameObject> lockObj;
  int number = 0;

  void SetData(const std::shared_ptr<DataType>& data) {
    _data = data;
    RefreshCellView();
  }
  virtual void RefreshCellView() {
    if (!_data) return;
    SetLock(!_data->isunlock());
    if (!_data->icon().empty() && view) {
      view->sprite = GetIcon(IconPath());
      // A record whose picture is missing leaves its cell empty rather than showing a blank square.
      view->SetEnabled(view->sprite != nullptr);
      if (view->sprite) view->SetNativeSize();
    }
  }
  virtual void SetLock(bool isLock) { ToggleOjectActive(lockObj.Get(), isLock); }
  // Paints and wheels name their picture by resource path; a vehicle names it by sprite name only.
  virtual std::string IconPath() const { return _data->icon(); }
  virtual void OnClick() {}

  // A tapped cell goes to the list's centre over 0.2 s and is then handled as if dragged there.
  void OnClick_Jump() {
    engine::Scroller* list = parentScroller.Get();
    if (!list) return;
    int target = dataIndex - list->centerNumber;
    if (target < 0) target += list->NumberOfCells();
    _number = number;
    engine::Ref<ScrollerElementViewBase> self(this);
    list->JumpToDataIndex(target, 0, 0, true, engine::Ease::Linear, 0.2f, [self] {
      if (auto* cell = self.Get()) cell->JumpOver();
    });
  }
  void JumpOver() {
    if (engine::Scroller* list = parentScroller.Get()) list->OnDragEndIndex(_number);
  }

 private:
  int _number = 0;
};
