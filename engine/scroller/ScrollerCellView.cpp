/*
 * Exposes the identifier and parent scroller to reflection; the indices and the active flag stay
 * unlisted.
 */
#include "engine/scroller/ScrollerCellView.h"

#include "engine/scroller/Scroller.h"

namespace engine {

void ScrollerCellView::Reflect(TypeInfo& t) {
  t.Field("cellIdentifier", &ScrollerCellView::cellIdentifier);
  t.Field("parentScroller", &ScrollerCellView::parentScroller);
}

}  // namespace engine
