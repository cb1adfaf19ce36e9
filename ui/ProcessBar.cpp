/*
 * Fill sets a target and Update moves the shown amount towards it, with Show passing that amount
 * to the image.
 */
#include "ui/ProcessBar.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

void ProcessBar::Reflect(engine::TypeInfo& t) {
  t.Field("image", &ProcessBar::image);
  t.Field("unit", &ProcessBar::unit);
  t.Field("speed", &ProcessBar::speed);
}

void ProcessBar::Fill(const std::vector<engine::Ref<ProcessBar>>* list, float value) {
  if (!list) return;
  for (const auto& bar : *list)
    if (ProcessBar* b = bar.Get()) b->Fill(value);
}

void ProcessBar::Fill(float value) {
  // With a unit of 0.25, a value of 0.6 is 2.4 units, rounds to 2 and becomes 0.5. A unit of 0 or
  // less turns rounding off.
  target = unit > 0 ? std::round(value / unit) * unit : value;
  if (!filled_) shown = target;
  filled_ = true;
  Show();
}

void ProcessBar::Update() {
  if (!filled_ || shown == target) return;
  // MoveTowards stops exactly at the target, so the equality test above ends the stepping.
  shown = engine::Mathf::MoveTowards(shown, target, speed * engine::Time::deltaTime());
  Show();
}

void ProcessBar::Show() {
  if (!image) image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
  if (engine::Image* i = image.Get()) i->SetFillAmount(shown);
}
