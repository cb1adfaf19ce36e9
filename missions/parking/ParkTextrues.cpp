/*
 * Sets the material's tint in `Start` and shifts its texture offset by `speed` per second in
 * `Update`; without a renderer or a material nothing visible changes.
 */
#include "missions/parking/ParkTextrues.h"

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Time.h"

void ParkTextrues::Reflect(engine::TypeInfo& t) {
  t.Field("vec", &ParkTextrues::vec);
  t.Field("speed", &ParkTextrues::speed);
  t.Field("color", &ParkTextrues::color);
}

void ParkTextrues::Start() {
  if (auto* renderer = GetComponent<engine::Renderer>())
    if (auto material = renderer->material()) material->SetColor("_TintColor", color);
}

void ParkTextrues::Update() {
  vec.x += speed * engine::Time::deltaTime();
  if (auto* renderer = GetComponent<engine::Renderer>())
    if (auto material = renderer->material()) material->SetTextureOffset("_MainTex", vec);
  // The offset just reached is applied first; 1.02, for example, then becomes 0 for the next
  // frame.
  if (vec.x > 1) vec.x = 0;
}
