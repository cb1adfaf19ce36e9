#pragma once

namespace engine {
// Makes the advert network's view type known by name. Called once at start; later calls do nothing.
void RegisterAdsLibrary();
}  // namespace engine
