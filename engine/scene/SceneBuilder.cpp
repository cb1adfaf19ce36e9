/*
 * Turns JSON descriptions into game objects of a scene. Text is parsed first, Validate checks the
 * shape of the whole tree, Build creates the objects with their components and parents, and
 * ApplyFields writes the component fields last. Validate has to pass before Build, which reads the
 * values without checking their kinds. Fields wait in pending_ until the objects exist, so a field
 * can refer by id to an object that comes later in the list. A template is built by a nested
 * builder with its own ids, and the outer description is then laid over the result.
 */
#include "engine/scene/SceneBuilder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/JsonNumbers.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/object/Scene.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

namespace engine {

bool ParseJsonText(const std::string& text, const std::string& file, nlohmann::json& out, std::string& error) {
  // Depth is measured on the raw text before a tree exists, which also bounds how deep Validate
  // and Build recurse on the parsed result.
  if (JsonNestingDepth(text) > kMaxJsonNesting) {
    error = file + ": " + JsonNestingError();
    return false;
  }
  try {
    out = nlohmann::json::parse(text);
    return true;
  } catch (const nlohmann::json::out_of_range& e) {
    // A number beyond a double ("1e999"): the parser gives no position for it.
    error = file + ": not valid JSON (a number out of range: " + std::string(e.what()) + ")";
    return false;
  } catch (const nlohmann::json::parse_error& e) {
    // Byte offset to line and column, for a message a person can act on.
    size_t offset = e.byte > 0 ? e.byte - 1 : 0;
    int line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        // Columns count bytes, so a UTF-8 letter outside ASCII advances the column by more than
        // one.
        ++column;
      }
    }
    std::string what = e.what();
    // Drops the library's bracketed exception tag in front of the readable part of the message.
    if (auto p = what.find("parse error"); p != std::string::npos) what = what.substr(p);
    error = file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": not valid JSON (" + what + ")";
    return false;
  }
}

// The label names the document in every message; the real path is added only when the file cannot
// be opened.
bool ParseJsonFile(const std::filesystem::path& path, const std::string& label, nlohmann::json& out,
                   std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = label + ": cannot read " + path.string();
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return ParseJsonText(ss.str(), label, out, error);
}

SceneBuilder::SceneBuilder(std::string file) : file_(std::move(file)) {}

namespace {
// Numbers that fit a float, so the build can convert them without a check of its own.
bool IsNumberList(const nlohmann::json& j, size_t n) {
  if (!j.is_array() || j.size() != n) return false;
  float f;
  for (auto& e : j)
    if (!json::ToFloat(e, f)) return false;
  return true;
}
bool IsId(const nlohmann::json& j) {
  long long id;
  // Negative ids other than -1 name the outside objects of a live copy; the range keeps their arithmetic defined.
  return json::ToInteger(j, -(1LL << 53), 1LL << 53, id);
}
Vector3 ToVector3(const nlohmann::json& j) { return Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>()); }
Quaternion ToRotation(const nlohmann::json& j) {
  // Four numbers are used as x, y, z, w without normalising here; three are Euler angles.
  if (j.size() == 4) return Quaternion{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
  return Quaternion::Euler(ToVector3(j));
}
}  // namespace

