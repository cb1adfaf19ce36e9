/*
 * Walks object hierarchies to find components, set layers and build paths, and inserts separators
 * into number texts. Both component searches share Collect, which visits an object before its
 * children and can stop at the first hit. No state is kept between calls.
 */
#include "core/util/QuarnetMethod.h"

#include <cstdint>
#include <functional>

#include "engine/core/Log.h"
#include "engine/object/TypeInfo.h"

namespace {
// Depth first, parents before children; `first` stops at the first hit.
// A component of the named type or of one derived from it ("Renderer" finds a mesh renderer).
bool OfType(const engine::Component* c, std::string_view typeName) {
  // A registered name matches derived types too; an unregistered one can only match exactly.
  if (const engine::TypeInfo* wanted = engine::TypeInfo::Find(typeName)) return c->GetType().IsA(*wanted);
  return c->GetType().Name() == typeName;
}

// An inactive object ends the walk for its whole subtree unless includeInactive is set. With
// `first`, out must start empty, since any entry in it counts as the hit.
void Collect(engine::GameObject* g, std::string_view typeName, bool includeInactive, bool first,
             std::vector<engine::Ref<engine::Component>>& out) {
  if (!g || (!includeInactive && !g->activeInHierarchy())) return;
  for (const auto& c : g->Components()) {
    if (c && OfType(c.get(), typeName)) {
      out.emplace_back(c.get());
      break;
    }
  }
  if (first && !out.empty()) return;
  const std::vector<engine::Transform*> kids = g->transform()->Children();
  for (engine::Transform* t : kids) {
    Collect(t ? t->gameObject() : nullptr, typeName, includeInactive, first, out);
    if (first && !out.empty()) return;
  }
}
}  // namespace

std::vector<engine::Ref<engine::Component>> QuarnetMethod::GetComponentsInChildren(engine::GameObject* root,
                                                                                   std::string_view typeName,
                                                                                   bool includeInactive) {
  std::vector<engine::Ref<engine::Component>> out;
  if (typeName.empty()) {
    engine::Log::Error(std::string(typeName) + "is NUll");
    return out;
  }
  Collect(root, typeName, includeInactive, false, out);
  return out;
}

engine::Component* QuarnetMethod::GetComponentInChildren(engine::GameObject* root, std::string_view typeName,
                                                         bool includeInactive) {
  if (typeName.empty()) {
    engine::Log::Error(std::string(typeName) + "is NUll");
    return nullptr;
  }
  std::vector<engine::Ref<engine::Component>> out;
  Collect(root, typeName, includeInactive, true, out);
  return out.empty() ? nullptr : out.front().Get();
}

bool QuarnetMethod::IsInLayerMask(const engine::GameObject* object, int mask) {
  if (!object) return false;
  const int layer = object->layer();
  // A shift outside 0 to 31 would be undefined, so such layers are in no mask. With mask 5, layer
  // 2 gives 5 >> 2 = 1 and is in; layer 1 gives 2, whose lowest bit is 0, and is not.
  if (layer < 0 || layer > 31) return false;
  // Unsigned, so the top layer's bit counts like the others.
  return ((static_cast<std::uint32_t>(mask) >> layer) & 1u) != 0;
}

void QuarnetMethod::DestroyObject(engine::Object* object) {
  if (!object) {
    engine::Log::Error("Destroy Target Object is NULL");
    return;
  }
  engine::Destroy(object);
}

// Names are put in front while climbing. For Arm under Body under Root the result is "Body/Arm",
// or "Root/Body/Arm" with containRoot. The loop starts at the parent, so the object's own name is
// always in.
std::string QuarnetMethod::GetPath(const engine::Transform* current, bool containRoot) {
  if (!current) return std::string();
  std::string path = current->gameObject()->name();
  for (const engine::Transform* t = current->parent(); t; t = t->parent()) {
    if (!t->parent() && !containRoot) break;
    path = t->gameObject()->name() + "/" + path;
  }
  return path;
}

void QuarnetMethod::SetGameObjectLayer(engine::GameObject* object, int layer, bool includeChild) {
  if (!object) return;
  if (!includeChild) {
    object->SetLayer(layer);
    return;
  }
  object->VisitSubtree([layer](engine::GameObject* g) { g->SetLayer(layer); });
}

std::string QuarnetMethod::ToSeparatedNumber(std::string targetString, int targetSeparatedCount,
                                             std::string_view targetSeparatedString) {
  if (targetSeparatedCount <= 0) return targetString;
  const size_t dot = targetString.rfind('.');
  const long long p =
      dot == std::string::npos ? static_cast<long long>(targetString.size()) : static_cast<long long>(dot);
  long long n = 0;
  // Every character counts, a sign too: "-123" becomes "-,123".
  for (long long i = p - 1; i >= 0; --i) {
    ++n;
    // Going right to left keeps the positions still to come valid after an insert. "1234567.89" by
    // 3 with "," gets inserts at 4 and 1 and becomes "1,234,567.89". None is made at 0, so
    // "123456" becomes "123,456".
    if (i != 0 && n % targetSeparatedCount == 0) targetString.insert(static_cast<size_t>(i), targetSeparatedString);
  }
  return targetString;
}
