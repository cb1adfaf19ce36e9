/*
 * Tracks the plane's health, its time off the ground and its stage of destruction. Collisions and
 * fixed steps look for damaging hits and hard touchdowns, and both lead to StartDestory. From
 * there delayed calls by name run SetDestory and then, through the `onDestroy` event,
 * ShowGameOver, which hands the crash to the level. Wheels and body can both report the same
 * landing, so they share `airborneTime_`, and whichever comes first clears it.
 */
#include "vehicles/air/AirCraftState.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/WheelCollider.h"
#include "engine/runtime/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/sound/AudioManager.h"
#include "vehicles/air/AirplaneAudio.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/control/VehicleLevel.h"

namespace {
constexpr int kGroundLayer = 10;
constexpr int kWaterLayer = 4;
}  // namespace

void AirCraftState::Reflect(engine::TypeInfo& t) {
  t.Field("hp", &AirCraftState::hp);
  t.Field("maxHeight", &AirCraftState::maxHeight);
  t.Field("state", &AirCraftState::state);
  t.Field("hitEffect", &AirCraftState::hitEffect);
  t.Field("fireEffct", &AirCraftState::fireEffct);
  t.Field("expoEffct", &AirCraftState::expoEffct);
  t.Field("waterEffect", &AirCraftState::waterEffect);
  t.Field("breakBodys", &AirCraftState::breakBodys);
  t.Field("uper", &AirCraftState::uper);
  t.Field("center", &AirCraftState::center);
  t.Field("powerValue", &AirCraftState::powerValue);
  t.Field("rigibody", &AirCraftState::rigibody);
  t.Field("waterumber", &AirCraftState::waterumber);
  t.Field("maxTouchdownSpeed", &AirCraftState::maxTouchdownSpeed);
  t.Field("maxTouchdownSinkSpeed", &AirCraftState::maxTouchdownSinkSpeed);
  t.Method("StartDestory", &AirCraftState::StartDestory);
  t.Method("SetDestory", &AirCraftState::SetDestory);
  t.Method("ShowGameOver", &AirCraftState::ShowGameOver);
  t.Method("OnGameEnd", &AirCraftState::OnGameEnd);
}

void AirCraftState::Start() {
  // Subscribing twice would double each reaction, such as the hit sound, so the handlers are added
  // once even if Start runs again.
  if (!subscribed_) {
    subscribed_ = true;
    engine::Ref<AirCraftState> self(this);
    onHit.Subscribe(this, [self] {
      if (AirCraftState* s = self.Get()) s->OnHeilicopterHit();
    });
    onDestroy.Subscribe(this, [self] {
      if (AirCraftState* s = self.Get()) s->OnHeilicopterDestroy();
    });
    // This event belongs to the level rather than to the plane, so the handler tests its Ref
    // before use.
    VehicleLevel::LevelEnded().Subscribe(this, [self] {
      if (AirCraftState* s = self.Get()) s->OnGameEnd();
    });
  }
  airplaneAudio = engine::Ref<AirplaneAudio>(GetComponent<AirplaneAudio>());
}

void AirCraftState::FixedUpdate() {
  engine::Rigidbody* body = rigibody ? rigibody.Get() : GetComponent<engine::Rigidbody>();
  if (!body || state == HelicoperState::Destroying || state == HelicoperState::Destroy) return;
  bool grounded = false;
  for (engine::WheelCollider* wheel : GetComponentsInChildren<engine::WheelCollider>()) grounded |= wheel->isGrounded();
  // The velocity before the step that meets the ground, not the one the ground has already stopped.
  const engine::Vector3 approach = approach_;
  // Replaced only after the old value has been copied. OnCollisionEnter reads this field too when
  // the body touches the ground first.
  approach_ = body->velocity();
  if (!grounded) {
    airborneTime_ += engine::Time::fixedDeltaTime();
    return;
  }
  // Tested before the timer is cleared. A 0.3 s hop resets the time without being judged, so short
  // hops never add up to a flight.
  const bool landed = airborneTime_ >= 1;
  airborneTime_ = 0;
  if (landed) CheckTouchdown(approach);
}

void AirCraftState::CheckTouchdown(const engine::Vector3& velocity) {
  // `sink` is positive on the way down and negative in a climb. Both limits are inclusive: with
  // the defaults, 60 along the nose and sinking 5 passes, while 50 and sinking 7 destroys the
  // plane.
  const float along = engine::Vector3::Dot(velocity, transform()->forward()), sink = -velocity.y;
  if (along <= maxTouchdownSpeed && sink <= maxTouchdownSinkSpeed) return;
  char text[96];
  std::snprintf(text, sizeof text, " at %.1f m/s, sinking %.1f m/s", static_cast<double>(along),
                static_cast<double>(sink));
  engine::Log::Info("Hard landing: " + gameObject()->name() + text);
  StartDestory();
}

engine::GameObject* AirCraftState::Effect(const std::shared_ptr<engine::Template>& effect, const char* part,
                                          const engine::Vector3& at, const engine::Quaternion& rotation,
                                          engine::Transform* parent) {
  if (!effect) {
    engine::Log::Error(std::string("AirCraftState: no ") + part + " on " + gameObject()->name(), name());
    return nullptr;
  }
  return engine::Instantiate(effect, at, rotation, parent);
}

