#pragma once
// Plays sound groups of the audio manager when its object is told a UI panel was shown or hidden (the messages
// "MORVAUIShow" and "MORVAUIHide" the named UI tweens send to their own object). An empty group plays nothing.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/TypeInfo.h"

namespace engine {

class EventSounds : public Behaviour {
  ENGINE_TYPE(EventSounds, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  std::string showSoundGroup;
  std::string hideSoundGroup;
  float volume = 1;

  void MORVAUIShow();
  void MORVAUIHide();
};

}  // namespace engine
