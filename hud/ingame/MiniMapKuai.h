#pragma once
// A static block of the mini map (an area drawn once where it stands, beneath the markers).
#include <memory>

#include "engine/core/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITexture.h"

class MiniMapKuai : public engine::Behaviour {
  ENGINE_TYPE(MiniMapKuai, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float size = 130;
  engine::Ref<engine::Image> inMiniMapUI;
  engine::Color uiColor = engine::Color::White();
  std::shared_ptr<engine::UITexture> mapSprite;

  void Start() override { Register(); }
  void OnEnable() override { Register(); }
  void OnDisable() override;

 private:
  void Register();
};
