#pragma once
// One weather preset of the city: sky tint, ambient sky, water and sun colours, sun intensity, rain.
#include "engine/core/Color.h"
#include "engine/object/TypeInfo.h"

struct WeatherData {
  ENGINE_RECORD(WeatherData)
  static void Reflect(engine::TypeInfo& t) {
    t.Field("skyBoxColor", &WeatherData::skyBoxColor);
    t.Field("skyColor", &WeatherData::skyColor);
    t.Field("waterColor", &WeatherData::waterColor);
    t.Field("lightColor", &WeatherData::lightColor);
    t.Field("lightValue", &WeatherData::lightValue);
    t.Field("rain", &WeatherData::rain);
  }

  engine::Color skyBoxColor = engine::Color::White();
  engine::Color skyColor = engine::Color::White();
  engine::Color waterColor = engine::Color::White();
  engine::Color lightColor = engine::Color::White();
  float lightValue = 1.0f;
  bool rain = false;
};
