#pragma once
// The star bar: shows, as a clock text, the star threshold the remaining time will miss next, and once a second of
// game time plays a star's tween ("ShowStar3", "ShowStar2", "ShowStar1") the first time the time falls below it.
#include <array>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class ShowUIStarsContr : public engine::Behaviour {
  ENGINE_TYPE(ShowUIStarsContr, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::RectTransform> startPoint;
  engine::Ref<engine::RectTransform> endPoint;
  float totalTime = 0;
  std::vector<engine::Ref<engine::Image>> Stars;  // one-, two- and three-star markers
  engine::Ref<engine::Text> StarText;
  float g1st = 0, g2st = 0, g3st = 0;
  std::array<bool, 3> showStarFlag{true, true, true};

  void Start() override;
  void FreshTime();
  void FreshTime(float t);
  // Places the markers along the bar in proportion to the thresholds; nothing for a level without time.
  void FreshStar();
  static void _FreashTime(float time, engine::Text* text);

 private:
  engine::Routine DOUpdate();
};
