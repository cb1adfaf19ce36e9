/*
 * Brings up the current advert network when the scene starts and passes application pauses on to
 * it. Without a network, Start ends after its first log line and pauses are only logged.
 */
#include "services/shell/MyAppStart.h"

#include "engine/ads/AdNetwork.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

void MyAppStart::Reflect(engine::TypeInfo& t) {
  t.Field("appKey", &MyAppStart::appKey);
  t.Field("setAdaptersDebug", &MyAppStart::setAdaptersDebug);
}

void MyAppStart::Start() {
  engine::Log::Info("MyAppStart Start");
  engine::AdNetwork* network = engine::AdNetwork::Current();
  if (!network) return;
  // Callbacks, the integration check and the user id are all set before Init, while adapter
  // debugging is switched on after it.
  network->SetClientSideCallbacks(true);
  engine::Log::Info("MyAppStart advertiser id : " + network->AdvertiserId());
  engine::Log::Info("MyAppStart validateIntegration");
  network->ValidateIntegration();
  engine::Log::Info("MyAppStart engine version " + engine::Runtime::Current().GetDevice().Version() +
                    ", initialising the advert network");
  network->SetUserId("uniqueUserId");
  network->Init(appKey, {});
  if (setAdaptersDebug) network->SetAdaptersDebug(true);
}

void MyAppStart::OnApplicationPause(bool paused) {
  engine::Log::Info(std::string("MyAppStart OnApplicationPause ") + (paused ? "True" : "False"));
  if (engine::AdNetwork* network = engine::AdNetwork::Current()) network->OnApplicationPause(paused);
}
