#pragma once
// One reward flight of a panel: the animation, the label it writes first and the icons that show the reward.
// Panels that grant several kinds keep a list and pick the entry by the counter it flies to.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITexture.h"
#include "hud/rewardfly/FinalPosition.h"
#include "hud/rewardfly/GetRewardAnim.h"

class RewardAnimType {
 public:
  ENGINE_RECORD(RewardAnimType)
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<GetRewardAnim> rewardAnim;
  engine::Ref<engine::Text> infoText;
  bool setNativeSize = true;
  std::vector<engine::Ref<engine::Image>> icons;

  // Hides the animation's object (the template stays out of sight).
  void Init();
  // Puts the icon on every image (none keeps theirs), then plays with `info`; `callback` after the animation.
  void PlayRewardAnim(const std::shared_ptr<engine::UITexture>& iconSprite, const std::string& info,
                      std::function<void()> callback);

  static void Init(std::vector<RewardAnimType>& animTypes);
  // Plays the first entry flying to `type` and returns it (callers may recolour its first icon); with no entry,
  // calls `callback` at once and returns none.
  static RewardAnimType* PlayRewardAnim(std::vector<RewardAnimType>& animTypes, FinalPosition::PositionType type,
                                        const std::shared_ptr<engine::UITexture>& iconSprite, const std::string& info,
                                        std::function<void()> callback);

  bool operator==(const RewardAnimType&) const = default;
};
