/*
 * Shows or hides the "Door" tween and completes within the same call; only opening has a sound.
 */
#include "missions/truck/DoorNode.h"

#include "engine/sound/AudioManager.h"
#include "ui/widget/UITween.h"

void DoorNode::MissionStart() {
  MissionNode::MissionStart();
  if (isOpen) {
    UITween::ShowTween("Door", true);
    engine::AudioManager::PlaySound("Door_Open", 1);
  } else {
    UITween::HideTween("Door", true);
  }
  MissionComplete();
}
