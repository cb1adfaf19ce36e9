#pragma once
// A full-screen cover that fades in on real time, loads the next scene at once and fades out again; made from the
// resource "changer" and kept across the load it makes.
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/render/Texture2D.h"

class ChangeScene : public engine::Behaviour {
  ENGINE_TYPE(ChangeScene, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // Nothing happens while a change runs (a scene object named "changer" exists).
  static void StartChange(const std::string& sceneName, float speed);

  void Awake() override;
  void Update() override;
  void OnGUI() override;

  std::shared_ptr<engine::Texture2D> image;
  float nowalpha = 0.0f;
  // Opacity change per real second.
  float addtime = 5.0f;
  bool isOut = true;
  std::string loadName;
  static inline std::string lastSceneName;
  float lastTime = 0.0f;
};
