/*
 * Switches a button's look in one of two modes. With changeSprite on, the image on this object
 * gets an entry of icons; with it off, select and normal only switch the overlay image. ChangeTo
 * uses the icons in both modes, and icon lookups go through Icon, which checks the index.
 */
#include "ui/controls/TwoStateButton.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

void TwoStateButton::Reflect(engine::TypeInfo& t) {
  t.Field("buttonName", &TwoStateButton::buttonName)
      .Field("icons", &TwoStateButton::icons)
      .Field("changeSprite", &TwoStateButton::changeSprite)
      .Field("choosedImage", &TwoStateButton::choosedImage)
      .Field("notChoosedImage", &TwoStateButton::notChoosedImage)
      .Field("button", &TwoStateButton::button);
  t.Method("ChangeToNormal", &TwoStateButton::ChangeToNormal)
      .Method("ChangeToSelect", &TwoStateButton::ChangeToSelect)
      .Method("ChangeTo", &TwoStateButton::ChangeTo)
      .Method("ChangeToDisable", &TwoStateButton::ChangeToDisable);
}

namespace {
// The icon at `id`, or null (logged) when the list is too short: authored buttons need an icon per look.
const std::shared_ptr<engine::UITexture>* Icon(const TwoStateButton& b, int id) {
  if (id < 0 || static_cast<size_t>(id) >= b.icons.size()) {
    engine::Log::Error(b.name() + " has no icon " + std::to_string(id), b.name());
    return nullptr;
  }
  // Points into the vector, so it must be used before icons changes. An empty slot still gives a
  // non-null pointer, and the callers then set a null sprite.
  return &b.icons[static_cast<size_t>(id)];
}
}  // namespace

void TwoStateButton::ChangeToNormal() {
  if (!changeSprite) {
    if (choosedImage) choosedImage->SetEnabled(false);
    return;
  }
  auto* image = GetComponent<engine::Image>();
  const auto* icon = Icon(*this, 0);
  if (image && icon) image->sprite = *icon;
}

void TwoStateButton::ChangeToSelect() {
  if (!changeSprite) {
    if (choosedImage) choosedImage->SetEnabled(true);
    return;
  }
  ChangeTo(1);
}

void TwoStateButton::ChangeTo(int id) {
  auto* image = GetComponent<engine::Image>();
  const auto* icon = Icon(*this, id);
  if (!image || !icon) return;
  image->sprite = *icon;
  image->SetNativeSize();
}

void TwoStateButton::ChangeToDisable(bool disable) {
  // Acts on the button found on this object, not on the `button` field.
  if (auto* b = GetComponent<engine::Button>()) b->SetEnabled(disable);
}
