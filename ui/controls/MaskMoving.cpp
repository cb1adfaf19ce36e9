/*
 * Counts game time up to `eachtime`, then moves the image's fill by one `speed` step towards full
 * or empty, depending on `isshow`.
 */
#include "ui/controls/MaskMoving.h"

#include "engine/runtime/Time.h"

void MaskMoving::Reflect(engine::TypeInfo& t) {
  t.Field("eachtime", &MaskMoving::eachtime)
      .Field("speed", &MaskMoving::speed)
      .Field("image", &MaskMoving::image)
      .Field("totalLenth", &MaskMoving::totalLenth)
      .Field("duringTime", &MaskMoving::duringTime)
      .Field("isshow", &MaskMoving::isshow);
}

void MaskMoving::Update() {
  if (duringTime < eachtime) {
    duringTime += engine::Time::deltaTime();
    return;
  }
  const float fill = image ? image->fillAmount() : 0.0f;
  if (image && isshow && fill < 1)
    image->SetFillAmount(fill + speed);
  else if (image && !isshow && fill > 0)
    image->SetFillAmount(fill - speed);
  else
    SetEnabled(false);
  // Reset after the switch-off too, so a re-enabled run waits a full interval before its first
  // step.
  duringTime = 0;
}
