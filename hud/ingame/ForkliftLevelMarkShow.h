#pragma once
// The career badge: the name and icon of the most advanced completed career stage, pinned on screen to the
// "MarkShowPosition" point of the player's vehicle. Hidden by scale (so its per-frame step keeps running) while
// there is nothing to show or nowhere to show it.
#include <memory>

#include "core/data/ForkLiftCareerData.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ForkliftLevelMarkShow : public engine::Behaviour {
  ENGINE_TYPE(ForkliftLevelMarkShow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool autoCheckTargetPoition = true;
  engine::Ref<engine::Transform> targetPosition;
  engine::Ref<engine::Camera> worldViewCamera;
  engine::Ref<engine::Transform> itemRoot;
  engine::Ref<engine::Text> showName;
  engine::Ref<engine::Image> iconImage;
  std::shared_ptr<ForkLiftCareerData> targetShow;
  engine::Vector3 targetScreenPostioon{};

  void Start() override;
  void Update() override { TrackItem(); }
  void FreshInfo();
  void TrackItem();
};