// Stops at the first problem and reports its place as a pointer: with ptr "/children/1", a bad
// type in the first component is reported at "/children/1/components/0/type". Unknown keys are not
// reported, and a type name is only checked to be a string; whether the type exists is found out
// in AddComponents.
bool SceneBuilder::ValidateObject(const nlohmann::json& o, const std::string& ptr, std::string& error) {
  auto fail = [&](const std::string& at, const std::string& what) {
    error = file_ + " " + at + ": " + what;
    return false;
  };
  if (!o.is_object()) return fail(ptr, "expected an object description");
  if (o.contains("name") && !o["name"].is_string()) return fail(ptr + "/name", "expected a string");
  if (o.contains("tag") && !o["tag"].is_string()) return fail(ptr + "/tag", "expected a string");
  if (o.contains("template") && !o["template"].is_string()) return fail(ptr + "/template", "expected a path");
  int layer = 0;
  // The integer test refuses 3.0 even though it is whole, because JSON numbers written with a
  // fraction are stored as floats.
  if (o.contains("layer") && (!o["layer"].is_number_integer() || !json::ToInt(o["layer"], layer, 0, 31)))
    return fail(ptr + "/layer", "expected a layer number 0..31");
  if (o.contains("active") && !o["active"].is_boolean()) return fail(ptr + "/active", "expected true or false");
  if (o.contains("static") && !o["static"].is_boolean()) return fail(ptr + "/static", "expected true or false");
  if (o.contains("id") && (!o["id"].is_number_integer() || !IsId(o["id"])))
    return fail(ptr + "/id", "expected an integer id");
  if (o.contains("position") && !IsNumberList(o["position"], 3)) return fail(ptr + "/position", "expected [x, y, z]");
  if (o.contains("scale") && !IsNumberList(o["scale"], 3)) return fail(ptr + "/scale", "expected [x, y, z]");
  if (o.contains("rotation") && !IsNumberList(o["rotation"], 3) && !IsNumberList(o["rotation"], 4))
    return fail(ptr + "/rotation", "expected Euler angles [x, y, z] or a quaternion [x, y, z, w]");
  if (o.contains("components")) {
    const auto& cs = o["components"];
    if (!cs.is_array()) return fail(ptr + "/components", "expected a list");
    for (size_t i = 0; i < cs.size(); ++i) {
      std::string cp = ptr + "/components/" + std::to_string(i);
      if (!cs[i].is_object()) return fail(cp, "expected a component description");
      if (!cs[i].contains("type") || !cs[i]["type"].is_string()) return fail(cp + "/type", "expected a type name");
      // Only the container is checked here. The values depend on the component type and are judged
      // by the field codecs in ApplyFields.
      if (cs[i].contains("fields") && !cs[i]["fields"].is_object()) return fail(cp + "/fields", "expected an object");
      if (cs[i].contains("id") && (!cs[i]["id"].is_number_integer() || !IsId(cs[i]["id"])))
        return fail(cp + "/id", "expected an integer id");
      if (cs[i].contains("enabled") && !cs[i]["enabled"].is_boolean())
        return fail(cp + "/enabled", "expected true or false");
    }
  }
  if (o.contains("children")) return Validate(o["children"], ptr + "/children", error);
  return true;
}

bool SceneBuilder::Validate(const nlohmann::json& objects, const std::string& ptr, std::string& error) {
  if (!objects.is_array()) {
    error = file_ + " " + ptr + ": expected a list of objects";
    return false;
  }
  for (size_t i = 0; i < objects.size(); ++i)
    if (!ValidateObject(objects[i], ptr + "/" + std::to_string(i), error)) return false;
  return true;
}

// Builds the list in order and returns only its top-level objects; descendants are reached through
// their transforms. The JSON must stay alive and unchanged until ApplyFields has run, because
// pending_ keeps pointers into it.
std::vector<GameObject*> SceneBuilder::Build(const nlohmann::json& objects, Scene& scene, Transform* parent,
                                             const std::string& ptr) {
  std::vector<GameObject*> out;
  for (size_t i = 0; i < objects.size(); ++i)
    if (GameObject* g = BuildObject(objects[i], scene, parent, ptr + "/" + std::to_string(i))) out.push_back(g);
  return out;
}

