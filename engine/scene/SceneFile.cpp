/*
 * Opens a scene's JSON as live objects and, after they are edited, writes the JSON back with only
 * the changes put in. Open parses the text twice, once for the builder and once into a document
 * that keeps key order, then pairs objects with entries and snapshots their state. Write checks
 * template instances, gives ids to new things, settles references, and walks the live tree,
 * updating entries and making new ones. The field codecs call back into the same Impl, whose
 * writing flag decides whether a lookup may assign an id or call the saver.
 */
#include "engine/scene/SceneFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Strings.h"
#include "engine/object/FieldCodec.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/object/Scene.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

namespace {

using Ordered = nlohmann::ordered_json;

// Goes through the shortest decimal text, so the float nearest 0.1 gives 0.1 and not
// 0.10000000149011612. Zero of either sign and non-finite values give 0.0, as JSON has no NaN or
// infinity.
double Tidy(float f) { return std::isfinite(f) && f != 0 ? std::stod(Strings::ToString(f)) : 0.0; }
Ordered Triple(Vector3 v) { return Ordered::array({Tidy(v.x), Tidy(v.y), Tidy(v.z)}); }

bool IsTransform(const Component* c) { return dynamic_cast<const Transform*>(c) != nullptr; }

}  // namespace

struct SceneFile::Impl : SerializeContext {
  struct Record {
    Ordered* entry = nullptr;  // null inside a template instance
    Ref<GameObject> object;
    std::string path;
    // Set for objects that are compared on Write but not updated. The root of a template instance
    // is opaque yet keeps its entry, which is copied out as read.
    bool opaque = false;
    std::vector<Ref<Component>> components;  // live components, one per entry component (null where unmatched)
    // Stays true once the component is destroyed, which tells a removed component from an entry
    // that had no live match to begin with.
    std::vector<bool> matched;
    std::vector<nlohmann::json> fields;      // each matched component's fields as opened
    nlohmann::json state;                    // as opened
  };

  Ordered doc;
  nlohmann::json built;
  Scene* scene = nullptr;
  std::vector<Record> records;
  // Indexes and not pointers, since records grows while Track fills this map.
  std::unordered_map<const Object*, size_t> recordOf;
  // Local ids by object; the handle tells a live object from a new one at a freed address.
  struct Id {
    Ref<Object> object;
    long long id = -1;
  };
  std::unordered_map<const Object*, Id> idTable;
  long long IdOf(const Object* o) const {
    auto it = idTable.find(o);
    return it != idTable.end() && it->second.object.Get() == o ? it->second.id : -1;
  }
  void SetId(const Object* o, long long id) { idTable[o] = Id{Ref<Object>(const_cast<Object*>(o)), id}; }
  // The largest id in use so far, so it is incremented before it is given out.
  long long nextId = 0;
  // Off in Open and during Write's check of template instances, so that encoding a field then
  // neither assigns an id nor calls the saver.
  bool writing = false;
  std::string objectPath;  // of the component being written, for the asset saver
  const AssetSaver* saver = nullptr;
  std::string saverError;

