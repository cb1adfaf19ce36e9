#pragma once
// One dot per page of a page snapper, the current one in the "on" look. The dot pool only grows unless a forced
// refresh rebuilds it, so a shrinking page count keeps its extra dots in the "off" look until then.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Image;
class RectTransform;
class UITexture;
}  // namespace engine

namespace Vorbel {

class PromotScrollListPageSelect;

class PromotScrollListPagePoint : public engine::Behaviour {
  ENGINE_TYPE(PromotScrollListPagePoint, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<PromotScrollListPageSelect> scrollPageSelect;
  bool alwayFreshPointState = false;
  bool spriteChangeState = true;
  bool useNativeSize = true;
  std::shared_ptr<engine::UITexture> spriteOn;
  std::shared_ptr<engine::UITexture> spriteOff;
  bool colorChangeState = false;
  engine::Color colorOn = engine::Color::White();
  engine::Color colorOff = engine::Color::White();
  bool setPointPosiiton = true;
  bool alwaySetPointPosition = false;
  engine::Vector2 pointInitPosition{0, 0};
  engine::Vector2 pointOffset{50, 0};
  engine::TextAnchor positionAlignment = engine::TextAnchor::MiddleCenter;
  engine::Ref<engine::Image> pointPrefab;
  engine::Ref<engine::RectTransform> pointParent;
  std::vector<engine::Ref<engine::Image>> pointList;

  void Start() override;
  void Update() override;
  void FreshPointIndex() { FreshPointIndex(false); }
  void FreshPointIndex(bool ignorePreState);
  void CheckPointCount(bool ignorePreState);
  void SetPointState(engine::Image* point, bool on, bool ignorePreState);
  void FreshPositions();
  static void MakePoints(std::vector<engine::Ref<engine::Image>>& list, engine::Image* prefab,
                         engine::RectTransform* parent, int count);
};

}  // namespace Vorbel
