/*
 * Switches six parts of the city on or off in one call, and either keeps the city's object across
 * scene loads or destroys it.
 */
#include "core/city/TwoCityScene.h"

void TwoCityScene::Reflect(engine::TypeInfo& t) {
  t.Field("mainCity", &TwoCityScene::mainCity);
  t.Field("sunCity", &TwoCityScene::sunCity);
  t.Field("AirPortFar", &TwoCityScene::AirPortFar);
  t.Field("AirPortNear", &TwoCityScene::AirPortNear);
  t.Field("islands", &TwoCityScene::islands);
  t.Field("water", &TwoCityScene::water);
}

void TwoCityScene::SetCity(bool main, bool sun, bool airportFar, bool airportNear, bool islandsOn, bool waterOn) {
  // Pairs each part with its flag so that one loop can apply them and skip unset references.
  const std::pair<engine::GameObject*, bool> parts[] = {
      {mainCity.Get(), main},           {sunCity.Get(), sun},       {AirPortFar.Get(), airportFar},
      {AirPortNear.Get(), airportNear}, {islands.Get(), islandsOn}, {water.Get(), waterOn}};
  for (const auto& [part, on] : parts)
    if (part) part->SetActive(on);
}

void TwoCityScene::SetDontDestroyOnLoad(bool keep) {
  // False destroys the whole game object, this component included.
  if (keep)
    engine::KeepAcrossLoads(gameObject());
  else
    engine::Destroy(gameObject());
}