  // ---- serialize context --------------------------------------------------------------------------------------
  Object* ResolveLocal(long long) override { return nullptr; }
  // Gives the id a reference is written with, or -1. During writing, an object or non-transform
  // component that has an updatable entry but no id receives the next one: if the largest is 12,
  // it becomes 13 here and in the entry.
  long long LocalIdOf(const Object* o) override {
    if (const long long known = IdOf(o); known != -1) return known;
    if (!writing) return -1;
    // Something the file holds without an id is referred to now: it gets one, in its entry too.
    if (auto* g = dynamic_cast<const GameObject*>(o)) {
      Record* r = RecordOf(g);
      if (!r || r->opaque || !r->entry) return -1;
      SetId(o, ++nextId);
      (*r->entry)["id"] = nextId;
      return nextId;
    }
    auto* c = dynamic_cast<const Component*>(o);
    Record* r = c ? RecordOf(c->gameObject()) : nullptr;
    if (!r || r->opaque || !r->entry) return -1;
    for (size_t k = 0; k < r->components.size(); ++k)
      if (r->components[k].Get() == c && !IsTransform(c)) {
        SetId(o, ++nextId);
        (*r->entry)["components"][k]["id"] = nextId;
        return nextId;
      }
    return -1;
  }
  std::shared_ptr<Asset> LoadAsset(const std::string&, std::type_index) override { return nullptr; }
  nlohmann::json SaveAsset(const std::shared_ptr<Asset>& asset) override {
    if (!asset) return nullptr;
    if (!asset->Path().empty()) return nlohmann::json{{"asset", asset->Path()}};
    // Outside writing the address stands for the asset, so two snapshots agree for the same asset
    // and differ once another live one takes its place.
    if (!writing || !saver) return nlohmann::json{{"unsaved", reinterpret_cast<std::uintptr_t>(asset.get())}};
    std::string error;
    nlohmann::json j = (*saver)(asset, objectPath, error);
    if (!error.empty() && saverError.empty()) saverError = error;
    return j;
  }

  // The record of a live object (a destroyed object's address may come back for a new one).
  Record* RecordOf(const GameObject* g) {
    auto it = recordOf.find(g);
    if (it == recordOf.end() || records[it->second].object.Get() != g) return nullptr;
    return &records[it->second];
  }

  // ---- reading ------------------------------------------------------------------------------------------------
  void Track(Ordered* entry, GameObject* g, const std::string& path, bool opaque) {
    // Walks objects and entries side by side and adds the parent's record before its children's.
    // Children pair with entries by index, which relies on the builder making them in list order.
    // Below the root of a template instance the entries are null.
    Record r;
    r.entry = entry;
    r.object = g;
    r.path = path;
    r.opaque = opaque;
    if (entry && !opaque) {
      if (entry->contains("id") && (*entry)["id"].is_number_integer()) SetId(g, (*entry)["id"].get<long long>());
      // Entry components in order against the live ones: a transform entry is the object's transform.
      size_t cursor = 1;
      // The cursor starts past the transform in slot 0 and moves beyond each match, so repeated
      // types pair up in order: for Box, Body, Box after the transform, the two Box entries find
      // slots 1 and 3. A type with no match leaves the cursor alone.
      const auto& live = g->Components();
      if (entry->contains("components"))
        for (auto& c : (*entry)["components"]) {
          const std::string type = c.value("type", "");
          Component* match = nullptr;
          const TypeInfo* info = TypeInfo::Find(type);
          if (info && info->IsA(Transform::StaticType())) {
            match = g->transform();
          } else {
            for (size_t k = cursor; k < live.size(); ++k)
              if (live[k]->GetType().Name() == type) {
                match = live[k].get();
                cursor = k + 1;
                break;
              }
          }
          // Pushed even when null, so that one index serves the entry's list, components, matched
          // and fields.
          r.components.emplace_back(match);
          r.matched.push_back(match != nullptr);
          if (match && c.contains("id") && c["id"].is_number_integer()) SetId(match, c["id"].get<long long>());
        }
    }
    recordOf[g] = records.size();
    records.push_back(std::move(r));
    const auto& kids = g->transform()->Children();
    Ordered* children = entry && !opaque && entry->contains("children") ? &(*entry)["children"] : nullptr;
    for (size_t k = 0; k < kids.size(); ++k) {
      GameObject* child = kids[k]->gameObject();
      Ordered* childEntry = children && k < children->size() ? &(*children)[k] : nullptr;
      const bool childOpaque = opaque || !childEntry || childEntry->contains("template");
      Track(opaque ? nullptr : childEntry, child, path + "/" + child->name(), childOpaque);
    }
  }

  // Counts an integer under any "id" key at any depth, even one inside a component's fields. That
  // can only push new ids higher, never make them collide.
  static void MaxId(const Ordered& j, long long& best) {
    if (j.is_object()) {
      if (auto it = j.find("id"); it != j.end() && it->is_number_integer()) best = std::max(best, it->get<long long>());
      for (auto& [k, v] : j.items()) MaxId(v, best);
    } else if (j.is_array()) {
      for (auto& v : j) MaxId(v, best);
    }
  }

