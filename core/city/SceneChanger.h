#pragma once
// The play scene's weather: applies the running level's preset (sky tint, ambient sky, water, sun, rain), turns
// the rain off and on for no-rain areas, and sets the sky's exposure for the road-map builder.
#include <memory>
#include <vector>

#include "core/city/WeatherData.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"

class SceneChanger : public engine::Behaviour {
  ENGINE_TYPE(SceneChanger, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // The level's weather is applied a little after creation, once the level controller has its record.
  void Awake() override { Invoke("Init", 0.3f); }
  void Init();

  // Applies preset `index` (clamped to the list, with a warning).
  void SetWeatherData(int index);
  // Authoring: stores the scene's current values into preset `index`.
  void GetWeatherData(int index);
  void SetWeather1() { SetWeatherData(0); }
  void SetWeather2() { SetWeatherData(1); }
  void SetWeather3() { SetWeatherData(2); }
  void SetWeather4() { SetWeatherData(3); }
  void SetWeather5() { SetWeatherData(4); }
  void GetWeather1() { GetWeatherData(0); }
  void GetWeather2() { GetWeatherData(1); }
  void GetWeather3() { GetWeatherData(2); }
  void GetWeather4() { GetWeatherData(3); }
  void GetWeather5() { GetWeatherData(4); }

  // A no-rain area: entered and left.
  void StopRain();
  void StartRain();

  void SetNormal();
  void SetSmallSnow();
  void SetBigSnow();

  // The preset the level's weather picks: 0 is one of the first four at random, n is preset n - 1. -1 when the
  // list is empty.
  int PresetFor(int weather);
  // The preset applied last, -1 before any.
  int appliedPreset() const { return appliedPreset_; }

  std::shared_ptr<engine::Material> sky;
  engine::Ref<engine::GameObject> rain;
  std::shared_ptr<engine::Material> water;
  std::vector<WeatherData> weatherList;
  engine::Ref<engine::GameObject> light;
  bool startRain = false;

 private:
  int Clamped(int index, const char* what) const;
  const WeatherData* RainTestPreset();
  int appliedPreset_ = -1;
};
