/*
 * Makes the progress counter and both target lists reachable by name through reflection.
 */
#include "missions/InGameMission.h"

void InGameMission::Reflect(engine::TypeInfo& t) {
  t.Field("completeMissionNumber", &InGameMission::completeMissionNumber);
  t.Field("mainTarget", &InGameMission::mainTarget);
  t.Field("othertarget", &InGameMission::othertarget);
}
