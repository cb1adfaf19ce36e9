/*
 * Treats one axis of the content's position as the value; without content it reads 0 and writes
 * nothing.
 */
#include "ui/controls/SelectType1.h"

#include "engine/ui/RectTransform.h"

float SelectType1::Getter() { return content ? GetValue(content->anchoredPosition3D(), valueAxis) : 0.0f; }

void SelectType1::Setter(float value) {
  if (!content) return;
  engine::Vector3 p = content->anchoredPosition3D();
  SetValue(p, valueAxis, value);
  content->SetAnchoredPosition3D(p);
}