  // ---- state --------------------------------------------------------------------------------------------------
  nlohmann::json Fields(Component* c) {
    // Encodes each field with its codec, passing this object as context. With writing on, the
    // codecs may thus reach LocalIdOf and SaveAsset, and Write makes one pass for just that
    // effect.
    nlohmann::json fields = nlohmann::json::object();
    const TypeInfo& type = c->GetType();
    type.ForEachField([&](const TypeInfo& owner, const FieldInfo& f) {
      nlohmann::json v;
      f.codec->toJson(f.address(owner.Adjust(c)), v, *this);
      fields[f.name] = v;
    });
    return fields;
  }

  // A value to compare, not to write. Rotation stays a quaternion, so an untouched object needs no
  // Euler conversion that could shift it. Children are noted by address, so adding, removing or
  // reordering them shows as a difference.
  nlohmann::json State(GameObject* g) {
    nlohmann::json s;
    Transform* t = g->transform();
    s["name"] = g->name();
    s["tag"] = g->tag();
    s["layer"] = g->layer();
    s["active"] = g->activeSelf();
    s["position"] = {t->localPosition().x, t->localPosition().y, t->localPosition().z};
    const Quaternion q = t->localRotation();
    s["rotation"] = {q.x, q.y, q.z, q.w};
    s["scale"] = {t->localScale().x, t->localScale().y, t->localScale().z};
    nlohmann::json comps = nlohmann::json::array();
    for (const auto& c : g->Components()) {
      nlohmann::json cj;
      cj["type"] = std::string(c->GetType().Name());
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) cj["enabled"] = b->enabled();
      if (!IsTransform(c.get())) cj["fields"] = Fields(c.get());
      comps.push_back(cj);
    }
    s["components"] = comps;
    nlohmann::json kids = nlohmann::json::array();
    for (Transform* k : t->Children()) kids.push_back(reinterpret_cast<std::uintptr_t>(k->gameObject()));
    s["children"] = kids;
    return s;
  }

  // ---- writing ------------------------------------------------------------------------------------------------
  // Numbers of float fields as their shortest float text ("0.3", not the double nearest the float).
  static Ordered ToOrdered(const nlohmann::json& j) {
    if (j.is_number_float()) {
      const double d = Tidy(static_cast<float>(j.get<double>()));
      return d == 0 ? Ordered(0.0) : Ordered(d);
    }
    if (j.is_array()) {
      Ordered out = Ordered::array();
      for (const auto& v : j) out.push_back(ToOrdered(v));
      return out;
    }
    if (j.is_object()) {
      Ordered out = Ordered::object();
      for (const auto& [k, v] : j.items()) out[k] = ToOrdered(v);
      return out;
    }
    return Ordered::parse(j.dump());
  }

  // Relies on GiveIds having run, or the id would be -1. Defaults come from a throwaway component
  // of the same type: if that has mass 1 and this one 1200, mass is written and fields that agree
  // are left out. If no component can be created, all fields are written.
  Ordered NewComponent(Component* c) {
    Ordered out;
    out["id"] = IdOf(c);
    out["type"] = std::string(c->GetType().Name());
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled()) out["enabled"] = false;
    // Only what differs from a fresh component of the type.
    std::unique_ptr<Object> fresh = c->GetType().Create();
    auto* freshComponent = dynamic_cast<Component*>(fresh.get());
    nlohmann::json defaults = freshComponent ? Fields(freshComponent) : nlohmann::json::object();
    nlohmann::json now = Fields(c);
    Ordered fields = Ordered::object();
    for (auto& [k, v] : now.items())
      if (!defaults.contains(k) || defaults[k] != v) fields[k] = ToOrdered(v);
    if (!fields.empty()) out["fields"] = fields;
    return out;
  }

  Ordered NewObject(GameObject* g, const std::string& path) {
    Ordered out;
    out["id"] = IdOf(g);
    out["name"] = g->name();
    if (g->tag() != "Untagged") out["tag"] = g->tag();
    if (g->layer() != 0) out["layer"] = g->layer();
    if (!g->activeSelf()) out["active"] = false;
    Transform* t = g->transform();
    out["position"] = Triple(t->localPosition());
    if (t->localRotation() != Quaternion::Identity()) out["rotation"] = Triple(t->localEulerAngles());
    if (t->localScale() != Vector3::One()) out["scale"] = Triple(t->localScale());
    Ordered comps = Ordered::array();
    // Set before the components, whose fields may call the saver, and overwritten by the recursion
    // into children, which therefore comes last.
    objectPath = path;
    for (const auto& c : g->Components())
      if (!IsTransform(c.get())) comps.push_back(NewComponent(c.get()));
    out["components"] = comps;
    Ordered kids = Ordered::array();
    for (Transform* k : t->Children())
      if (k->gameObject()->templatePath().empty())
        kids.push_back(NewObject(k->gameObject(), path + "/" + k->gameObject()->name()));
    if (!kids.empty()) out["children"] = kids;
    return out;
  }

  // Runs before any entry is updated, so a reference to a new object further on finds its id. With
  // 40 as the largest, a new object with two added components takes 41, and they take 42 and 43.
  void GiveIds(GameObject* g) {
    Record* r = RecordOf(g);
    if (r && r->opaque) return;
    if (!r && !g->templatePath().empty()) return;  // made from a template by a step: not written
    if (!r) SetId(g, ++nextId);
    for (const auto& c : g->Components()) {
      if (IsTransform(c.get())) continue;
      const bool known = r && std::any_of(r->components.begin(), r->components.end(),
                                          [&](const Ref<Component>& x) { return x.Get() == c.get(); });
      if (!known) SetId(c.get(), ++nextId);
    }
    for (Transform* k : g->transform()->Children()) GiveIds(k->gameObject());
  }

  // Brings a plain entry up to date with its object; true when anything in it changed.
  bool Update(Record& r, std::vector<std::string>& changed) {
    // Object values and component fields are compared with the snapshot from Open and not with the
    // entry, so a value the file left out or wrote in another form is not rewritten. The result
    // speaks for this entry alone; children report under their own paths.
    GameObject* g = r.object.Get();
    Ordered& e = *r.entry;
    objectPath = r.path;
    const nlohmann::json now = State(g);
    bool mine = false;
    auto set = [&](const char* key, Ordered value) {
      e[key] = std::move(value);
      mine = true;
    };
    if (now["name"] != r.state["name"]) set("name", g->name());
    if (now["tag"] != r.state["tag"]) set("tag", g->tag());
    if (now["layer"] != r.state["layer"]) set("layer", g->layer());
    if (now["active"] != r.state["active"]) set("active", g->activeSelf());
    Transform* t = g->transform();
    if (now["position"] != r.state["position"]) set("position", Triple(t->localPosition()));
    if (now["rotation"] != r.state["rotation"]) set("rotation", Triple(t->localEulerAngles()));
    if (now["scale"] != r.state["scale"]) set("scale", Triple(t->localScale()));

    // Components: matched ones get their changed fields, gone ones leave, added ones follow.
    std::unordered_set<const Component*> seen;
    if (e.contains("components")) {
      Ordered kept = Ordered::array();
      auto& list = e["components"];
      for (size_t k = 0; k < list.size(); ++k) {
        Component* c = k < r.components.size() ? r.components[k].Get() : nullptr;
        // A slot that once matched and is now empty means the component was destroyed, so its
        // entry goes. An entry without a match from the start, such as an unknown type, is kept.
        if (k < r.matched.size() && r.matched[k] && !c) {
          mine = true;  // destroyed
          continue;
        }
        Ordered entry = list[k];
        if (c && !IsTransform(c)) {
          seen.insert(c);
          const nlohmann::json& before = r.fields[k];
          const nlohmann::json after = Fields(c);
          for (auto& [name, value] : after.items())
            if (!before.contains(name) || before[name] != value) {
              entry["fields"][name] = ToOrdered(value);
              mine = true;
            }
          if (auto* b = dynamic_cast<Behaviour*>(c)) {
            // A missing key counts as enabled, so it is added only when the component is disabled.
            const bool was = entry.value("enabled", true);
            if (was != b->enabled()) {
              entry["enabled"] = b->enabled();
              mine = true;
            }
          }
        }
        kept.push_back(std::move(entry));
      }
      // Dropping an entry shifts the later slots away from r.components, and LocalIdOf needs the
      // two aligned. Write therefore settles the references of recorded objects before any Update.
      list = std::move(kept);
    }
    for (const auto& c : g->Components()) {
      if (IsTransform(c.get()) || seen.count(c.get())) continue;
      if (std::find_if(r.components.begin(), r.components.end(), [&](const Ref<Component>& x) {
            return x.Get() == c.get();
          }) != r.components.end())
        continue;
      e["components"].push_back(NewComponent(c.get()));
      mine = true;
    }

    // Children: in live order; kept entries updated, new plain objects added, gone ones dropped.
    Ordered kids = Ordered::array();
    bool listChanged = false;
    std::vector<const Ordered*> oldKids;
    if (e.contains("children"))
      for (auto& k : e["children"]) oldKids.push_back(&k);
    size_t oldIndex = 0;
    for (Transform* kt : t->Children()) {
      GameObject* child = kt->gameObject();
      Record* found = RecordOf(child);
      if (found && found->entry) {
        Record& cr = *found;
        // Addresses show order: live child i should own old entry i. If B of A, B, C is gone, C
        // meets B's slot and the list counts as changed. If C is gone nothing mismatches, and the
        // count after the loop catches it.
        if (cr.entry != (oldIndex < oldKids.size() ? oldKids[oldIndex] : nullptr)) listChanged = true;
        ++oldIndex;
        if (!cr.opaque) Update(cr, changed);
        kids.push_back(*cr.entry);
      } else if (!found && child->templatePath().empty()) {
        kids.push_back(NewObject(child, r.path + "/" + child->name()));
        listChanged = true;
      }  // else made from a template by a step: not written
    }
    if (oldIndex != oldKids.size()) listChanged = true;
    if (listChanged) {
      if (kids.empty())
        e.erase("children");
      else
        e["children"] = kids;
      mine = true;
    } else if (e.contains("children")) {
      // Same children in the same order: copied back to carry their own updates, without marking
      // this object as changed.
      e["children"] = kids;
    }
    if (mine) changed.push_back(r.path);
    return mine;
  }
};

