#pragma once
// Picture helpers of the screenshots: fitting the capture size to the screen, bilinear scaling and blending a logo
// into a corner. Pixels are bottom row first, as textures keep them.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextAnchor.h"

class TextureUtility : public engine::Behaviour {
  ENGINE_TYPE(TextureUtility, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}

  // The screen's size, shrunk in 5 % steps until its larger side is no larger than the wanted size's, each side
  // then rounded down to a multiple of 8: the screen's aspect whatever the wanted one. Logs both sizes.
  static engine::Vector2 GetFitScreenshotSize(engine::Vector2 size);
  // The same for a given screen (what the one above uses).
  static engine::Vector2 FitSize(engine::Vector2 screen, engine::Vector2 size);

  // A copy with the logo laid flush against the anchored edges, blended by its alpha times `logoAlpha`; the
  // source's alpha is kept. Without a logo, the source itself.
  static std::shared_ptr<engine::Texture2D> CombineTexture(const std::shared_ptr<engine::Texture2D>& source,
                                                           const std::shared_ptr<engine::Texture2D>& logo,
                                                           engine::TextAnchor anchor, float logoAlpha);
  // Bilinear samples at each target pixel's lower-left corner.
  static std::shared_ptr<engine::Texture2D> ScaleTexture(const engine::Texture2D& source, int width, int height);
  static std::shared_ptr<engine::Texture2D> CreateTexture(int width, int height, engine::TextureFormat format,
                                                          bool mipmaps);
  static std::shared_ptr<engine::Texture2D> CreateColorTexture(engine::Color color, engine::Vector2 size);
  static std::shared_ptr<engine::Texture2D> CreateColorTexture(engine::Color color, int width, int height);
  static std::shared_ptr<engine::Texture2D> InstanceTexture(const engine::Texture2D& source);

  // Where logo pixel (smallX, smallY) lands in the big picture.
  static void GetIndex(engine::TextAnchor anchor, const engine::Texture2D& small, const engine::Texture2D& big,
                       int smallX, int smallY, int& bigX, int& bigY);
  static int LengthIndex(int width, int height, int x, int y) {
    (void)height;
    return x + width * y;
  }
  static float CaculateCombineAlpha(float alpha1, float alpha2) { return alpha1 + alpha2 - alpha1 * alpha2; }
  static float CaculateCombineRGB(float rgb1, float alpha1, float rgb2, float alpha2) {
    (void)alpha1;
    return rgb2 * alpha2 + (1 - alpha2) * rgb1;
  }
  static engine::Color CaculateCombineColor(engine::Color source, engine::Color added, float strength);
};
