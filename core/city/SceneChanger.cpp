/*
 * Turns the running level's weather number into an entry of weatherList and writes that entry to
 * the skybox, ambient light, water, sun and rain object. Init picks the entry through PresetFor,
 * and SetWeatherData applies it and remembers its index in appliedPreset_. StopRain and StartRain
 * look that index up later, so they touch the rain only where the preset has any. GetWeatherData
 * copies the other way, from the scene into a preset.
 */
#include "core/city/SceneChanger.h"

#include <algorithm>
#include <string>

#include "core/city/IRunningLevel.h"
#include "core/hub/Main.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Random.h"

void SceneChanger::Reflect(engine::TypeInfo& t) {
  t.Field("sky", &SceneChanger::sky);
  t.Field("rain", &SceneChanger::rain);
  t.Field("water", &SceneChanger::water);
  t.Field("weatherList", &SceneChanger::weatherList);
  t.Field("light", &SceneChanger::light);
  t.Method("Init", &SceneChanger::Init);
  t.Method("SetWeather1", &SceneChanger::SetWeather1);
  t.Method("SetWeather2", &SceneChanger::SetWeather2);
  t.Method("SetWeather3", &SceneChanger::SetWeather3);
  t.Method("SetWeather4", &SceneChanger::SetWeather4);
  t.Method("SetWeather5", &SceneChanger::SetWeather5);
  t.Method("GetWeather1", &SceneChanger::GetWeather1);
  t.Method("GetWeather2", &SceneChanger::GetWeather2);
  t.Method("GetWeather3", &SceneChanger::GetWeather3);
  t.Method("GetWeather4", &SceneChanger::GetWeather4);
  t.Method("GetWeather5", &SceneChanger::GetWeather5);
  t.Method("StopRain", &SceneChanger::StopRain);
  t.Method("StartRain", &SceneChanger::StartRain);
  t.Method("SetNormal", &SceneChanger::SetNormal);
  t.Method("SetSmallSnow", &SceneChanger::SetSmallSnow);
  t.Method("SetBigSnow", &SceneChanger::SetBigSnow);
}

// With no registered level controller or no running level, the scene keeps its current look and
// appliedPreset_ is left alone.
void SceneChanger::Init() {
  const IRunningLevel* running = IRunningLevel::Registered();
  std::shared_ptr<LevelDataData> level = running ? running->CurrentLevelData() : nullptr;
  if (!level) return;
  const int preset = PresetFor(level->weather());
  if (preset >= 0) SetWeatherData(preset);
}

// Gives -1 only for an empty list, otherwise an index that exists. With five presets, 7 is logged
// and becomes 4, and -2 becomes 0.
int SceneChanger::Clamped(int index, const char* what) const {
  const int last = static_cast<int>(weatherList.size()) - 1;
  if (last < 0) return -1;
  if (index < 0 || index > last) {
    const int clamped = std::clamp(index, 0, last);
    engine::Log::Warning(std::string(what) + ": weather preset " + std::to_string(index) + " is not in the list of " +
                             std::to_string(weatherList.size()) + "; using " + std::to_string(clamped),
                         name());
    return clamped;
  }
  return index;
}

int SceneChanger::PresetFor(int weather) {
  if (weatherList.empty()) return -1;
  if (weather == 0) {
    // A list shorter than four lowers the bound, so three presets give three choices.
    const int choices = std::min(4, static_cast<int>(weatherList.size()));
    return engine::Random::Range(0, choices);
  }
  // Level weathers count from 1 and the list from 0: weather 3 is preset 2.
  return Clamped(weather - 1, "weather");
}

void SceneChanger::SetWeatherData(int index) {
  index = Clamped(index, "SetWeatherData");
  if (index < 0) return;
  const WeatherData& preset = weatherList[static_cast<size_t>(index)];
  // Stored after clamping, so the rain test later sees the preset really applied, not the one
  // asked for.
  appliedPreset_ = index;
  // Every target is optional; a missing one is skipped and the rest of the preset still applies.
  if (auto skybox = engine::RenderSettings::skybox()) skybox->SetColor("_Tint", preset.skyBoxColor);
  engine::RenderSettings::SetAmbientSkyColor(preset.skyColor);
  if (water) water->SetColor("_horizonColor", preset.waterColor);
  if (light) {
    if (auto* sun = light->GetComponent<engine::Light>()) {
      sun->color = preset.lightColor;
      sun->intensity = preset.lightValue;
    }
  }
  if (rain) rain->SetActive(preset.rain);
}

// A value whose scene object is missing keeps what the preset already held. appliedPreset_ does
// not change.
void SceneChanger::GetWeatherData(int index) {
  index = Clamped(index, "GetWeatherData");
  if (index < 0) return;
  WeatherData& preset = weatherList[static_cast<size_t>(index)];
  if (auto skybox = engine::RenderSettings::skybox()) preset.skyBoxColor = skybox->GetColor("_Tint");
  preset.skyColor = engine::RenderSettings::ambientSkyColor();
  if (water) preset.waterColor = water->GetColor("_horizonColor");
  if (light) {
    if (auto* sun = light->GetComponent<engine::Light>()) {
      preset.lightColor = sun->color;
      preset.lightValue = sun->intensity;
    }
  }
  if (rain) preset.rain = rain->activeSelf();
}

// The result points into weatherList, so it must not be kept across a change of that vector. On
// nullptr both callers leave the rain as it is.
const WeatherData* SceneChanger::RainTestPreset() {
  // The preset in use; before any was applied, the one the current mode's chosen level names (a random level
  // weather names none yet).
  int index = appliedPreset_;
  if (index < 0) {
    auto mode = Main::Sington()->GetNowModeData();
    auto level = mode ? mode->nowLevelData() : nullptr;
    if (!level || level->weather() == 0) return nullptr;
    index = Clamped(level->weather() - 1, "weather");
  }
  return index < 0 ? nullptr : &weatherList[static_cast<size_t>(index)];
}

// Hides the rain object but leaves the preset's own rain flag true, which is what lets StartRain
// pass the same test and show it again.
void SceneChanger::StopRain() {
  const WeatherData* preset = RainTestPreset();
  if (!preset || !preset->rain) return;
  if (rain) rain->SetActive(false);
  // Stays true from here until StartRain brings the rain back.
  startRain = true;
}

void SceneChanger::StartRain() {
  const WeatherData* preset = RainTestPreset();
  if (!preset || !preset->rain) return;
  if (rain) rain->SetActive(true);
  startRain = false;
}

// Writes to the skybox the render settings hold at the time of the call, and does nothing when
// there is none.
void SceneChanger::SetNormal() {
  if (auto skybox = engine::RenderSettings::skybox()) skybox->SetFloat("_Exposure", 1.73f);
}

void SceneChanger::SetSmallSnow() {
  if (auto skybox = engine::RenderSettings::skybox()) skybox->SetFloat("_Exposure", 1.15f);
}

void SceneChanger::SetBigSnow() {
  if (sky) sky->SetFloat("_Exposure", 0.83f);
}
