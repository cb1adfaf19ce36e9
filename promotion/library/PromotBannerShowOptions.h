#pragma once
// Where and how large the house banner shows.
#include "engine/object/Enum.h"

enum class PromotBannerType { SmartBanner = 0, Banner = 1 };
ENGINE_ENUM(PromotBannerType, SmartBanner, Banner)

enum class PromotBannerPosition { Top = 0, Botton = 1 };
ENGINE_ENUM(PromotBannerPosition, Top, Botton)

struct PromotBannerShowOptions {
  PromotBannerPosition position = PromotBannerPosition::Top;
  PromotBannerType size = PromotBannerType::SmartBanner;
};