GameObject* SceneBuilder::BuildObject(const nlohmann::json& o, Scene& scene, Transform* parent,
                                      const std::string& ptr) {
  GameObject* g = nullptr;
  bool fromTemplate = false;
  if (o.contains("template")) {
    std::string path = o["template"].get<std::string>();
    // Loaded quietly, since the message below also names the file and the place that asked for the
    // template.
    auto tpl = Resources::Load<Template>(path, true);
    if (!tpl) {
      Log::Error(file_ + " " + ptr + "/template: missing template \"" + path + "\"");
    } else if (std::find(templateChain_.begin(), templateChain_.end(), tpl.get()) != templateChain_.end() ||
               templateChain_.size() >= kMaxTemplateDepth) {
      // A template that contains itself (directly or through others) would be built forever.
      Log::Error(file_ + " " + ptr + "/template: template \"" + path +
                 "\" contains itself; built as a plain object instead");
    } else {
      // The nested builder keeps template ids apart from the ids of this document, so both may use
      // id 5. Its chain is a copy with this template added, so it lists only the templates being
      // nested: using one twice side by side is fine, while A inside B inside A is stopped.
      SceneBuilder inner(tpl->Path().empty() ? path : tpl->Path());
      inner.outside = outside;
      inner.assetSlots = assetSlots;
      inner.templateChain_ = templateChain_;
      inner.templateChain_.push_back(tpl.get());
      g = inner.BuildObject(tpl->root, scene, nullptr, "");
      // The template's own fields are written now, while tpl still keeps its JSON alive. The
      // fields listed by the outer object stay pending until later and therefore win.
      inner.ApplyFields();
      fromTemplate = g != nullptr;
    }
  }
  // A missing or refused template also ends up here, so the object, its id and its children still
  // exist.
  if (!g) g = GameObject::CreateInactive(o.value("name", std::string("GameObject")), &scene);
  // Only keys that are present are applied, so an instance keeps the template's value for
  // everything its description leaves out.
  if (o.contains("name")) g->SetName(o["name"].get<std::string>());
  if (o.contains("tag")) g->SetTag(o["tag"].get<std::string>());
  if (o.contains("layer")) g->SetLayer(o["layer"].get<int>());
  if (o.contains("active")) g->SetActiveSelfForLoad(o["active"].get<bool>());
  if (o.contains("static")) g->SetStatic(o["static"].get<bool>());
  // For a template instance the id stands for its root object. If an id is repeated, the last one
  // built takes it.
  if (o.contains("id")) ids_[o["id"].get<long long>()] = g;

  Transform* t = g->transform();
  // A UI rectangle replaces the plain transform before anything else refers to it.
  if (o.contains("components"))
    for (const auto& c : o["components"])
      if (const TypeInfo* type = TypeInfo::Find(c["type"].get<std::string>());
          type && type->IsA(Transform::StaticType()) && type != &t->GetType())
        if (Transform* replaced = g->ReplaceTransform(*type)) t = replaced;
  // Position, rotation and scale are set after the possible replacement, so they go to the
  // transform that the object keeps.
  if (o.contains("position")) t->SetLocalPosition(ToVector3(o["position"]));
  if (o.contains("rotation")) t->SetLocalRotation(ToRotation(o["rotation"]));
  if (o.contains("scale")) t->SetLocalScale(ToVector3(o["scale"]));
  if (parent) t->SetParent(parent, false);

  if (o.contains("components")) AddComponents(g, o["components"], ptr + "/components", fromTemplate);
  // On a template instance these objects are added beside the children that the template already
  // made.
  if (o.contains("children")) Build(o["children"], scene, t, ptr + "/children");
  return g;
}

