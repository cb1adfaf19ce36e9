#include "tools/utilities/SkySplines.h"

#include "engine/object/GameObject.h"

void SkySplines::Reflect(engine::TypeInfo& t) {
  t.Field("roads", &SkySplines::roads);
  t.Method("HideRoads", &SkySplines::HideRoads);
}

void SkySplines::Start() {
  roads.clear();
  for (auto* spline : GetComponentsInChildren<engine::Spline>(true)) roads.emplace_back(spline);
  Invoke("HideRoads", 0.1f);
}

void SkySplines::HideRoads() {
  for (auto& road : roads)
    if (road) road->gameObject()->SetActive(false);
}
