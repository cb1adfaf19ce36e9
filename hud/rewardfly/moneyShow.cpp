/*
 * Feeds the counter with the balance chosen by _moneyType, read afresh from the user data on each
 * call, and 0 while there is no user data.
 */
#include "hud/rewardfly/moneyShow.h"

#include "core/hub/Main.h"

void moneyShow::Reflect(engine::TypeInfo& t) { t.Field("_moneyType", &moneyShow::_moneyType); }

int moneyShow::targetValue() const {
  auto user = Main::Sington()->GetUserData();
  if (!user) return 0;
  switch (_moneyType) {
    case moneyType::money:
      return user->money();
    case moneyType::gold:
      return user->gold();
    case moneyType::tokenKey:
      return user->tokenKey();
  }
  return 0;
}
