/*
 * Makes the controller reachable for vehicles, through VehicleLevel and through `single`, and
 * hands out the linked camera, HUD and targets. It also steps the radio through MusicList.
 */
#include "missions/CarParkGameRule.h"

#include "engine/audio/AudioSource.h"
#include "engine/sound/PlaylistController.h"
#include "missions/InGameMission.h"
#include "vehicles/camera/SmoothFollow.h"

void CarParkGameRule::Reflect(engine::TypeInfo& t) {
  t.Field("followCamera", &CarParkGameRule::followCamera);
  t.Field("uiCtrl", &CarParkGameRule::uiCtrl);
  t.Field("ingameMission", &CarParkGameRule::ingameMission);
  t.Field("MusicList", &CarParkGameRule::MusicList);
  t.Method("PlayNextMuisc", &CarParkGameRule::PlayNextMuisc);
}

// Registered from creation, so the vehicles that start beside it find it.
void CarParkGameRule::Awake() {
  single = this;
  VehicleLevel::Register(this, this);
}

void CarParkGameRule::Start() {
  single = this;
  VehicleLevel::Register(this, this);
}

void CarParkGameRule::OnDestroy() { VehicleLevel::Unregister(this); }

SmoothFollow* CarParkGameRule::LevelFollowCamera() { return followCamera.Get(); }
engine::Component* CarParkGameRule::LevelHud() { return uiCtrl.Get(); }

// Returns the mission's own list, not a copy: changes made through the pointer reach the mission,
// and it must not be kept longer than the mission lives.
std::vector<engine::Ref<engine::Transform>>* CarParkGameRule::MainTargets() {
  InGameMission* m = ingameMission.Get();
  return m ? &m->mainTarget : nullptr;
}

std::string CarParkGameRule::PlayNextMuisc() {
  auto controllers = engine::PlaylistController::Instances();
  engine::PlaylistController* radio = controllers.empty() ? nullptr : controllers.front();
  // With two tracks the calls give index 0, then 1, then 2, which is past the end: the radio
  // stops, the result is empty and the index returns to -1, so the fourth call starts over.
  ++nowMuiscIndex;
  if (nowMuiscIndex < static_cast<int>(MusicList.size())) {
    if (radio && nowMuiscIndex == 0) radio->StartPlaylist("InGame");
    const std::string& name = MusicList[static_cast<size_t>(nowMuiscIndex)];
    if (radio) radio->TriggerPlaylistClip(name);
    return name;
  }
  if (radio) radio->StopPlaylist();
  nowMuiscIndex = -1;
  return "";
}
