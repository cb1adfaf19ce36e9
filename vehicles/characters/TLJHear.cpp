/*
 * Steps a stored angle towards the steering each frame and writes it to the transform, so a swing
 * from -10 to 10 degrees takes 0.4 s.
 */
#include "vehicles/characters/TLJHear.h"

#include "engine/axes/VirtualInput.h"
#include "engine/core/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

void TLJHear::Update() {
  nowangel = engine::Mathf::MoveTowards(nowangel, 10 * engine::VirtualInput::GetAxis("Horizontal"),
                                        50 * engine::Time::deltaTime());
  transform()->SetLocalEulerAngles({-90, nowangel, 0});
}
