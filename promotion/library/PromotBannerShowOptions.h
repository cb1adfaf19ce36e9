/*
 * Pairs a canvas edge with a size type for showing a banner; left at its defaults it asks for a
 * Banner at the top.
 */
#pragma once
// Where and how large the house banner shows.
#include "engine/object/Enum.h"

enum class PromotBannerType { SmartBanner = 0, Banner = 1 };
ENGINE_ENUM(PromotBannerType, SmartBanner, Banner)

enum class PromotBannerPosition { Top = 0, Botton = 1 };
ENGINE_ENUM(PromotBannerPosition, Top, Botton)

struct PromotBannerShowOptions {
  PromotBannerShowOptions() = default;
  // Position comes first here, while PromotBanner::Load takes the type first.
  PromotBannerShowOptions(PromotBannerPosition targetPosition, PromotBannerType targetSize)
      : Position(targetPosition), Size(targetSize) {}
  PromotBannerPosition Position = PromotBannerPosition::Top;
  PromotBannerType Size = PromotBannerType::Banner;
};
