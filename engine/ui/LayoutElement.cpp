/*
 * Binds the layout overrides to names for reflection. A size that is not set keeps its default of
 * -1, which leaves the decision to the object's other layout sources.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

void LayoutElement::Reflect(TypeInfo& t) {
  t.Field("ignoreLayout", &LayoutElement::ignoreLayout);
  t.Field("minWidth", &LayoutElement::minWidth);
  t.Field("minHeight", &LayoutElement::minHeight);
  t.Field("preferredWidth", &LayoutElement::preferredWidth);
  t.Field("preferredHeight", &LayoutElement::preferredHeight);
  t.Field("flexibleWidth", &LayoutElement::flexibleWidth);
  t.Field("flexibleHeight", &LayoutElement::flexibleHeight);
  t.Field("layoutPriority", &LayoutElement::layoutPriority);
}

}  // namespace engine
