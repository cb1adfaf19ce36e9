/*
 * Takes a task's car, paint, wheel and level requirements from the layout data, and compares the
 * current car's key with the required one after a delay.
 */
#include "missions/tasks/CarNeedDetect.h"

#include "core/hub/Main.h"

void CarNeedDetect::Reflect(engine::TypeInfo& t) {
  t.Field("needCar", &CarNeedDetect::needCar);
  t.Field("CarName", &CarNeedDetect::CarName);
  t.Field("needPaint", &CarNeedDetect::needPaint);
  t.Field("paintId", &CarNeedDetect::paintId);
  t.Field("needWheel", &CarNeedDetect::needWheel);
  t.Field("wheelId", &CarNeedDetect::wheelId);
  t.Field("needFullLevel", &CarNeedDetect::needFullLevel);
  t.Field("missionId", &CarNeedDetect::missionId);
  // Start schedules Detect through Invoke by this name, so the two texts must stay the same.
  t.Method("Detect", &CarNeedDetect::Detect);
}

void CarNeedDetect::GetExData() {
  EasyPrefabExData::GetExData();
  RegisterValue(needCar, "needCar");
  RegisterValue(CarName, "CarName");
  RegisterValue(needPaint, "needPaint");
  RegisterValue(paintId, "paintId");
  RegisterValue(needWheel, "needWheel");
  RegisterValue(wheelId, "wheelId");
  RegisterValue(needFullLevel, "needFullLevel");
  RegisterValue(missionId, "missionId");
}

void CarNeedDetect::Detect() {
  auto mode = Main::Sington()->GetNowModeData();
  auto car = mode ? mode->nowCar() : nullptr;
  if (!car) return;
  // With needCar off, whatever car is in use passes; with it on, the key must equal CarName
  // exactly.
  [[maybe_unused]] const bool carOk = !needCar || car->Key == CarName;
}
