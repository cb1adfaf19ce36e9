/*
 * Credits the coins at once while the flash runs beside them: GainCount shows it and schedules
 * hideAnimoney, which undoes the two showing steps in reverse order.
 */
#include "services/ads/WatchADGainCoin.h"

#include "core/hub/Main.h"
#include "ui/widget/UITween.h"

void WatchADGainCoin::Reflect(engine::TypeInfo& t) {
  t.Field("animoney", &WatchADGainCoin::animoney);
  t.Method("GainCount", &WatchADGainCoin::GainCount).Method("hideAnimoney", &WatchADGainCoin::hideAnimoney);
}

void WatchADGainCoin::GainCount(int count) {
  if (animoney) animoney->SetActive(true);
  UITween::ShowTween("animoney", false);
  Main::Sington()->SpendCash(-count);
  // Called by name, so renaming the method means changing this string too.
  Invoke("hideAnimoney", 0.5f);
}

void WatchADGainCoin::hideAnimoney() {
  UITween::HideTween("animoney", false);
  if (animoney) animoney->SetActive(false);
}
