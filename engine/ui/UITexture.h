#pragma once
// What the UI model needs to know of a picture the renderer draws (a sprite or a texture): its size in pixels.
// Render assets implement it, so the UI stays free of the renderer.
#include "engine/object/Asset.h"

namespace engine {

class UITexture : public Asset {
 public:
  virtual float width() const = 0;
  virtual float height() const = 0;
};

}  // namespace engine
