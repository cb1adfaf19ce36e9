/*
 * Turns JSON descriptions of object trees into live objects and writes live objects back into the
 * same form. A template's stored description and the freshly written description of a live
 * original both end in BuildAndPlace, which validates, builds without a parent, poses and then
 * attaches. For a live original, CopyWriter serializes the subtree first and fills side tables of
 * a SceneBuilder on the way. The ids and slots in that JSON refer to those tables, so the build
 * has to use the same builder. A failed instantiation gives nullptr.
 */
#include "engine/scene/Template.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/object/ObjectHost.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/object/Scene.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

// Accepts a file that wraps the description in a "root" member as well as one that is the
// description itself. The path handed to ValidateObject follows that choice, and a description
// that fails the check yields no asset, with the reason left in `error`.
std::shared_ptr<Asset> LoadTemplateAsset(const std::filesystem::path& file, std::string& error) {
  nlohmann::json j;
  if (!ParseJsonFile(file, file.string(), j, error)) return nullptr;
  auto t = std::make_shared<Template>();
  t->root = j.is_object() && j.contains("root") ? j["root"] : j;
  SceneBuilder check(file.string());
  if (!check.ValidateObject(t->root, j.contains("root") ? "/root" : "", error)) return nullptr;
  return t;
}

namespace {

// The parent's scene wins over the active one, so a copy lands in the same scene as the object it
// will hang under.
Scene* TargetScene(Transform* parent) {
  if (parent && parent->gameObject()->scene()) return parent->gameObject()->scene();
  ObjectHost* host = ObjectHost::Current();
  return host ? host->ActiveScene() : nullptr;
}

// Builds `description` detached, poses it, places it, then runs the creation callbacks.
// `original` is the live object a copy is made of, if any: the world-keeping form keeps its world placement.
GameObject* BuildAndPlace(const nlohmann::json& description, const std::string& label, SceneBuilder& builder,
                          Transform* parent, const Vector3* position, const Quaternion* rotation,
                          bool worldPositionStays, Transform* original = nullptr) {
  Scene* scene = TargetScene(parent);
  if (!scene) {
    Log::Error("Instantiate: no scene is loaded");
    return nullptr;
  }
  std::string error;
  // Checked before anything is built, so a bad description leaves no half-made object in the
  // scene.
  if (!builder.ValidateObject(description, "", error)) {
    Log::Error(error);
    return nullptr;
  }
  GameObject* g = builder.BuildObject(description, *scene, nullptr, "");
  if (!g) return nullptr;
  builder.ApplyFields();
  Transform* t = g->transform();
  // The given pose is in world space, while SetParent below is told to keep the local pose, so it
  // is converted first. With an unrotated, unscaled parent at x = 10, a position of x = 12 becomes
  // local x = 2 and ends up at 12 again. `rotation` is dereferenced here too, so both pointers
  // must be given together.
  if (position) {
    t->SetLocalPosition(parent ? parent->InverseTransformPoint(*position) : *position);
    t->SetLocalRotation(parent ? Quaternion::Inverse(parent->rotation()) * *rotation : *rotation);
  } else if (worldPositionStays && original) {
    // The copy is built detached with the original's local pose; the world-keeping form starts from where the
    // original is in the world instead (a template's root has no parent, so its pose is already that).
    t->SetPositionAndRotation(original->position(), original->rotation());
    t->SetLocalScale(original->lossyScale());
  }
  if (parent)
    t->SetParent(parent, position ? false : worldPositionStays);
  else
    ObjectLifecycle::RefreshActive(g);
  (void)label;
  return g;
}

// Writes a live subtree; references inside it become ids, outside objects and assets go to side tables.
class CopyWriter : public SerializeContext {
 public:
  explicit CopyWriter(SceneBuilder& reader) : reader_(reader) {}

  nlohmann::json Write(GameObject* root) {
    // Ids are handed out to the whole subtree before any field is written, so a reference to an
    // object that comes later in the tree already finds its id.
    long long next = 1;
    root->VisitSubtree([&](GameObject* g) {
      ids_[g] = next++;
      for (auto& c : g->Components()) ids_[c.get()] = next++;
    });
    return WriteObject(root);
  }

