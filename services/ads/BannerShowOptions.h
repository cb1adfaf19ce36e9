#pragma once
// Where the one banner strip shows and how large it is. Two options are equal when both fields are.
#include <string>

#include "engine/ads/AdNetwork.h"
#include "engine/object/Enum.h"
#include "engine/object/TypeInfo.h"
#include "promotion/library/PromotBannerShowOptions.h"

enum class AdBannerPosition { TOP = 1, BOTTOM = 2 };
ENGINE_ENUM(AdBannerPosition, TOP, BOTTOM)

class BannerShowOptions {
  ENGINE_RECORD(BannerShowOptions)
  static void Reflect(engine::TypeInfo& t) {
    t.Field("Position", &BannerShowOptions::Position);
    t.Field("Size", &BannerShowOptions::Size);
  }
  BannerShowOptions() = default;
  BannerShowOptions(AdBannerPosition targetPosition, PromotBannerType targetSize)
      : Position(targetPosition), Size(targetSize) {}

  AdBannerPosition Position = AdBannerPosition::TOP;
  PromotBannerType Size = PromotBannerType::SmartBanner;

  // The network's size for the request: its standard banner or its full-width one.
  engine::AdBannerSize GetBannerSize() const {
    return Size == PromotBannerType::Banner ? engine::AdBannerSize::Banner : engine::AdBannerSize::Smart;
  }
  engine::AdBannerPlace GetBannerPlace() const {
    return Position == AdBannerPosition::BOTTOM ? engine::AdBannerPlace::Bottom : engine::AdBannerPlace::Top;
  }
  bool operator==(const BannerShowOptions& other) const = default;
};
