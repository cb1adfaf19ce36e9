/*
 * Puts a record's picture on an image and reports where that image stands on the gallery's strip.
 * Load keeps the record and passes to ReLoad, which asks the record for its sprite or falls back
 * to Clear. Load may be called every frame, since it returns early when the right picture is
 * already up.
 */
#include "tools/screenshot/MobileScreenshotElement.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "tools/screenshot/MobileScreenshotManager.h"
#include "tools/screenshot/MobileScreenshotScrollView.h"

namespace MobileScreenshot {

void MobileScreenshotElement::Reflect(engine::TypeInfo& t) {
  t.Field("image", &MobileScreenshotElement::image);
  t.Field("scrollView", &MobileScreenshotElement::scrollView);
  t.Field("emptyColor", &MobileScreenshotElement::emptyColor);
  t.Method("ReLoad", &MobileScreenshotElement::ReLoad);
  t.Method("Clear", &MobileScreenshotElement::Clear);
  t.Method("AuthoringSetUp", &MobileScreenshotElement::AuthoringSetUp);
}

void MobileScreenshotElement::AuthoringSetUp() { image = GetComponent<engine::Image>(); }

float MobileScreenshotElement::Width() const {
  auto* img = image.Get();
  auto* rt = img ? img->GetComponent<engine::RectTransform>() : nullptr;
  return rt ? rt->rect().width : 0;
}

float MobileScreenshotElement::Position() const { return transform()->localPosition().x; }

void MobileScreenshotElement::SetPosition(float x) {
  engine::Vector3 p = transform()->localPosition();
  p.x = x;
  transform()->SetLocalPosition(p);
}

bool MobileScreenshotElement::ShowedFlag() const {
  auto* view = scrollView.Get();
  auto* img = image.Get();
  if (!view || !img || !view->showPosition) return false;
  return std::fabs(img->transform()->position().x - view->showPosition->transform()->position().x) <= Width() / 2;
}

void MobileScreenshotElement::Load(const ScreenshotDataPtr& record) {
  // Filled here on first use for an element that was given none.
  if (!manager) manager = MobileScreenshotManager::Instance();
  // The same record is not enough to return: after Clear the record is still held but the image
  // has no sprite, so the sprites are compared too and the picture is put back.
  if (ScreenshotData::Same(data.get(), record.get())) {
    if (!data && !record) return;
    auto* img = image.Get();
    if (img && record->sprite && img->sprite == record->sprite) return;
  }
  data = record;
  ReLoad();
}

void MobileScreenshotElement::ReLoad() {
  if (ScreenshotData::IsNullOrEmpty(data)) {
    Clear();
    return;
  }
  auto* img = image.Get();
  if (!img) return;
  // White leaves the sprite's own colours untinted, undoing the emptyColor that Clear set.
  img->sprite = data->Load(manager.Get());
  img->color = engine::Color::White();
}

void MobileScreenshotElement::Clear() {
  if (auto* img = image.Get()) {
    img->sprite = nullptr;
    img->color = emptyColor;
  }
}

}  // namespace MobileScreenshot
