/*
 * Sizes and places a banner strip on its canvas and passes promotion queries on to VorbelManagers.
 * Load displays the item, SetToTargetLayout stores the wanted type and position, and FreshLayout
 * turns them into a rectangle. FreshLayout reads only stored state and the current orientation, so
 * it can be run again after the presets or the orientation change.
 */
#include "promotion/library/PromotBanner.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/ui/RectTransform.h"
#include "promotion/library/PromotCanvasOrientation.h"
#include "promotion/library/PromotDebug.h"
#include "promotion/library/VorbelManagers.h"

namespace Vorbel {

void PromotBanner::PromotBannerSizePreset::Reflect(engine::TypeInfo& t) {
  t.Field("type", &PromotBannerSizePreset::type);
  t.Field("lengthRation", &PromotBannerSizePreset::lengthRation);
  t.Field("heightPreset", &PromotBannerSizePreset::heightPreset);
}

void PromotBanner::Reflect(engine::TypeInfo& t) {
  t.Field("nowType", &PromotBanner::nowType);
  t.Field("nowPosition", &PromotBanner::nowPosition);
  t.Field("bannerSizeLandscapePreset", &PromotBanner::bannerSizeLandscapePreset);
  t.Field("bannerSizePortraitPreset", &PromotBanner::bannerSizePortraitPreset);
  t.Method("FreshLayout", &PromotBanner::FreshLayout);
}

const PromotBanner::PromotBannerSizePreset* PromotBanner::PromotBannerSizePreset::GetSizePreset(
    const std::vector<PromotBannerSizePreset>& list, PromotBannerType type) {
  // With two presets of one type the earlier wins. The result points into the caller's list, so it
  // must not outlive a change to that list.
  for (const auto& preset : list)
    if (preset.type == type) return &preset;
  return nullptr;
}

engine::Vector2 PromotBanner::PromotBannerSizePreset::GetBannerSize(float canvasWidth) const {
  // A ratio of 0.6 on a width of 1080.5 gives 0.6 * 1080 = 648; the height does not scale with the
  // canvas.
  return {lengthRation * std::trunc(canvasWidth), heightPreset};
}

bool PromotBanner::IsPromotInfoReady() { return VorbelManagers::IsPromotBannerReady(); }

PromotGamePtr PromotBanner::GetPromotInfo(const PromotGamePtr& cullItem) {
  // The manager may not exist, and then the answer is null, the same as having no promotion to
  // show.
  VorbelManagers* manager = VorbelManagers::UnSafeInstance();
  return manager ? manager->GetPromotBannerInfo(cullItem) : nullptr;
}

engine::CanvasScaler* PromotBanner::canvasScaler() {
  // The parent search runs only while the reference is empty; later calls reuse the scaler found
  // first.
  if (!_canvasScaler) _canvasScaler = engine::Ref<engine::CanvasScaler>(GetComponentInParent<engine::CanvasScaler>(true));
  return _canvasScaler.Get();
}

const std::vector<PromotBanner::PromotBannerSizePreset>& PromotBanner::bannerSizePreset() const {
  const auto o = PromotCanvasOrientation::screenOrientation();
  const bool landscape = o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
  return landscape ? bannerSizeLandscapePreset : bannerSizePortraitPreset;
}

void PromotBanner::FreshLayout() {
  const PromotBannerSizePreset* preset = PromotBannerSizePreset::GetSizePreset(bannerSizePreset(), nowType);
  PromotDebug::Log("Type " + std::string(engine::EnumName(nowType)) + ", Position " +
                   std::string(engine::EnumName(nowPosition)));
  if (!preset) {
    PromotDebug::Log("Not Such Type Banner:" + std::string(engine::EnumName(nowType)));
    return;
  }
  engine::CanvasScaler* scaler = canvasScaler();
  // Without a scaler the width comes out as 0 while the height still follows the preset.
  const engine::Vector2 size = preset->GetBannerSize(scaler ? scaler->referenceResolution.x : 0.0f);
  engine::RectTransform* rect = detailItem ? detailItem->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  // The offsets below count on this centred pivot: they move the strip's middle, not its edge.
  rect->SetPivot({0.5f, 0.5f});
  PromotDebug::Log(gameObject()->name() + " -> banner size :(" + engine::Strings::ToString(size.x) + ", " +
                   engine::Strings::ToString(size.y) + ")");
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
  if (nowPosition == PromotBannerPosition::Top) {
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    // At a height of 100 the middle sits 50 below the canvas's top edge, so the strip's upper edge
    // meets it exactly.
    rect->SetAnchoredPosition({0, -size.y / 2});
  } else {
    // Every position other than Top lands here, mirrored: the middle is raised by half the height.
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    rect->SetAnchoredPosition({0, size.y / 2});
  }
}

void PromotBanner::SetToTargetLayout(PromotBannerType type, PromotBannerPosition position) {
  nowType = type;
  nowPosition = position;
  FreshLayout();
}

PromotBanner* PromotBanner::Load(engine::Ref<PromotBanner>& item, PromotBannerType type,
                                 PromotBannerPosition position) {
  PromotBanner* banner = Display(item);
  if (banner) banner->SetToTargetLayout(type, position);
  return banner;
}

}  // namespace Vorbel