void AirCraftState::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other) return;
  // Ground contact leaves this method here, so it costs no `hp`; only the touchdown limits decide.
  if (other->layer() == kGroundLayer) {
    // The body meeting the ground after a flight (before the wheels, or without them) is a touchdown too.
    if (airborneTime_ >= 1 && state != HelicoperState::Destroying && state != HelicoperState::Destroy) {
      // Clearing the time keeps FixedUpdate from judging the same landing again when the wheels
      // touch.
      airborneTime_ = 0;
      CheckTouchdown(approach_);
    }
    return;
  }
  const std::string& tag = other->tag();
  if (tag == "Player" || tag == "ForkliftBox" || tag == "TruckBody") return;
  // The first contact is read below, and calling front() on an empty list is undefined.
  if (collision.contacts.empty()) return;
  const engine::ContactPoint& contact = collision.contacts.front();
  engine::Transform* part = uper.Get();
  if (!part) {
    engine::Log::Error("AirCraftState: no uper on " + gameObject()->name() + ", the hit counts nothing", name());
    return;
  }
  engine::Collider* own = contact.thisCollider.Get();
  engine::Transform* touched = own ? own->transform() : nullptr;
  // Only the first contact is judged, and it counts only if the plane's touched collider is `uper`
  // or lies below it.
  if (!touched || !(touched == part || touched->IsChildOf(part))) return;
  Effect(hitEffect, "hitEffect", contact.point, engine::Quaternion::Identity());
  onHit.Invoke();
  hp -= 1;
  // The state test keeps hits on a burning plane from starting the sequence again, although `hp`
  // goes on falling below 0.
  if (hp <= 0 && (state == HelicoperState::Land || state == HelicoperState::Fly)) StartDestory();
}

void AirCraftState::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->gameObject()->layer() != kWaterLayer) return;
  // `waterumber` is the number of splashes left: with 4, the fifth entry shows nothing. Without an
  // effect none is spent.
  if (!waterEffect || waterumber <= 0) return;
  waterumber -= 1;
  engine::Instantiate(waterEffect, transform()->position(), engine::Quaternion::Identity());
  engine::Log::Info("------------Enter water");
}

void AirCraftState::OnHeilicopterHit() { engine::AudioManager::PlaySound3DFollowTransform("BodyHit", transform(), 1); }

void AirCraftState::StartDestory() {
  // Set first, because this state stops further touchdown checks and keeps later hits from
  // restarting the sequence.
  state = HelicoperState::Destroying;
  if (engine::Transform* c = center.Get())
    Effect(fireEffct, "fireEffct", c->position(), c->rotation(), c);
  else
    engine::Log::Error("AirCraftState: no center on " + gameObject()->name() + ", no fire", name());
  // The string is the method name registered in Reflect, so a rename has to change both.
  Invoke("SetDestory", 2);
}

void AirCraftState::SetDestory() {
  state = HelicoperState::Destroy;
  // The wreck flies at the plane's size, not the vanished plane's nothing: its sizes are taken first.
  std::vector<engine::Vector3> sizes;
  // An empty slot still adds an entry, which keeps `sizes` and `breakBodys` in step for the
  // indexed loop below.
  for (auto& piece : breakBodys) sizes.push_back(piece ? piece->transform()->lossyScale() : engine::Vector3::One());
  transform()->SetLocalScale(engine::Vector3::Zero());
  if (engine::Transform* c = center.Get())
    Effect(expoEffct, "expoEffct", c->position(), c->rotation());
  else
    engine::Log::Error("AirCraftState: no center on " + gameObject()->name() + ", no explosion", name());
  // Raised while the plane is still active, so the handler can play its sound at the plane's
  // transform and schedule ShowGameOver.
  onDestroy.Invoke();
  for (size_t i = 0; i < breakBodys.size(); ++i) {
    engine::GameObject* original = breakBodys[i].Get();
    if (!original) continue;
    engine::GameObject* copy =
        engine::Instantiate(original, original->transform()->position(), original->transform()->rotation());
    copy->transform()->SetLocalScale(sizes[i]);
    copy->AddComponent<engine::Rigidbody>()->SetMass(2000);
    auto* filter = copy->GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh()) {
      engine::Log::Error("AirCraftState: wreck piece " + original->name() + " has no mesh, no collider", name());
      // Such a piece keeps its rigid body and size; it only goes without the hull added below.
      continue;
    }
    auto* hull = copy->AddComponent<engine::MeshCollider>();
    // Physics engines such as PhysX need a convex shape for a mesh collider on a moving body.
    hull->SetConvex(true);
    hull->SetMesh(filter->sharedMesh()->vertices(), filter->sharedMesh()->triangles());
  }
  // Comes last, since the effects, handlers and copies above all work from the plane's objects.
  gameObject()->SetActive(false);
}

void AirCraftState::OnHeilicopterDestroy() {
  engine::AudioManager::PlaySound3DFollowTransform("Explo", transform(), 1);
  // Without a level or a follow camera only the shake is skipped; the game-over call is scheduled
  // regardless.
  if (VehicleLevel* level = VehicleLevel::Current())
    if (SmoothFollow* camera = level->LevelFollowCamera()) camera->ShakeCamera(1, 10, 30, 90, false);
  Invoke("ShowGameOver", 1);
}

void AirCraftState::ShowGameOver() {
  if (VehicleLevel* level = VehicleLevel::Current()) level->CarDead();
}

void AirCraftState::OnGameEnd() {
  AirplaneAudio* audio = airplaneAudio.Get();
  if (!audio) return;
  // The master volumes go to zero as well as the sources being disabled, so whatever is still
  // scaled by them comes out silent.
  audio->m_AdvancedSetttings.engineMasterVolume = 0;
  audio->m_AdvancedSetttings.windMasterVolume = 0;
  if (engine::AudioSource* s = audio->m_EngineSoundSource.Get()) s->SetEnabled(false);
  if (engine::AudioSource* s = audio->m_WindSoundSource.Get()) s->SetEnabled(false);
}
