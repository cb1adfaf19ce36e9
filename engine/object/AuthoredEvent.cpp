/*
 * Delivers calls described in data to objects by method name, and converts lists of such calls
 * from and to JSON. InvokeAuthoredCall resolves the target, chooses the argument and asks either
 * the component itself or a game object's components in turn. The codec fills the records it works
 * from.
 */
#include "engine/object/AuthoredEvent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

namespace engine {

bool InvokeAuthoredCall(const AuthoredCall& call, const Value& eventArgument) {
  Object* o = call.target.Get();
  // A call without a live target fails silently; the error below is logged only when a target
  // exists but nothing answers.
  if (!o) return false;
  // The authored argument wins: a stored 5 replaces an event's 0.3, which is passed only when none
  // is stored.
  const Value& arg = call.argument.IsNone() ? eventArgument : call.argument;
  if (auto* c = dynamic_cast<Component*>(o)) {
    if (c->CallMethod(call.method, arg)) return true;
  } else if (auto* g = dynamic_cast<GameObject*>(o)) {
    // The first component that answers; the method may change the object's components.
    bool answered = false;
    // The visit is not cut short, so the flag turns the remaining steps into no-ops once a
    // component has answered.
    g->ForEachComponent([&](Component* comp) {
      if (!answered) answered = comp->CallMethod(call.method, arg);
    });
    if (answered) return true;
  }
  Log::Error("Authored event: " + o->name() + " has no method " + call.method);
  return false;
}

namespace codec {

bool CallsFromJson(std::vector<AuthoredCall>& out, const nlohmann::json& j, SerializeContext& ctx, std::string& err) {
  if (!j.is_array()) return err = "expected a list of calls", false;
  // Collected in a local, so a bad entry anywhere in the list leaves out unchanged.
  std::vector<AuthoredCall> calls;
  for (const auto& e : j) {
    if (!e.is_object() || !e.contains("method") || !e["method"].is_string())
      return err = "each call needs a \"method\"", false;
    AuthoredCall c;
    c.method = e["method"].get<std::string>();
    if (e.contains("target")) {
      Object* o = nullptr;
      if (!ObjectFromJson(o, e["target"], ctx, err)) return false;
      c.target = o;
    }
    if (auto it = e.find("argument"); it != e.end()) {
      // Integers are tested before general numbers because is_number is true for both: 3 is stored
      // as an int, 3.0 as a float. Null, an array or an object without "ref" matches no branch and
      // leaves the argument none, so the event's own is used.
      if (it->is_boolean())
        c.argument = it->get<bool>();
      else if (it->is_number_integer())
        c.argument = static_cast<int>(it->get<long long>());
      else if (it->is_number())
        c.argument = it->get<float>();
      else if (it->is_string())
        c.argument = it->get<std::string>();
      else if (it->is_object() && it->contains("ref")) {
        Object* o = nullptr;
        if (!ObjectFromJson(o, *it, ctx, err)) return false;
        c.argument = o;
      }
    }
    calls.push_back(std::move(c));
  }
  out = std::move(calls);
  return true;
}

void CallsToJson(const std::vector<AuthoredCall>& calls, nlohmann::json& a, SerializeContext& ctx) {
  a = nlohmann::json::array();
  for (const auto& c : calls) {
    nlohmann::json e{{"method", c.method}};
    // The "target" entry is written for every call, even when Get returns null.
    ObjectToJson(c.target.Get(), e["target"], ctx);
    const auto& raw = c.argument.Raw();
    // Each get_if matches only the type actually held. An argument of none writes no "argument"
    // entry, and CallsFromJson reads that absence back as none.
    if (auto* b = std::get_if<bool>(&raw))
      e["argument"] = *b;
    else if (auto* i = std::get_if<int>(&raw))
      e["argument"] = *i;
    else if (auto* f = std::get_if<float>(&raw))
      e["argument"] = *f;
    else if (auto* s = std::get_if<std::string>(&raw))
      e["argument"] = *s;
    else if (c.argument.IsObject())
      ObjectToJson(c.argument.GetObject(), e["argument"], ctx);
    a.push_back(std::move(e));
  }
}

}  // namespace codec
}  // namespace engine
