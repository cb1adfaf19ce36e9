/*
 * Registers the settings that the inline Init reads; an empty targetParent makes the object a
 * root.
 */
#include "tools/utilities/SetParentTransform.h"

#include "engine/object/TypeInfo.h"

void SetParentTransform::Reflect(engine::TypeInfo& t) {
  t.Field("targetParent", &SetParentTransform::targetParent);
  t.Field("initInAwake", &SetParentTransform::initInAwake);
  t.Field("worldPositionStays", &SetParentTransform::worldPositionStays);
}
