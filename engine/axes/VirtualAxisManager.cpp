/*
 * Keeps a list of weakly held axes in registration order and answers reads by name, with the
 * engine's own input taking precedence. The static calls find the manager of the current runtime
 * and forward to its members.
 */
#include "engine/axes/VirtualAxisManager.h"

#include <algorithm>

#include "engine/axes/VirtualAxis.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// Expired entries go before the IsRegistered searches, which use the locked pointer without a null
// check. The list is mutable so that const queries can do this.
void VirtualAxisManager::Prune() const {
  std::erase_if(axes_, [](const std::weak_ptr<VirtualAxis>& w) { return w.expired(); });
}

void VirtualAxisManager::Register(const std::shared_ptr<VirtualAxis>& axis) {
  // Duplicates are judged by object, not by name, so two controls may both register a "Vertical"
  // axis.
  if (!axis || IsRegistered(axis.get())) return;
  axes_.push_back(axis);
}

void VirtualAxisManager::Unregister(const VirtualAxis* axis) {
  std::erase_if(axes_, [axis](const std::weak_ptr<VirtualAxis>& w) {
    auto a = w.lock();
    // Dead entries are dropped along the way. A null argument matches no live axis, so it removes
    // only those.
    return !a || a.get() == axis;
  });
}

void VirtualAxisManager::Unregister(std::string_view name) {
  std::erase_if(axes_, [name](const std::weak_ptr<VirtualAxis>& w) {
    auto a = w.lock();
    return !a || a->name() == name;
  });
}

bool VirtualAxisManager::IsRegistered(std::string_view name) const {
  Prune();
  return std::any_of(axes_.begin(), axes_.end(), [name](const auto& w) { return w.lock()->name() == name; });
}

bool VirtualAxisManager::IsRegistered(const VirtualAxis* axis) const {
  Prune();
  return std::any_of(axes_.begin(), axes_.end(), [axis](const auto& w) { return w.lock().get() == axis; });
}

size_t VirtualAxisManager::Count() const {
  Prune();
  return axes_.size();
}

float VirtualAxisManager::Read(std::string_view name) const {
  if (float own = Input::GetAxis(name); own != 0) return own;
  for (const auto& w : axes_) {
    auto a = w.lock();
    // Axes resting at 0 are passed over so that they don't hide a later one of the same name: with
    // an idle gas button first and a pressed brake at -1 second, the read gives -1. Read does not
    // prune, hence the null check.
    if (a && a->name() == name && a->GetValue() != 0) return a->GetValue();
  }
  return 0;
}

void VirtualAxisManager::RegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis) {
  if (Runtime* r = Runtime::TryCurrent()) r->System<VirtualAxisManager>().Register(axis);
}

void VirtualAxisManager::UnRegisterVirtualAxis(const VirtualAxis* axis) {
  if (Runtime* r = Runtime::TryCurrent()) r->System<VirtualAxisManager>().Unregister(axis);
}

void VirtualAxisManager::UnRegisterVirtualAxis(std::string_view name) {
  if (Runtime* r = Runtime::TryCurrent()) r->System<VirtualAxisManager>().Unregister(name);
}

bool VirtualAxisManager::AxisExists(std::string_view name) {
  Runtime* r = Runtime::TryCurrent();
  return r && r->System<VirtualAxisManager>().IsRegistered(name);
}

float VirtualAxisManager::GetAxis(std::string_view name) {
  Runtime* r = Runtime::TryCurrent();
  return r ? r->System<VirtualAxisManager>().Read(name) : 0.0f;
}

}  // namespace engine
