#pragma once
// Shows a sprite at its native size, shrunk uniformly into the slot's box unless native sizes are kept; never
// enlarged. It fits again when the sprite is swapped or the size changed elsewhere.
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class ImageSpriteSizeSetter : public engine::Behaviour {
  ENGINE_TYPE(ImageSpriteSizeSetter, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Vector2 viewSize{96, 96};
  bool setNativeSize = true;

  engine::Image* view();
  engine::RectTransform* rectTransform();
  void SetSprite(const std::shared_ptr<engine::UITexture>& targetSprite);
  void CaculateSize();
  void UpdateViewSizeize();
  void OnEnable() override;
  void Update() override;

  engine::Vector2 targetSize() const { return targetSize_; }
  engine::Vector3 sizeScale() const { return sizeScale_; }

 private:
  engine::Ref<engine::Image> _view;
  engine::Vector2 targetSize_{100, 100};
  engine::Vector3 sizeScale_{1, 1, 0};
  engine::Vector2 sourceSize_{100, 100};
  std::shared_ptr<engine::UITexture> preSprite;
};
