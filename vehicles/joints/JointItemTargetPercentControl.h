#pragma once
// Holds a group of joints at one common percentage of their ranges, each at its own speed: from an authored value,
// a slider (bound to its change event) or direction buttons.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Slider;
}
class JointItem;

class JointItemTargetPercentControl : public engine::Behaviour {
  ENGINE_TYPE(JointItemTargetPercentControl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // Authoring: the joints are every joint on this object and below it.
  void AuthoringSetUp() { GetJointItems(); }

  void Awake() override;
  void Update() override;

  void SetTargetPercentValue(float percent, bool immediately);
  void SetTargetPercentValue();
  void SetSpeedByTime(float time);
  void OnSliderValueControl(engine::Slider* slider);
  void SetActionDirection(int direction);
  void GetJointItems();

  float targetPercentValue = 0;
  float currentPercentValue = 0;
  std::vector<engine::Ref<JointItem>> itemList;
  bool immediatelyFlag = false;
  bool reverseSliderValue = false;
  bool ignoreTargetValue = false;  // kept with the component; nothing reads it
};
