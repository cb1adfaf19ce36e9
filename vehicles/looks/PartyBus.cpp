/*
 * Applies a vehicle's record to its materials, wheel objects and car controller. On waking it
 * takes private material copies, does a full refresh and then listens for notifications that
 * repeat the refresh or preview a paint or wheel. The full refresh uses the current items and sets
 * the tuning, while the previews use the temporary items and touch only the looks. The last
 * texture applied is remembered, so the same choice is not loaded twice.
 */
#include "vehicles/looks/PartyBus.h"

#include "core/data/DataStoreExtensions.h"
#include "core/hub/NotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

void PartyBus::Reflect(engine::TypeInfo& t) {
  t.Field("carControl", &PartyBus::carControl);
  t.Field("CarName", &PartyBus::CarName);
  t.Field("donotChange", &PartyBus::donotChange);
  t.Field("nowConnetBody", &PartyBus::nowConnetBody);
  t.Field("changeCarTexture", &PartyBus::changeCarTexture);
  t.Field("body", &PartyBus::body);
  t.Field("changeWheelModel", &PartyBus::changeWheelModel);
  t.Field("wheel", &PartyBus::wheel);
  t.Field("wheelTransforms", &PartyBus::wheelTransforms);
  t.Method("FreashPartyBusSurface", &PartyBus::FreashPartyBusSurface);
  t.Method("FreashPartyBusSurface_Temp_Color", &PartyBus::FreashPartyBusSurface_Temp_Color);
  t.Method("FreashPartyBusSurface_Temp_Wheel", &PartyBus::FreashPartyBusSurface_Temp_Wheel);
}

std::shared_ptr<CarData> PartyBus::cardata() {
  if (garageCarData) {
    // The garage's answer replaces the cached record on each call, even when it is null; without a
    // garage, the cached record is kept once it is found.
    _cardata = garageCarData(CarName);
  } else if (DataStoreExtensions::IsNullOrEmpty(_cardata)) {
    DataStoreExtensions::InitDataStore();
    // The id is looked up before it is read as CarData, so an unknown name gives null.
    _cardata =
        DataStoreExtensions::Store().Find(CarName) ? DataStoreExtensions::TryGetCustom<CarData>(CarName) : nullptr;
  }
  return _cardata;
}

void PartyBus::FreashPartyBusSurface() {
  if (donotChange) return;
  auto data = cardata();
  // Without a record nothing is applied: paint, wheels and tuning stay as they were.
  if (DataStoreExtensions::IsNullOrEmpty(data)) {
    engine::Log::Error("PartyBus on '" + gameObject()->name() + "': no vehicle record \"" + CarName + "\"",
                       gameObject()->name());
    return;
  }
  FreshPaint(data->nowpaint());
  FreshWheel(data->nowwheel());
  if (engine::CarPhysicsController* c = carControl.Get()) {
    const float level = static_cast<float>(data->nowLevel());
    // The upgrade adds linearly: a base of 30, an add of 2 and level 3 give 36. Both values are
    // computed from the record, not from the controller, so repeated refreshes do not add up.
    c->steerAngle = data->handl() + data->handlAdd() * level;
    c->maxspeed = data->speed() + data->speedAdd() * level;
  }
}

void PartyBus::FreashPartyBusSurface_Temp_Color() {
  if (donotChange) return;
  // A preview without a record is skipped silently, unlike the full refresh, which logs an error.
  if (auto data = cardata()) FreshPaint(data->temppaint());
}

void PartyBus::FreashPartyBusSurface_Temp_Wheel() {
  if (donotChange) return;
  if (auto data = cardata()) FreshWheel(data->tempwheel());
}

// Returns null after logging when the texture is not found; the callers then keep the texture they
// have.
std::shared_ptr<engine::Texture> PartyBus::LoadTexture(const std::string& resouce, const char* what) {
  const std::string path = "CarTex/" + resouce;
  std::shared_ptr<engine::Texture> texture = engine::Resources::Load<engine::Texture2D>(path, true);
  if (!texture)
    engine::Log::Error("PartyBus on '" + gameObject()->name() + "': no " + what + " texture \"" + path + "\"",
                       gameObject()->name());
  return texture;
}

