#pragma once
// One reward fly animation of a panel: the object that plays it, the counter it flies to, its text and icons.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Enum.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/rewardfly/FinalPosition.h"

class RewardAnimType {
 public:
  ENGINE_RECORD(RewardAnimType)
  static void Reflect(engine::TypeInfo& t);

  FinalPosition::PositionType finalPositionType = FinalPosition::PositionType::Money;
  engine::Ref<engine::GameObject> animObject;
  engine::Ref<engine::Text> infoText;
  std::vector<engine::Ref<engine::Image>> icons;
  // Seconds of real time until the animation counts as done.
  float animTime = 2;

  // Switches off every active animation object.
  static void Init(std::vector<RewardAnimType>& animTypes);
  // Plays the first entry flying to `type` and calls `callback` when it is done; with no entry, calls it at once
  // and returns none.
  static RewardAnimType* PlayRewardAnim(std::vector<RewardAnimType>& animTypes, FinalPosition::PositionType type,
                                        const std::string& iconSprite, const std::string& info,
                                        std::function<void()> callback);

  bool operator==(const RewardAnimType&) const = default;
};
