/*
 * Picks the career stage to show once, at the start or when FreshInfo is called, and then moves
 * its badge every frame. TrackItem relies on what FreshInfo left in targetShow: while that is null
 * the badge stays scaled to zero.
 */
#include "hud/ingame/ForkliftLevelMarkShow.h"

#include "core/data/DataStoreExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "hud/ingame/CarParkUICtrl.h"
#include "ui/controls/ImageSpriteSizeSetter.h"

void ForkliftLevelMarkShow::Reflect(engine::TypeInfo& t) {
  t.Field("autoCheckTargetPoition", &ForkliftLevelMarkShow::autoCheckTargetPoition);
  t.Field("worldViewCamera", &ForkliftLevelMarkShow::worldViewCamera);
  t.Field("itemRoot", &ForkliftLevelMarkShow::itemRoot);
  t.Field("showName", &ForkliftLevelMarkShow::showName);
  t.Field("iconImage", &ForkliftLevelMarkShow::iconImage);
  t.Method("FreshInfo", &ForkliftLevelMarkShow::FreshInfo);
}

void ForkliftLevelMarkShow::Start() {
  // The HUD is a template of its own: the scene's camera cannot be named in it, so it is the one drawing the scene.
  if (!worldViewCamera) worldViewCamera = engine::Ref<engine::Camera>(engine::Camera::main());
  FreshInfo();
}

void ForkliftLevelMarkShow::FreshInfo() {
  targetShow = nullptr;
  auto records = DataStoreExtensions::GetDataList<ForkLiftCareerData>();
  // Walks back from the end of the list, so the last completed record wins: with the first three
  // of five completed, the fifth and fourth are passed over and the third is taken.
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if (*it && (*it)->isCompleted()) {
      targetShow = *it;
      break;
    }
  // A chosen record with an empty key counts as no stage; earlier records are not tried in its
  // place.
  if (!targetShow || targetShow->Key.empty()) {
    targetShow = nullptr;
    return;
  }
  if (showName) showName->text = targetShow->showName();
  if (engine::Image* icon = iconImage.Get()) {
    if (auto sprite = engine::Resources::Load<engine::Sprite>(targetShow->icon(), true)) {
      // An image with an ImageSpriteSizeSetter gets its sprite through it; otherwise the sprite is
      // assigned directly. If the sprite does not load, the former icon stays.
      if (auto* fit = icon->GetComponent<ImageSpriteSizeSetter>())
        fit->SetSprite(sprite);
      else
        icon->sprite = sprite;
    }
  }
}

void ForkliftLevelMarkShow::TrackItem() {
  engine::GameObject* car = CarParkUICtrl::LevelVehicle();
  if (!car) {
    targetPosition = {};
  } else if (!targetPosition || targetPosition->parent() != car->transform()) {
    // Looked up again when the vehicle changes, which shows in the old point having another
    // parent, and on each frame in which no point has been found.
    targetPosition = engine::Ref<engine::Transform>(car->transform()->Find("MarkShowPosition"));
  }
  if (!itemRoot) return;
  // With autoCheckTargetPoition off, a missing point or camera does not hide the badge; it stays
  // at full scale where it was last placed.
  if ((autoCheckTargetPoition && (!targetPosition || !worldViewCamera)) || !targetShow) {
    itemRoot->SetLocalScale({0, 0, 0});
    return;
  }
  itemRoot->SetLocalScale({1, 1, 1});
  if (targetPosition && worldViewCamera) {
    const engine::Vector3 screen = worldViewCamera->WorldToScreenPoint(targetPosition->position());
    // Only x and y follow the vehicle; the badge keeps its own z.
    itemRoot->SetPosition({screen.x, screen.y, itemRoot->position().z});
    targetScreenPostioon = screen;
  }
}
