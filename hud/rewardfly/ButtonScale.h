#pragma once
// A currency icon that bounces when its currency's message arrives on the bus (spending coins posts
// "DoCashScale"): up to scaleTarget and back, on real time.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/tween/Easing.h"

class ButtonScale : public engine::Behaviour {
  ENGINE_TYPE(ButtonScale, engine::Behaviour)
 public:
  enum class tokenType { cash = 0, key = 1, diamond = 2 };
  ENGINE_NESTED_ENUM(tokenType, cash, key, diamond)

  static void Reflect(engine::TypeInfo& t);

  engine::Vector3 scaleTarget{1.1f, 1.1f, 1.1f};
  float tweenTime = 0.3f;
  engine::Ease ease = engine::Ease::OutExpo;
  engine::Vector3 oldScale{1, 1, 1};
  tokenType _type = tokenType::cash;

  void Start() override;
  void DoCashScale() { Bounce(); }
  void DoDiamondScale() { Bounce(); }
  void DoKeyScale() { Bounce(); }
  void DoScaleOver();

 private:
  void Bounce();
};
