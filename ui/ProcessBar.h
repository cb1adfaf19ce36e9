#pragma once
// A progress bar on a filled image: a fill jumps the first time and steps towards later targets every frame.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

class ProcessBar : public engine::Behaviour {
  ENGINE_TYPE(ProcessBar, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Image> image;  // the one on this object when not set
  float unit = 0.01f;                // fills are rounded to this
  float speed = 2;                   // fill per second when stepping
  float target = 0;
  float shown = 0;

  static void Fill(const std::vector<engine::Ref<ProcessBar>>* list, float value);
  void Fill(float value);
  void Update() override;

 private:
  void Show();
  bool filled_ = false;
};
