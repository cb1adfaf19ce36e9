/*
 * Shows a received item in a pushed panel that later closes itself. Init starts a chain in which
 * each step schedules the next through After: PlayAnim, PlayItemAnim, then PlayItemAnimFinish,
 * which by default calls CloseTip. With the default times that takes 0.5 + 4 + 2 = 6.5 seconds.
 * The pending step carries the tip as its tween target, so a new Init can drop it before starting
 * over.
 */
#include "hud/panels/ItemsTipW.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "ui/controls/ImageSpriteSizeSetter.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UpperLinks.h"
#include "ui/widget/WidgetManager.h"

void ItemsTipW::Reflect(engine::TypeInfo& t) {
  t.Field("infoShowDuration", &ItemsTipW::infoShowDuration)
      .Field("itemAnimDelay", &ItemsTipW::itemAnimDelay)
      .Field("itemAnimDuration", &ItemsTipW::itemAnimDuration)
      .Field("icons", &ItemsTipW::icons)
      .Field("uiAnimation", &ItemsTipW::uiAnimation)
      .Field("hideItemTweenName", &ItemsTipW::hideItemTweenName)
      .Field("anims", &ItemsTipW::anims)
      .Field("particl", &ItemsTipW::particl);
  t.Method("PlayAnim", &ItemsTipW::PlayAnim)
      .Method("PlayItemAnim", &ItemsTipW::PlayItemAnim)
      .Method("PlayItemAnimFinish", &ItemsTipW::PlayItemAnimFinish)
      .Method("CloseTip", &ItemsTipW::CloseTip);
}

ItemsTipW* ItemsTipW::ShowItemsTipW(const std::shared_ptr<engine::UITexture>& iconSprite,
                                    std::function<void()> callback) {
  WidgetManager* m = WidgetManager::Instance();
  auto* tip = m ? dynamic_cast<ItemsTipW*>(m->Push(WidgetName::OutletsTipPanel, true, true, false, false, true))
                : nullptr;
  if (!tip) {
    engine::Log::Error("The items tip cannot be opened");
    return nullptr;
  }
  tip->SetIcons({iconSprite});
  if (callback) {
    // A pooled tip is shown again for the next item: each showing's listener leaves once it ran.
    auto id = std::make_shared<int>(0);
    // The listener's id is known only once AddListener has returned, so the listener reads it from
    // the shared cell when the tip hides.
    engine::Ref<ItemsTipW> self(tip);
    *id = tip->OnHide.AddListener([self, id, callback] {
      if (self) self->OnHide.RemoveListener(*id);
      callback();
    });
  }
  return tip;
}

void ItemsTipW::SetIcons(const std::vector<std::shared_ptr<engine::UITexture>>& targetIcons) {
  for (size_t i = 0; i < targetIcons.size(); ++i) {
    // With 2 slots and 3 icons, slots 0 and 1 are filled, then i = 2 logs the error and ends the
    // loop.
    if (i >= icons.size()) {
      engine::Log::Error(gameObject()->name() + " has " + std::to_string(icons.size()) + " icon slots for " +
                             std::to_string(targetIcons.size()) + " icons");
      return;
    }
    engine::Image* slot = icons[i].Get();
    // An unset slot loses its own sprite; the later sprites keep their index.
    if (!slot) continue;
    if (auto* setter = slot->GetComponent<ImageSpriteSizeSetter>()) {
      setter->SetSprite(targetIcons[i]);
    } else {
      slot->sprite = targetIcons[i];
      slot->SetNativeSize();
    }
  }
}

// Tagging the call with this tip lets Init kill it, and the reference check skips the step if the
// tip is gone by then.
void ItemsTipW::After(float seconds, void (ItemsTipW::*step)()) {
  engine::Ref<ItemsTipW> self(this);
  engine::Tween::DelayedCall(
      seconds,
      [self, step] {
        if (self) (self.Get()->*step)();
      },
      true)
      ->SetTarget(this);
}

void ItemsTipW::Init() {
  // Every showing runs its own timeline from the push.
  engine::Tween::Kill(this);
  After(itemAnimDelay, &ItemsTipW::PlayAnim);
}

void ItemsTipW::PlayAnim() {
  if (uiAnimation) uiAnimation->StartPlay();
  After(infoShowDuration, &ItemsTipW::PlayItemAnim);
}

// An empty entry in either list is only logged, so the chain still reaches the step that closes
// the tip.
void ItemsTipW::PlayItemAnim() {
  for (size_t i = 0; i < anims.size(); ++i) {
    if (engine::Component* anim = anims[i].Get()) {
      anim->CallMethod("PlayAnim");
      ToggleOjectActive(anim->gameObject(), false);
    } else {
      engine::Log::Error(gameObject()->name() + " hase Null Amis At " + std::to_string(i));
    }
  }
  for (size_t i = 0; i < particl.size(); ++i) {
    if (engine::GameObject* p = particl[i].Get())
      ToggleOjectActive(p, false);
    else
      engine::Log::Error(gameObject()->name() + " hase Null particl At " + std::to_string(i));
  }
  if (!hideItemTweenName.empty()) UITween::HideTween(hideItemTweenName, true);
  After(itemAnimDuration, &ItemsTipW::PlayItemAnimFinish);
}

// Pop takes whatever is on top, so it is used only when that is this tip. A tip neither on top nor
// registered under its id is left alone.
void ItemsTipW::CloseTip() {
  WidgetManager* m = WidgetManager::Instance();
  if (!m) return;
  if (m->GetTopWidget() == this) {
    m->Pop(true);
  } else if (m->GetWidget(m_id) == this) {
    // Covered by a later panel: only the tip leaves, without its animation.
    m->SetPopOver(m_id);
  }
}
