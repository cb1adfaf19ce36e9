#pragma once
// What a recycling scroll list asks of the component that feeds it: how many cells, how long each is along the
// scroll axis, and the view for a cell (usually taken from Scroller::GetCellView, then filled).
namespace engine {

class Scroller;
class ScrollerCellView;

class ScrollerDataSource {
 public:
  virtual ~ScrollerDataSource() = default;
  virtual int GetNumberOfCells(Scroller& scroller) = 0;
  virtual float GetCellViewSize(Scroller& scroller, int dataIndex) = 0;
  virtual ScrollerCellView* GetCellView(Scroller& scroller, int dataIndex, int cellIndex) = 0;
};

}  // namespace engine
