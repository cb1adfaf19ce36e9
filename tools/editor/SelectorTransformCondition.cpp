/*
 * Filters a selector's results by comparing one axis of position, rotation or scale with
 * targetValue, in the way flag chooses. Each Cull method passes a small reader to CullBy, which
 * does the removal. CullResult is not defined here, so the axis methods are called one by one and
 * work on the list the selector holds at that moment.
 */
#include "tools/editor/SelectorTransformCondition.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

void SelectorTransformCondition::Reflect(engine::TypeInfo& t) {
  t.Field("targetValue", &SelectorTransformCondition::targetValue).Field("flag", &SelectorTransformCondition::flag);
  t.Method("CullTranformLocalPositionX", &SelectorTransformCondition::CullTranformLocalPositionX)
      .Method("CullTranformLocalPositionY", &SelectorTransformCondition::CullTranformLocalPositionY)
      .Method("CullTranformLocalPositionZ", &SelectorTransformCondition::CullTranformLocalPositionZ)
      .Method("CullTranformLocalRotationX", &SelectorTransformCondition::CullTranformLocalRotationX)
      .Method("CullTranformLocalRotationY", &SelectorTransformCondition::CullTranformLocalRotationY)
      .Method("CullTranformLocalRotationZ", &SelectorTransformCondition::CullTranformLocalRotationZ)
      .Method("CullTranformLocalScaleX", &SelectorTransformCondition::CullTranformLocalScaleX)
      .Method("CullTranformLocalScaleY", &SelectorTransformCondition::CullTranformLocalScaleY)
      .Method("CullTranformLocalScaleZ", &SelectorTransformCondition::CullTranformLocalScaleZ);
}

bool SelectorTransformCondition::CompareFloat(float a, float b, int flag) {
  if (flag == 0) return a == b;
  if (flag == 1) return a > b;
  if (flag == -1) return a < b;
  return false;
}

// Unlike BeginCull, a missing selector is reported as an error here.
void SelectorTransformCondition::CullBy(const std::function<float(engine::Transform*)>& value) {
  if (!targetSelector) {
    engine::Log::Error("SelectorTransformCondition: no selector to cull", gameObject()->name());
    return;
  }
  auto& results = targetSelector->results;
  for (size_t i = 0; i < results.size();) {
    engine::Component* c = results[i].Get();
    // The null check comes first, so the reader runs only on live components and nulls are removed
    // along with failed results.
    if (c && CompareFloat(value(c->transform()), targetValue, flag))
      ++i;
    else
      results.erase(results.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// With targetValue 2 and flag 1, results at local x 1, 2 and 3 shrink to the one at 3.
void SelectorTransformCondition::CullTranformLocalPositionX() { CullBy([](engine::Transform* t) { return t->localPosition().x; }); }
void SelectorTransformCondition::CullTranformLocalPositionY() { CullBy([](engine::Transform* t) { return t->localPosition().y; }); }
void SelectorTransformCondition::CullTranformLocalPositionZ() { CullBy([](engine::Transform* t) { return t->localPosition().z; }); }
void SelectorTransformCondition::CullTranformLocalRotationX() { CullBy([](engine::Transform* t) { return t->eulerAngles().x; }); }
void SelectorTransformCondition::CullTranformLocalRotationY() { CullBy([](engine::Transform* t) { return t->eulerAngles().y; }); }
void SelectorTransformCondition::CullTranformLocalRotationZ() { CullBy([](engine::Transform* t) { return t->eulerAngles().z; }); }
// Successive calls narrow the same list, so a range takes two: flag 1 with targetValue 0, then
// flag -1 with 5, leaves scales between 0 and 5, both ends excluded.
void SelectorTransformCondition::CullTranformLocalScaleX() { CullBy([](engine::Transform* t) { return t->localScale().x; }); }
void SelectorTransformCondition::CullTranformLocalScaleY() { CullBy([](engine::Transform* t) { return t->localScale().y; }); }
void SelectorTransformCondition::CullTranformLocalScaleZ() { CullBy([](engine::Transform* t) { return t->localScale().z; }); }
