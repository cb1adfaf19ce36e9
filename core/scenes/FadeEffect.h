#pragma once
// A full-screen black fader made from the resource "FadeCanvas": fades out and back around a message (camera
// switches inside a level), or fades out, loads a scene and fades back. One at a time; fades run on real time.
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

class FadeEffect : public engine::Behaviour {
  ENGINE_TYPE(FadeEffect, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // Without a message object the screen stays black until the scene goes.
  static void DoFade(float ftime, engine::GameObject* messobj, const std::string& messfun, float keeptime);
  static void DoChangeScene(const std::string& sceneName, float ftime, float keeptime);
  // Back to the scene that was active when the last fading change began.
  static void BackLastScene(float ftime, float keeptime);

  engine::Ref<engine::Image> fader;
  engine::Ref<engine::GameObject> mobj;
  std::string mfun;
  float ftime = 0.5f;
  float keeptime = 0.2f;
  std::string SceneName;
  static inline engine::Ref<FadeEffect> single;
  static inline std::string LastSceneName;

 private:
  static FadeEffect* Make(float ftime, float keeptime, bool keep);
  void FadeTo(float alpha, float delay, std::function<void()> done);
  void FadeOutAndLoad();
};
