#pragma once
// Starts the scene's music playlist shortly after the scene starts (unless that playlist already plays).
#include <string>

#include "engine/object/Component.h"

class BGMStayCtrl : public engine::Behaviour {
  ENGINE_TYPE(BGMStayCtrl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string MusicName = "Cover";

  void Start() override { Invoke("PlayBGM", 0.1f); }
  void PlayBGM();
};