void SceneBuilder::AddComponents(GameObject* g, const nlohmann::json& list, const std::string& ptr,
                                 bool matchExisting) {
  // Each component can be claimed by one entry only. If the template has two components of a type
  // and the list has three entries of it, the first two entries take them in order and the third
  // adds a new one.
  std::vector<Component*> matched;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& c = list[i];
    std::string cp = ptr + "/" + std::to_string(i);
    std::string typeName = c["type"].get<std::string>();
    const TypeInfo* type = TypeInfo::Find(typeName);
    // An unknown type costs only this entry; the rest of the list is still built.
    if (!type || !type->IsA(Component::StaticType())) {
      Log::Error(file_ + " " + cp + ": unknown component type \"" + typeName + "\"", g->name());
      continue;
    }
    Component* comp = nullptr;
    if (type->IsA(Transform::StaticType())) {
      // BuildObject has already put the right kind of transform in place, so the entry only
      // attaches an id and fields to it.
      comp = g->transform();
    } else {
      if (matchExisting) {
        // On a template instance, a listed component of a type the template has overrides that one.
        for (auto& existing : g->Components())
          if (&existing->GetType() == type &&
              std::find(matched.begin(), matched.end(), existing.get()) == matched.end()) {
            comp = existing.get();
            break;
          }
      }
      if (!comp) comp = g->AddComponent(*type);
    }
    if (!comp) continue;
    matched.push_back(comp);
    if (c.contains("id")) ids_[c["id"].get<long long>()] = comp;
    // The flag has an effect only on a Behaviour; on other components it is ignored.
    if (c.contains("enabled"))
      if (auto* b = dynamic_cast<Behaviour*>(comp)) b->SetEnabled(c["enabled"].get<bool>());
    if (c.contains("fields")) pending_.push_back({Ref<Component>(comp), &c["fields"], cp + "/fields"});
  }
}

// Has to run after the whole tree is built, since codecs receive this builder and can look up
// objects by id through it.
void SceneBuilder::ApplyFields() {
  for (auto& p : pending_) {
    Component* comp = p.component.Get();
    // The component is held through a Ref, so one that has gone since the build is skipped.
    if (!comp) continue;
    const TypeInfo& type = comp->GetType();
    for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
      // FindField also reports the type that owns the field. The component pointer is adjusted to
      // that type before the field's address is taken from it.
      const TypeInfo* owner = nullptr;
      const FieldInfo* f = type.FindField(it.key(), owner);
      if (!f) {
        Log::Warning(file_ + " " + p.pointer + ": " + type.Name() + " has no field \"" + it.key() + "\"", comp->name());
        continue;
      }
      where = p.pointer + "/" + it.key();
      // A value the codec refuses is logged with its place, and the remaining fields are still
      // applied.
      std::string err;
      if (!f->codec->fromJson(f->address(owner->Adjust(comp)), it.value(), *this, err))
        Log::Error(file_ + " " + where + ": field \"" + it.key() + "\" of " + type.Name() + ": " + err, comp->name());
    }
  }
  // Emptied so that a later call does not write the same values again over newer ones.
  pending_.clear();
}

Object* SceneBuilder::ResolveLocal(long long id) {
  if (id < 0) {
    // The lower bound comes first so that negating the id below cannot overflow.
    if (id < -(1LL << 53)) return nullptr;
    // Outside objects are numbered downwards from -2: -2 gives index 0 and -3 gives index 1. For
    // -1 the result wraps to the largest size_t, which fails the bounds test, so -1 resolves to
    // null.
    size_t i = static_cast<size_t>(-id - 2);
    return i < outside.size() ? outside[i].Get() : nullptr;
  }
  auto it = ids_.find(id);
  return it == ids_.end() ? nullptr : it->second.Get();
}

// Gives -1 for every object, the id that ResolveLocal turns into null.
long long SceneBuilder::LocalIdOf(const Object*) { return -1; }

// A missing asset comes back as null without a log line, so the caller has to handle it.
std::shared_ptr<Asset> SceneBuilder::LoadAsset(const std::string& path, std::type_index type) {
  return Resources::Load(path, type, true);
}

std::shared_ptr<Asset> SceneBuilder::AssetInSlot(long long slot) {
  // The sign is tested before the cast, which would turn a negative slot into a huge index. A slot
  // out of range gives null.
  return slot >= 0 && static_cast<size_t>(slot) < assetSlots.size() ? assetSlots[static_cast<size_t>(slot)] : nullptr;
}

}  // namespace engine
