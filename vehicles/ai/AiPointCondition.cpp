/*
 * Exposes the driving conditions for one autopilot point to the engine's reflection and formats
 * them as one line of log text.
 */
#include "vehicles/ai/AiPointCondition.h"

#include "engine/object/FieldCodec.h"

void AiPointCondition::Reflect(engine::TypeInfo& t) {
  t.Field("brakeEnable", &AiPointCondition::brakeEnable);
  t.Field("backwardEnable", &AiPointCondition::backwardEnable);
  t.Field("backwardMinAngleOffset", &AiPointCondition::backwardMinAngleOffset);
  t.Field("maxMotorInput", &AiPointCondition::maxMotorInput);
  t.Field("brakeDistacne", &AiPointCondition::brakeDistacne);
  t.Field("stopMaxSpeed", &AiPointCondition::stopMaxSpeed);
  t.Field("actionMinSpeed", &AiPointCondition::actionMinSpeed);
  t.Field("speedDownDistacne", &AiPointCondition::speedDownDistacne);
  t.Field("stopMaxDistance", &AiPointCondition::stopMaxDistance);
}

// The values carry no labels, so a reader of the log has to know their order: the brake and
// reverse flags, then the motor input, then the distances and speeds as listed below. The text
// opens with an arrow, so it can be appended directly to a name.
std::string AiPointCondition::ToString() const {
  auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
  auto num = [](float f) { return engine::FieldTraits<float>::ToText(f); };
  return " -> " + flag(brakeEnable) + " -> " + flag(backwardEnable) + " -> " + num(maxMotorInput) + " -> " +
         num(brakeDistacne) + " -> " + num(stopMaxSpeed) + " -> " + num(actionMinSpeed) + " -> " +
         num(speedDownDistacne) + " -> " + num(stopMaxDistance);
}
