/*
 * Answers size queries by scanning the components of the rectangle's object and letting its active
 * layout sources compete by priority. The three size getters share one scan and differ in the
 * value they read from a source. IgnoresLayout walks the components itself and stops at the first
 * active source that opts out.
 */
#include "engine/ui/LayoutUtility.h"

#include <climits>

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class F>
float Property(const RectTransform* rect, float fallback, F&& read) {
  if (!rect || !rect->gameObject()) return fallback;
  float result = fallback;
  int best = INT_MIN;
  for (auto& c : rect->gameObject()->Components()) {
    auto* source = dynamic_cast<const LayoutSource*>(c.get());
    if (!source) continue;
    if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
    float v = read(*source);
    // A negative value means the source has no say here; it must be skipped before its priority
    // could shut out lower ones.
    if (v < 0.0f) continue;
    int p = source->LayoutPriority();
    // With 30 at priority 0, then 20 and 25 at priority 1, the result is 25.
    if (p < best) continue;
    // A higher priority replaces; an equal one takes the larger value.
    if (p > best || v > result) result = v;
    best = p;
  }
  return result;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* r, int axis) {
  return Property(r, 0.0f, [axis](const LayoutSource& s) { return s.LayoutMinSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform* r, int axis) {
  float pref = Property(r, 0.0f, [axis](const LayoutSource& s) { return s.LayoutPreferredSize(axis); });
  // The two values can come from different sources, so the preferred one may be the smaller.
  return std::max(GetMinSize(r, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* r, int axis) {
  return Property(r, 0.0f, [axis](const LayoutSource& s) { return s.LayoutFlexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform* r) {
  if (!r || !r->gameObject()) return true;
  for (auto& c : r->gameObject()->Components()) {
    auto* source = dynamic_cast<const LayoutSource*>(c.get());
    if (!source || !source->IgnoresLayout()) continue;
    if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
    return true;
  }
  return false;
}

}  // namespace engine
