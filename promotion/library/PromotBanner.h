#pragma once
// The house banner: a promotion item laid out as a strip centred on the top or bottom edge of its canvas, sized by
// the preset of its type for the screen's orientation (width a share of the canvas's reference width).
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "promotion/library/PromotBannerShowOptions.h"
#include "promotion/library/PromotItem.h"

namespace Vorbel {

class PromotBanner : public PromotItem {
  ENGINE_TYPE(PromotBanner, PromotItem)
 public:
  static void Reflect(engine::TypeInfo& t);

  struct PromotBannerSizePreset {
    ENGINE_RECORD(PromotBannerSizePreset)
    static void Reflect(engine::TypeInfo& t);
    PromotBannerType type = PromotBannerType::Banner;
    float lengthRation = 0.6f;
    float heightPreset = 100;
    // The first preset of that type, or none.
    static const PromotBannerSizePreset* GetSizePreset(const std::vector<PromotBannerSizePreset>& list,
                                                       PromotBannerType type);
    // Width: the share of the canvas width's whole part; height: the preset's.
    engine::Vector2 GetBannerSize(float canvasWidth) const;
  };

  bool IsPromotInfoReady() override;
  PromotGamePtr GetPromotInfo(const PromotGamePtr& cullItem) override;

  engine::CanvasScaler* canvasScaler();
  // The landscape presets while the screen is landscape, else the portrait ones.
  const std::vector<PromotBannerSizePreset>& bannerSizePreset() const;
  void FreshLayout();
  void SetToTargetLayout(PromotBannerType type, PromotBannerPosition position);
  static PromotBanner* Load(engine::Ref<PromotBanner>& item, PromotBannerType type, PromotBannerPosition position);

  PromotBannerType nowType = PromotBannerType::SmartBanner;
  PromotBannerPosition nowPosition = PromotBannerPosition::Top;
  std::vector<PromotBannerSizePreset> bannerSizeLandscapePreset;
  std::vector<PromotBannerSizePreset> bannerSizePortraitPreset;

 private:
  engine::Ref<engine::CanvasScaler> _canvasScaler;
};

}  // namespace Vorbel
