#pragma once
// A sprite of a given pixel size, for controls that size images to their sprites.
#include <memory>
#include <string>

#include "engine/ui/UITexture.h"

namespace controls_test {

class FakeSprite : public engine::UITexture {
 public:
  FakeSprite(float w, float h, std::string n = "") : w_(w), h_(h) { SetName(std::move(n)); }
  float width() const override { return w_; }
  float height() const override { return h_; }
  static std::shared_ptr<FakeSprite> Make(float w, float h, std::string n = "") {
    return std::make_shared<FakeSprite>(w, h, std::move(n));
  }

 private:
  float w_, h_;
};

}  // namespace controls_test