SceneFile::SceneFile() : impl_(std::make_unique<Impl>()) {}
SceneFile::~SceneFile() = default;

bool SceneFile::Open(const std::filesystem::path& file, const std::string& label, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return error = label + ": cannot be read", false;
  std::stringstream text;
  text << in.rdbuf();
  original_ = text.str();
  Impl& m = *impl_;
  if (!ParseJsonText(original_, label, m.built, error)) return false;
  m.doc = Ordered::parse(original_, nullptr, false);
  if (m.doc.is_discarded() || !m.built.is_object() || !m.built.contains("objects") || !m.built["objects"].is_array())
    return error = label + " /objects: a scene file needs an \"objects\" list", false;
  SceneBuilder builder(label);
  if (!builder.Validate(m.built["objects"], "/objects", error)) return false;
  Runtime& runtime = Runtime::Current();
  m.scene = &runtime.CreateScene(file.stem().string(), -1);
  runtime.SetActiveScene(*m.scene);
  std::vector<GameObject*> roots = builder.Build(m.built["objects"], *m.scene, nullptr, "/objects");
  builder.ApplyFields();
  for (GameObject* g : roots) ObjectLifecycle::RefreshActive(g);
  auto& entries = m.doc["objects"];
  for (size_t i = 0; i < roots.size() && i < entries.size(); ++i)
    m.Track(&entries[i], roots[i], roots[i]->name(), entries[i].contains("template"));
  Impl::MaxId(m.doc, m.nextId);
  // A second pass, because a field may refer to an object further on and LocalIdOf gives -1 until
  // Track has stored its id. A snapshot holding -1 would look changed on Write.
  for (auto& r : m.records) {
    r.state = m.State(r.object.Get());
    for (const auto& c : r.components)
      r.fields.push_back(c && !IsTransform(c.Get()) ? m.Fields(c.Get()) : nlohmann::json::object());
  }
  return true;
}