  // This context only writes, so the two reading calls, this one and LoadAsset, have nothing to
  // give.
  Object* ResolveLocal(long long) override { return nullptr; }
  // Objects inside the subtree have ids from 1 up. Others get negative ones by their place in
  // `outside`: the first gets -2, the second -3, so -1 is not produced here.
  long long LocalIdOf(const Object* o) override {
    auto it = ids_.find(o);
    if (it != ids_.end()) return it->second;
    reader_.outside.emplace_back(const_cast<Object*>(o));
    return -static_cast<long long>(reader_.outside.size()) - 1;
  }
  std::shared_ptr<Asset> LoadAsset(const std::string&, std::type_index) override { return nullptr; }
  // The JSON holds just the zero-based index of the slot, and the shared pointer in the table
  // keeps the asset alive meanwhile. A null asset becomes JSON null and takes no slot.
  nlohmann::json SaveAsset(const std::shared_ptr<Asset>& a) override {
    if (!a) return nullptr;
    reader_.assetSlots.push_back(a);
    return nlohmann::json{{"assetSlot", reader_.assetSlots.size() - 1}};
  }

 private:
  nlohmann::json WriteObject(GameObject* g) {
    Transform* t = g->transform();
    // The pose is written relative to the parent, for the root as well, which is why BuildAndPlace
    // replaces the root's pose when world placement must be kept.
    Vector3 p = t->localPosition(), s = t->localScale();
    Quaternion q = t->localRotation();
    nlohmann::json o{{"id", ids_[g]},
                     {"name", g->name()},
                     {"tag", g->tag()},
                     {"layer", g->layer()},
                     {"active", g->activeSelf()},
                     {"static", g->isStatic()},
                     {"position", {p.x, p.y, p.z}},
                     {"rotation", {q.x, q.y, q.z, q.w}},
                     {"scale", {s.x, s.y, s.z}}};
    nlohmann::json comps = nlohmann::json::array();
    for (auto& c : g->Components()) {
      nlohmann::json fields = nlohmann::json::object();
      c->GetType().ForEachField([&](const TypeInfo& owner, const FieldInfo& f) {
        // A field may belong to a base class, so the component pointer is adjusted to the class
        // that declares it before the address is taken.
        f.codec->toJson(f.address(owner.Adjust(c.get())), fields[f.name], *this);
      });
      comps.push_back({{"id", ids_[c.get()]}, {"type", c->GetType().Name()}, {"fields", fields}});
    }
    o["components"] = comps;
    nlohmann::json kids = nlohmann::json::array();
    for (Transform* k : t->Children()) kids.push_back(WriteObject(k->gameObject()));
    o["children"] = kids;
    return o;
  }

  SceneBuilder& reader_;
  std::unordered_map<const Object*, long long> ids_;
};

}  // namespace

GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent, bool worldPositionStays) {
  if (!original) {
    Log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  SceneBuilder builder(original->Path());
  GameObject* g =
      BuildAndPlace(original->root, original->Path(), builder, parent, nullptr, nullptr, worldPositionStays);
  if (g) {
    // The description in the template is shared by all its instances, so the suffix goes on the
    // new object and not into the JSON.
    g->SetName(g->name() + "(Clone)");
    g->SetTemplatePath(original->Path());
  }
  return g;
}

GameObject* Instantiate(const std::shared_ptr<Template>& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  if (!original) {
    Log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  SceneBuilder builder(original->Path());
  GameObject* g = BuildAndPlace(original->root, original->Path(), builder, parent, &position, &rotation, false);
  if (g) {
    g->SetName(g->name() + "(Clone)");
    g->SetTemplatePath(original->Path());
  }
  return g;
}

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
  if (!original) {
    Log::Error("Instantiate: the original is missing");
    return nullptr;
  }
  SceneBuilder builder("copy of " + original->name());
  CopyWriter writer(builder);
  // Writing has to come before the build, because it fills the builder's tables. The JSON belongs
  // to this call alone, so the clone's name can be set directly in it.
  nlohmann::json j = writer.Write(original);
  j["name"] = original->name() + "(Clone)";
  return BuildAndPlace(j, original->name(), builder, parent, nullptr, nullptr, worldPositionStays,
                       original->transform());
}

GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  if (!original) {
    Log::Error("Instantiate: the original is missing");
    return nullptr;
  }
  SceneBuilder builder("copy of " + original->name());
  CopyWriter writer(builder);
  nlohmann::json j = writer.Write(original);
  j["name"] = original->name() + "(Clone)";
  // The original's transform is not passed, as the pose is given; the copy keeps the original's
  // local scale from the JSON.
  return BuildAndPlace(j, original->name(), builder, parent, &position, &rotation, false);
}

// Ids start at 1 again on each call, and a null root gives a JSON null.
nlohmann::json SerializeObject(GameObject* root) {
  SceneBuilder unused("");
  CopyWriter writer(unused);
  return root ? writer.Write(root) : nlohmann::json();
}

}  // namespace engine
