/*
 * Holds an axis's value and multiplier separately, each keeping its last finite setting.
 */
#include "engine/axes/VirtualAxis.h"

#include <cmath>

namespace engine {

void VirtualAxis::Update(float value) {
  if (std::isfinite(value)) value_ = value;
}

void VirtualAxis::SetAxisMultiplier(float multiplier) {
  if (std::isfinite(multiplier)) multiplier_ = multiplier;
}

}  // namespace engine
