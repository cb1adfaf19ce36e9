#pragma once
// One page of the gallery (or the preview's picture): an image showing one screenshot record, or a plain colour
// when it has none.
#include <memory>

#include "engine/core/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "tools/screenshot/ScreenshotData.h"

namespace MobileScreenshot {

class MobileScreenshotManager;
class MobileScreenshotScrollView;

class MobileScreenshotElement : public engine::Behaviour {
  ENGINE_TYPE(MobileScreenshotElement, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Image> image;
  engine::Ref<MobileScreenshotScrollView> scrollView;
  engine::Ref<MobileScreenshotManager> manager;
  engine::Color emptyColor{0.5f, 0.5f, 0.5f, 1};
  ScreenshotDataPtr data;

  float Width() const;
  float Position() const;
  void SetPosition(float x);
  // Whether the image stands within half a width of the gallery's show position.
  bool ShowedFlag() const;
  void Load(const ScreenshotDataPtr& record);
  void ReLoad();
  void Clear();
  void AuthoringSetUp();
};

}  // namespace MobileScreenshot
