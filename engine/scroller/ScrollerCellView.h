#pragma once
// One visible cell of a recycling scroll list. Cells are made from a template and reused: when a cell leaves the
// view it is hidden and handed out again for another data index.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"

namespace engine {

class Scroller;

class ScrollerCellView : public Behaviour {
  ENGINE_TYPE(ScrollerCellView, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  // Cells are reused only for the same identifier (empty: the template's object name).
  std::string cellIdentifier;
  int cellIndex = -1;
  int dataIndex = -1;
  bool active = false;
  Ref<Scroller> parentScroller;
};

}  // namespace engine
