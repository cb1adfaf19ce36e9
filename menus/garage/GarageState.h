#pragma once
// The garage's views: the vehicle carousel, the close look and the customisation views.
#include "engine/object/Enum.h"

enum class GarageState {
  Overview = 0,
  Detail = 1,
  WheelCustom = 2,
  PaintCustom = 3,
  EngineCustom = 4,
  UpgradeCustom = 5,
  DecalCustom = 6,
  CustomMenu = 7,
  BoardCustom = 8
};
ENGINE_ENUM(GarageState, Overview, Detail, WheelCustom, PaintCustom, EngineCustom, UpgradeCustom, DecalCustom,
            CustomMenu, BoardCustom)
