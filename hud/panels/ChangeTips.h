#pragma once
// A picture of a menu or loading screen that cycles through authored tip pictures, each fading in over half a
// second; it starts at a random one. With no pictures it shows nothing new and says so.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITexture.h"

class ChangeTips : public engine::Behaviour {
  ENGINE_TYPE(ChangeTips, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  int nowIndex = 0;
  float changetime = 2;
  engine::Ref<engine::Image> tipsImage;
  std::vector<std::shared_ptr<engine::UITexture>> tipsSprite;

  void Start() override;
  void Change();
};
