/*
 * Both handlers credit by spending a negative amount: num 50 reaches SpendCash as -50, so events
 * must pass positive amounts.
 */
#include "rewards/daily/GainCoin.h"

#include "core/hub/Main.h"

void GainCoin::Reflect(engine::TypeInfo& t) {
  t.Method("DailyGainCoin", &GainCoin::DailyGainCoin);
  t.Method("DailyVideoCash", &GainCoin::DailyVideoCash);
}

void GainCoin::DailyGainCoin(int num) { Main::Sington()->SpendCash(-num); }

void GainCoin::DailyVideoCash(int num) { Main::Sington()->SpendCash(-num); }