// The first root with the top name decides: given two roots named Bus, "Bus/Door" is searched
// under the first alone, and a miss there returns null.
GameObject* SceneFile::Find(const std::string& path) const {
  if (!impl_->scene || path.empty()) return nullptr;
  const size_t slash = path.find('/');
  const std::string top = path.substr(0, slash);
  for (GameObject* g : impl_->scene->GetRootGameObjects())
    if (g->name() == top) {
      if (slash == std::string::npos) return g;
      Transform* t = g->transform()->Find(path.substr(slash + 1));
      return t ? t->gameObject() : nullptr;
    }
  return nullptr;
}

bool SceneFile::InTemplateInstance(const GameObject* object) const {
  if (const Impl::Record* r = impl_->RecordOf(object)) return r->opaque;
  // A new object: inside an instance when an ancestor is.
  for (const Transform* t = object ? object->transform()->parent() : nullptr; t; t = t->parent())
    if (const Impl::Record* up = impl_->RecordOf(t->gameObject())) return up->opaque;
  return false;
}

// Needs a successful Open before it. text is set only on success, while changed is appended to and
// may have grown when the saver fails.
bool SceneFile::Write(const AssetSaver& saver, std::string& text, std::vector<std::string>& changed,
                      std::string& error) {
  Impl& m = *impl_;
  // Runs before ids are given and writing is on, so fields are encoded just as in Open; with
  // writing on, an asset without a path would go to the saver and could compare as different. A
  // destroyed object counts as a change, so an instance cannot be removed either.
  for (auto& r : m.records) {
    if (!r.opaque) continue;
    GameObject* g = r.object.Get();
    if (!g || m.State(g) != r.state) return error = "a change inside a template instance: " + r.path, false;
  }
  for (GameObject* g : m.scene->GetRootGameObjects()) m.GiveIds(g);
  m.writing = true;
  m.saver = &saver;
  m.saverError.clear();
  // Whatever a field refers to gets its id now, while every entry is still where it was read: the updates below
  // rebuild child lists, after which an entry deeper down is no longer reachable through its record.
  for (auto& r : m.records)
    if (GameObject* g = r.object.Get(); g && !r.opaque) {
      // The saver may be called here, and again when Update encodes the same fields, so it can see
      // one asset several times in a Write.
      m.objectPath = r.path;
      for (const auto& c : g->Components())
        if (!IsTransform(c.get())) m.Fields(c.get());
    }
  auto& entries = m.doc["objects"];
  Ordered list = Ordered::array();
  for (auto& r : m.records)
    if (r.entry && !r.object && !r.opaque) {
      // A top-level object that went.
      bool top = false;
      for (auto& e : entries)
        if (&e == r.entry) top = true;
      if (top) changed.push_back(r.path);
    }
  for (GameObject* g : m.scene->GetRootGameObjects()) {
    if (Impl::Record* found = m.RecordOf(g)) {
      auto& r = *found;
      if (!r.opaque) m.Update(r, changed);
      list.push_back(*r.entry);
    } else if (g->templatePath().empty()) {
      list.push_back(m.NewObject(g, g->name()));
      changed.push_back(g->name());
    }
  }
  m.writing = false;
  if (!m.saverError.empty()) return error = m.saverError, false;
  // Works on a copy, so the keys beside objects pass through and doc keeps its own list.
  Ordered out = m.doc;
  out["objects"] = list;
  text = out.dump(1) + "\n";
  return true;
}

}  // namespace engine
