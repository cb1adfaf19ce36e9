/*
 * Forwards a component's calls to whatever does the work: identity and messages go to the owning
 * game object, delayed calls and coroutines to the current ObjectHost, and enabling to
 * ObjectLifecycle. A component without an owner, or a behaviour used while no host is current,
 * does not fail: sends and requests do nothing, and queries return null, false, an empty tag or an
 * empty handle. Only CallMethod acts on the component itself, through its reflected type.
 */
#include "engine/object/Component.h"

#include "engine/core/Log.h"
#include "engine/object/ComponentSlabs.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectHost.h"
#include "engine/object/ObjectLifecycle.h"

namespace engine {

// Derived components inherit this pair, so size is that of the concrete class. Free picks its list
// from the size alone, so it must be the size that was allocated: 100 bytes and 112 bytes share a
// class, 113 does not.
void* Component::operator new(std::size_t size) { return ComponentSlabs::Allocate(size); }
void Component::operator delete(void* p, std::size_t size) noexcept { ComponentSlabs::Free(p, size); }

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::tag() const {
  // Returned by reference, so the fallback has to outlive the call.
  static const std::string none;
  return owner_ ? owner_->tag() : none;
}

bool Component::CompareTag(std::string_view t) const { return owner_ && owner_->CompareTag(t); }

const std::string& Component::name() const { return owner_ ? owner_->name() : Object::name(); }

// An attached component has no name of its own: this renames the whole game object, and name() on
// its sibling components changes with it.
void Component::SetName(std::string n) {
  if (owner_)
    owner_->SetName(std::move(n));
  else
    Object::SetName(std::move(n));
}

void Component::SendMessage(std::string_view method, const Value& arg, SendMessageOptions options) const {
  if (owner_) owner_->SendMessage(method, arg, options);
}
void Component::SendMessageUpwards(std::string_view method, const Value& arg, SendMessageOptions options) const {
  if (owner_) owner_->SendMessageUpwards(method, arg, options);
}
void Component::BroadcastMessage(std::string_view method, const Value& arg, SendMessageOptions options) const {
  if (owner_) owner_->BroadcastMessage(method, arg, options);
}

// FindMethod also reports which type holds the method. That type's Adjust turns this into the
// pointer invoke expects, so passing this directly could hand over the wrong address.
bool Component::CallMethod(std::string_view method, const Value& arg, Value* result) {
  const TypeInfo* owner = nullptr;
  const MethodInfo* m = GetType().FindMethod(method, owner);
  if (!m) return false;
  // False covers both a missing method and an argument that does not fit, but only the second is
  // logged, so callers may probe for a method quietly.
  if (!m->invoke(owner->Adjust(this), arg, result)) {
    Log::Error("Calling " + GetType().Name() + "." + std::string(method) + ": the argument (" + arg.TypeName() +
                   ") does not fit",
               name());
    return false;
  }
  return true;
}

// ---- Behaviour -------------------------------------------------------------------------------------------------
void Behaviour::Reflect(TypeInfo& t) { t.Field("enabled", &Behaviour::enabled_); }

void Behaviour::SetEnabled(bool value) { ObjectLifecycle::SetBehaviourEnabled(this, value); }

void Behaviour::Invoke(std::string_view method, float delay) {
  // The repeat rate of -1 stands for a single call; InvokeRepeating passes its own rate in the
  // same place.
  if (auto* h = ObjectHost::Current()) h->Invoke(this, method, delay, -1.0f);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
  if (auto* h = ObjectHost::Current()) h->Invoke(this, method, delay, repeatRate);
}

void Behaviour::CancelInvoke() {
  // nullopt means no filter by method name, here and in IsInvoking and StopAllCoroutines.
  if (auto* h = ObjectHost::Current()) h->CancelInvoke(this, std::nullopt);
}

void Behaviour::CancelInvoke(std::string_view method) {
  if (auto* h = ObjectHost::Current()) h->CancelInvoke(this, method);
}

bool Behaviour::IsInvoking() const {
  auto* h = ObjectHost::Current();
  return h && h->IsInvoking(this, std::nullopt);
}

bool Behaviour::IsInvoking(std::string_view method) const {
  auto* h = ObjectHost::Current();
  return h && h->IsInvoking(this, method);
}

RoutineHandle Behaviour::StartCoroutine(Routine&& routine) {
  auto* h = ObjectHost::Current();
  // Without a host the routine is not moved from, and the handle's id of 0 makes it test false.
  return h ? h->StartRoutine(this, std::move(routine), {}) : RoutineHandle{};
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
  if (auto* h = ObjectHost::Current()) h->StopRoutine(this, handle);
}

void Behaviour::StopCoroutine(std::string_view method) {
  if (auto* h = ObjectHost::Current()) h->StopRoutines(this, method);
}

void Behaviour::StopAllCoroutines() {
  if (auto* h = ObjectHost::Current()) h->StopRoutines(this, std::nullopt);
}

}  // namespace engine
