#pragma once
// The large preview of the chosen map: its name, picture and lock.
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITexture.h"

class MapViewInfo : public engine::Behaviour {
  ENGINE_TYPE(MapViewInfo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::Text> name;
  engine::Ref<engine::Image> view;
  engine::Ref<engine::Image> lockImage;

  void Show(const std::shared_ptr<engine::UITexture>& image, const std::string& map, bool lockmap);
};
