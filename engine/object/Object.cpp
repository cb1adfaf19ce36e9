/*
 * Gives objects their registry handles, lets a Value report its object and type name, and answers
 * questions about types. TypeInfo records link to their base through base_; kinship, field and
 * method lookups climb that chain from the derived end, so the most derived declaration wins. A
 * separate map from name to TypeInfo, filled by Register, serves lookups by text.
 */
#include "engine/object/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/Value.h"

namespace engine {

// ---- Object ----------------------------------------------------------------------------------------------------
Object::Object() {
  // With no current registry the object is still built, but handle_ keeps its initial value.
  if (ObjectRegistry* r = ObjectRegistry::Current()) handle_ = r->Register(this);
}

Object::~Object() {
  // The handle goes to whichever registry is current now, so the one that issued it has to be
  // current when the object dies.
  if (ObjectRegistry* r = ObjectRegistry::Current()) r->Unregister(handle_);
}

TypeInfo& Object::StaticType() {
  // Built once and never deleted, so pointers to it hold even during static destruction.
  static TypeInfo* info = [] { return new TypeInfo("Object", nullptr, std::type_index(typeid(Object))); }();
  return *info;
}

// ---- Value -----------------------------------------------------------------------------------------------------
Value::Value(Object* v) : v_(Ref<Object>(v)) {}

Object* Value::GetObject() const {
  if (auto* r = std::get_if<Ref<Object>>(&v_)) return r->Get();
  return nullptr;
}

std::string Value::TypeName() const {
  // The numbers are positions in the variant behind v_, so reordering its alternatives means
  // reordering these cases.
  switch (v_.index()) {
    case 0: return "none";
    case 1: return "bool";
    case 2: return "int";
    case 3: return "float";
    case 4: return "string";
    case 5: return "object";
    default: return "record";
  }
}

// ---- TypeInfo --------------------------------------------------------------------------------------------------
namespace {
std::map<std::string, TypeInfo*, std::less<>>& Registry() {
  // A function-local static exists by the first Register call, even one made from another file's
  // static initialiser. std::less<> lets Find search by string_view without building a string.
  static std::map<std::string, TypeInfo*, std::less<>> registry;
  return registry;
}

std::string Demangled(const char* name) {
  int status = 0;
  // __cxa_demangle returns malloc'd memory, hence std::free as the deleter; on failure the raw
  // name is used.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(name);
}
}  // namespace

TypeInfo::TypeInfo(std::string name, const TypeInfo* base, std::type_index id)
    : name_(std::move(name)), base_(base), id_(id) {}

bool TypeInfo::IsA(const TypeInfo& other) const {
  // Compares addresses, so each type needs exactly one TypeInfo; a type counts as being itself.
  for (const TypeInfo* t = this; t; t = t->base_)
    if (t == &other) return true;
  return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view name, const TypeInfo*& owner) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const auto& f : t->fields_)
      if (f.name == name) {
        // Written only on a hit: after a miss the caller's owner keeps its old value, whereas
        // FindMethod sets it to null.
        owner = t;
        return &f;
      }
  return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  const TypeInfo* owner = nullptr;
  return FindField(name, owner);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name, const TypeInfo*& owner) const {
  auto it = methodCache_.find(name);
  if (it == methodCache_.end()) {
    std::pair<const MethodInfo*, const TypeInfo*> found{nullptr, nullptr};
    for (const TypeInfo* t = this; t && !found.first; t = t->base_)
      for (const auto& m : t->methods_)
        if (m.name == name) {
          // The break leaves only the inner loop; found.first being set is what stops the climb to
          // the base.
          found = {&m, t};
          break;
        }
    // Misses are stored too, as a null pair, so asking again for an unknown name costs one lookup
    // instead of a climb.
    it = methodCache_.emplace(std::string(name), found).first;
  }
  owner = it->second.second;
  return it->second.first;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
  const TypeInfo* owner = nullptr;
  return FindMethod(name, owner);
}

void TypeInfo::ForEachField(const std::function<void(const TypeInfo&, const FieldInfo&)>& fn) const {
  // Base fields come first. A name declared in both base and derived is visited twice, though
  // FindField returns only the derived one.
  if (base_) base_->ForEachField(fn);
  for (const auto& f : fields_) fn(*this, f);
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  auto& r = Registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : it->second;
}

void TypeInfo::Register(TypeInfo* info) {
  auto& r = Registry();
  // emplace never overwrites, so registering the same TypeInfo again does nothing.
  auto [it, inserted] = r.emplace(info->Name(), info);
  // Keeping either one would make scene files build whichever type happened to register first.
  if (!inserted && it->second != info)
    throw std::logic_error("Two types registered under the name " + info->Name() + ": " +
                           Demangled(it->second->Id().name()) + " and " + Demangled(info->Id().name()));
}

std::vector<const TypeInfo*> TypeInfo::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [name, info] : Registry()) out.push_back(info);
  return out;
}

}  // namespace engine
