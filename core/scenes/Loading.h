#pragma once
// The loading scene's controller: loads the scene named in loadName asynchronously and shows its progress, or,
// when not asynchronous, keeps the screen up for keepTime and then changes scene through a fade.
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Loading : public engine::Behaviour {
  ENGINE_TYPE(Loading, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // Every scene change of the game: fade into the loading scene, which then loads sceneName.
  static void LoadScene(const std::string& sceneName, const std::string& loadingScene);

  void Start() override;
  void Update() override;
  void StartLoadScene();

  static inline std::string loadName;
  std::shared_ptr<engine::AsyncOperation> async;
  int progress = 0;
  float value = 0.0f;
  float keepTime = 0.0f;
  bool isAsync = true;
  float totleTime = 0.0f;
  bool isStart = false;
  engine::Ref<engine::Text> LoadingText;
  engine::Ref<engine::Image> LoadingImage;

 private:
  engine::Routine LoadAtEndOfFrame();
};
