/*
 * Each frame sets the lamps straight from the input axes, while the reversing sound depends on
 * real motion as well. The lamps are simply rewritten every time; the sound is a repeating call,
 * so isBackPlaying remembers whether it is already scheduled.
 */
#include "vehicles/accessories/CarLightsCtrl.h"

#include "engine/axes/VirtualInput.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sound/AudioManager.h"

void CarLightsCtrl::Reflect(engine::TypeInfo& t) {
  t.Field("breakLight", &CarLightsCtrl::breakLight);
  t.Field("rightLight", &CarLightsCtrl::rightLight);
  t.Field("leftLight", &CarLightsCtrl::leftLight);
  t.Field("isBackPlaying", &CarLightsCtrl::isBackPlaying);
  t.Method("PlayBackSound", &CarLightsCtrl::PlayBackSound);
}

void CarLightsCtrl::SetLightsOn(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
  for (const auto& o : objects)
    if (o) o->SetActive(on);
}

void CarLightsCtrl::PlayBackSound() {
  engine::AudioManager::PlaySound3DAtPosition("CarBackSound", transform()->position(), 1);
}

void CarLightsCtrl::Update() {
  const float h = engine::VirtualInput::GetAxis("Horizontal");
  const float v = engine::VirtualInput::GetAxis("Vertical");
  SetLightsOn(rightLight, h > 0 && v != 0);
  SetLightsOn(leftLight, h < 0 && v != 0);
  SetLightsOn(breakLight, engine::VirtualInput::GetButton("Jump"));
  bool backing = false;
  // Negative throttle alone may just be braking, so the velocity is also checked in local space: z
  // of -3 beeps, -1.5 or any forward roll does not.
  if (v < 0)
    if (auto* body = gameObject()->GetComponentInParent<engine::Rigidbody>(true))
      backing = transform()->InverseTransformVector(body->velocity()).z < -2;
  if (backing) {
    // Without this test every frame of reversing would schedule another repeating call.
    if (!isBackPlaying) {
      isBackPlaying = true;
      InvokeRepeating("PlayBackSound", 0.1f, 1);
    }
  } else if (isBackPlaying) {
    isBackPlaying = false;
    CancelInvoke("PlayBackSound");
  }
}
