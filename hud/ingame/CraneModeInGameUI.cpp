#include "hud/ingame/CraneModeInGameUI.h"

#include "core/hub/Main.h"
#include "core/hub/ModeInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"

void CraneModeInGameUI::Reflect(engine::TypeInfo& t) { t.Field("collectionIcon", &CraneModeInGameUI::collectionIcon); }

std::string CraneModeInGameUI::IconPath() {
  auto mode = ModeInfo::GetSington()->GetNowModeData(false);
  auto level = mode ? Main::Sington()->GetNowModeLevelData(mode->nowlevel()) : nullptr;
  return level ? "Icon/CraneModeLevelIcon/" + level->viewPath() : std::string();
}

void CraneModeInGameUI::OpenWin() {
  ModeInGameUI::OpenWin();
  engine::Image* icon = collectionIcon.Get();
  if (!icon) return;
  const std::string path = IconPath();
  auto picture = path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(path, true);
  if (!picture) {
    engine::Log::Error("No collection picture " + path, name());
    return;
  }
  icon->sprite = picture;
}
