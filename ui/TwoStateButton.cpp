/*
 * Switches a button between looks either by swapping the sprite on its own image or, with
 * `changeSprite` off, by turning an overlay image on and off. `look` records the last request in
 * both modes.
 */
#include "ui/TwoStateButton.h"

#include "engine/object/GameObject.h"

void TwoStateButton::Reflect(engine::TypeInfo& t) {
  t.Field("icons", &TwoStateButton::icons);
  t.Field("changeSprite", &TwoStateButton::changeSprite);
  t.Field("choosedImage", &TwoStateButton::choosedImage);
  t.Field("button", &TwoStateButton::button);
}

void TwoStateButton::Awake() {
  if (!button) button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

void TwoStateButton::ShowIcon(int id, bool nativeSize) {
  // Recorded before the checks, so `look` changes even when there is no image or no icon with that
  // number.
  look = id;
  engine::Image* image = GetComponent<engine::Image>();
  if (!image || id < 0 || id >= static_cast<int>(icons.size())) return;
  image->sprite = icons[static_cast<size_t>(id)];
  if (nativeSize) image->SetNativeSize();
}

void TwoStateButton::ChangeToNormal() {
  if (changeSprite) {
    ShowIcon(0, false);
  } else {
    // In this mode the icons are not touched.
    look = 0;
    if (engine::Image* c = choosedImage.Get()) c->SetEnabled(false);
  }
}

void TwoStateButton::ChangeToSelect() {
  if (changeSprite) {
    ShowIcon(1, true);
  } else {
    look = 1;
    if (engine::Image* c = choosedImage.Get()) c->SetEnabled(true);
  }
}

// Goes by icon number whatever `changeSprite` says, and leaves the overlay as it is.
void TwoStateButton::ChangeTo(int id) { ShowIcon(id, true); }

void TwoStateButton::ChangeToDisable(bool disable) {
  if (!button) button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
  if (engine::Button* b = button.Get()) b->SetEnabled(disable);
}
