#include "missions/InGameMission.h"

ENGINE_REGISTER(InGameMission)

void InGameMission::Reflect(engine::TypeInfo& t) {
  t.Field("completeMissionNumber", &InGameMission::completeMissionNumber);
  t.Field("mainTarget", &InGameMission::mainTarget);
  t.Field("othertarget", &InGameMission::othertarget);
}
