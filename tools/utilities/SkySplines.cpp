/*
 * Switches off the objects of the listed splines shortly after the start. SearchCuevys rebuilds
 * that list from the hierarchy, inactive objects included, so roads already switched off are found
 * again.
 */
#include "tools/utilities/SkySplines.h"

#include "engine/object/GameObject.h"

void SkySplines::Reflect(engine::TypeInfo& t) {
  t.Field("roads", &SkySplines::roads);
  t.Method("SetAllRoadNoActive", &SkySplines::SetAllRoadNoActive).Method("SearchCuevys", &SkySplines::SearchCuevys);
}

// The method is named by a string, so a rename must change it here too.
void SkySplines::Start() { Invoke("SetAllRoadNoActive", 0.1f); }

void SkySplines::SetAllRoadNoActive() {
  for (auto& road : roads)
    if (road) road->gameObject()->SetActive(false);
}

void SkySplines::SearchCuevys() {
  roads.clear();
  for (auto* spline : GetComponentsInChildren<engine::Spline>(true)) roads.emplace_back(spline);
}
