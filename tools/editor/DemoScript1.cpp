/*
 * Runs both lookups with the same type name and inactive flag, at Start and on request. The stored
 * results are not refreshed when the hierarchy changes afterwards.
 */
#include "tools/editor/DemoScript1.h"

#include "core/util/QuarnetMethod.h"
#include "engine/object/TypeInfo.h"

void DemoScript1::Reflect(engine::TypeInfo& t) {
  t.Field("includeInactive", &DemoScript1::includeInactive);
  t.Field("targetTypeName", &DemoScript1::targetTypeName);
  t.Method("GetComponentList", &DemoScript1::GetComponentList);
}

void DemoScript1::GetComponentList() {
  current = QuarnetMethod::GetComponentInChildren(gameObject(), targetTypeName, includeInactive);
  list = QuarnetMethod::GetComponentsInChildren(gameObject(), targetTypeName, includeInactive);
}
