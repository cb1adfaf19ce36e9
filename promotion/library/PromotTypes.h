#pragma once
// The promotion protocol's enumerations; the server sends and stores them as their decimal numbers.
#include "engine/object/Enum.h"

namespace Vorbel {

enum class PromotResourceType {
  Icon = 0,
  InterstitialHouseAd = 1,
  RectangleHouseAd = 2,
  FullScreenHouseAd = 3,
  ShortVideo = 4
};
ENGINE_ENUM(PromotResourceType, Icon, InterstitialHouseAd, RectangleHouseAd, FullScreenHouseAd, ShortVideo)

enum class PromotPlatformType { Unknown = -1, Android = 0, IOS = 1, Android_TapTap = 2 };
ENGINE_ENUM(PromotPlatformType, Unknown, Android, IOS, Android_TapTap)

// Declared for the statistics calls; no request carries it.
enum class PromotEventType { Impression = 0, Click = 1, StartUp = 2 };
ENGINE_ENUM(PromotEventType, Impression, Click, StartUp)

enum class PromotResourceInfoLoaderState { None = 0, InRequesting = 1, Success = 2, Failed = 3, DelayInRequesting = 4 };
ENGINE_ENUM(PromotResourceInfoLoaderState, None, InRequesting, Success, Failed, DelayInRequesting)

}  // namespace Vorbel
