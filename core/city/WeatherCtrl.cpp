/*
 * Sets the sky material's exposure for three looks, darker as the snow gets heavier (1.73, 1.15,
 * 0.83). The two snowy looks also activate their own effect object, and unset references are
 * skipped.
 */
#include "core/city/WeatherCtrl.h"

void WeatherCtrl::Reflect(engine::TypeInfo& t) {
  t.Field("sky", &WeatherCtrl::sky);
  t.Field("snow1", &WeatherCtrl::snow1);
  t.Field("snow2", &WeatherCtrl::snow2);
  t.Method("SetNormal", &WeatherCtrl::SetNormal);
  t.Method("SetSmallSnow", &WeatherCtrl::SetSmallSnow);
  t.Method("SetBigSnow", &WeatherCtrl::SetBigSnow);
}

void WeatherCtrl::SetNormal() {
  if (sky) sky->SetFloat("_Exposure", 1.73f);
}

void WeatherCtrl::SetSmallSnow() {
  if (sky) sky->SetFloat("_Exposure", 1.15f);
  if (snow1) snow1->SetActive(true);
}

void WeatherCtrl::SetBigSnow() {
  if (sky) sky->SetFloat("_Exposure", 0.83f);
  if (snow2) snow2->SetActive(true);
}