void PartyBus::FreshPaint(const std::shared_ptr<ItemData>& paintData) {
  if (!body) return;
  if (DataStoreExtensions::IsNullOrEmpty(paintData)) {
    engine::Log::Error("PartyBus on '" + gameObject()->name() + "': vehicle \"" + CarName + "\" has no paint item",
                       gameObject()->name());
    return;
  }
  // A vehicle without paint textures is tinted through the material's colour, and no resource is
  // loaded.
  if (!changeCarTexture) {
    body->SetColor("_Color", paintData->paintcolor());
    return;
  }
  const std::string& resouce = paintData->resouce();
  // The comparison is by name, so a texture whose name equals the item's resource counts as
  // already applied.
  if (bodyTexture && bodyTexture->name() == resouce) return;
  if (auto texture = LoadTexture(resouce, "paint")) {
    bodyTexture = texture;
    body->SetTexture("_MainTex", texture);
  }
}

void PartyBus::FreshWheel(const std::shared_ptr<ItemData>& wheelData) {
  // A vehicle that neither swaps its wheel models nor paints its wheels (the crane truck) has no wheel to look up.
  if (!changeWheelModel && !wheel) return;
  if (DataStoreExtensions::IsNullOrEmpty(wheelData)) {
    engine::Log::Error("PartyBus on '" + gameObject()->name() + "': vehicle \"" + CarName + "\" has no wheel item",
                       gameObject()->name());
    return;
  }
  const std::string& resouce = wheelData->resouce();
  // Swapping models takes precedence: the branch returns before the wheel material is touched,
  // even if one is set.
  if (changeWheelModel) {
    const std::string path = "Wheel/" + resouce;
    auto model = engine::Resources::Load<engine::Template>(path, true);
    if (!model) {
      engine::Log::Error("PartyBus on '" + gameObject()->name() + "': no wheel template \"" + path + "\"",
                         gameObject()->name());
      return;
    }
    // Each wheel is replaced by a new instance at its old pose, with the same scale and parent.
    // Empty entries are skipped, and a wheel stays in place if its replacement could not be made.
    for (auto& entry : wheelTransforms) {
      engine::Transform* old = entry.Get();
      if (!old) continue;
      engine::GameObject* made = engine::Instantiate(model, old->position(), old->rotation());
      if (!made) continue;
      made->transform()->SetLocalScale(old->localScale());
      made->transform()->SetParent(old->parent(), true);
      // The entry must point to the new wheel, so that the next change copies its pose and
      // replaces it in turn.
      entry = engine::Ref<engine::Transform>(made->transform());
      engine::Destroy(old->gameObject());
    }
    return;
  }
  if (!wheel) return;
  if (wheelTexture && wheelTexture->name() == resouce) return;
  if (auto texture = LoadTexture(resouce, "wheel")) {
    wheelTexture = texture;
    wheel->SetTexture("_MainTex", texture);
  }
}

void PartyBus::OwnMaterials() {
  // The originals are held in locals because the members are about to be overwritten, and the
  // renderers still refer to the originals and are matched by them.
  std::shared_ptr<engine::Material> sharedBody = body, sharedWheel = wheel;
  if (sharedBody) body = engine::Material::Copy(*sharedBody);
  if (sharedWheel) wheel = engine::Material::Copy(*sharedWheel);
  for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) {
    auto list = r->sharedMaterials();
    bool changed = false;
    for (auto& m : list) {
      if (sharedBody && m == sharedBody) m = body, changed = true;
      if (sharedWheel && m == sharedWheel) m = wheel, changed = true;
    }
    // Only renderers that used one of the two materials get their list written back.
    if (changed) r->SetSharedMaterials(list);
  }
}

void PartyBus::Awake() {
  if (!carControl) carControl = engine::Ref<engine::CarPhysicsController>(GetComponent<engine::CarPhysicsController>());
  // Must come before the first refresh, which would otherwise paint the materials shared with
  // other vehicles.
  OwnMaterials();
  FreashPartyBusSurface();
  auto* bus = NotificationCenter::DefaultCenter();
  // The notifications name methods by string, and these must match the names registered in
  // Reflect.
  bus->AddObserver(this, "FreashPartyBusSurface");
  bus->AddObserver(this, "FreashPartyBusSurface_Temp_Color");
  bus->AddObserver(this, "FreashPartyBusSurface_Temp_Wheel");
}
