#pragma once
// A typewriter text: reveals `tipInfo` character by character, endlessly by default, in real time.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class TextAnimation : public engine::Behaviour {
  ENGINE_TYPE(TextAnimation, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float delay = 0;
  engine::Ref<engine::Text> item;
  std::string tipInfo;
  float currentLength = 0;
  float duration = 1;
  float startValue = 0;
  float endValue = 0;
  engine::Ease easeType = engine::Ease::Linear;
  int loopCount = -1;
  engine::LoopType loopType = engine::LoopType::Restart;

  void Start() override { StartTween(); }
  void OnDestroy() override { EndTween(); }
  void StartTween();
  void EndTween();
  // The first currentLength characters (cut towards zero, held to the text's length).
  void Refresh();
};
