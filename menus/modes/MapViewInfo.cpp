/*
 * Fills the map preview in one call and skips a part whose reference is empty.
 */
#include "menus/modes/MapViewInfo.h"

#include "engine/core/Log.h"

void MapViewInfo::Reflect(engine::TypeInfo& t) {
  t.Field("name", &MapViewInfo::name).Field("view", &MapViewInfo::view).Field("lockImage", &MapViewInfo::lockImage);
}

void MapViewInfo::Show(const std::shared_ptr<engine::UITexture>& image, const std::string& map, bool lockmap) {
  engine::Log::Info("ggg");
  if (name) name->text = map;
  if (view) {
    view->sprite = image;
    // A locked map's picture is darkened to half brightness, and white restores it when an
    // unlocked map follows.
    view->color = lockmap ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color::White();
  }
  if (lockImage) lockImage->SetEnabled(lockmap);
}
