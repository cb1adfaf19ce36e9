#include "missions/forklift/ForkliftBox.h"

void ForkliftBox::Reflect(engine::TypeInfo& t) {
  t.Field("colorId", &ForkliftBox::colorId);
  t.Field("isonBox", &ForkliftBox::isonBox);
  t.Field("isOnForklift", &ForkliftBox::isOnForklift);
}
