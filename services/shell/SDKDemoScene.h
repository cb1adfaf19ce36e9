/*
 * Declares a test component whose count is static and so lasts from one scene load to the next,
 * while its other fields belong to the instance; ResetStatics puts the count back to zero.
 */
#pragma once
// The SDK test scene: loads scenes, triggers the rating prompt, sends test analytics events and changes the time
// scale; a marker follows the pointer.
#include <string>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class SDKDemoScene : public engine::Behaviour {
  ENGINE_TYPE(SDKDemoScene, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static void ResetStatics() { count = 0; }

  engine::Ref<engine::Transform> dot;
  // Distance per second, since Update multiplies it by the frame time.
  float speed = 30.0f;
  std::string coverSceneName;
  std::string gameScenName;
  // Compared directly with the marker's position, so both must use the same coordinates as the
  // pointer.
  engine::Vector3 targetPosition;
  static inline int count = 0;
  // Its text serves twice: as the argument to CompleteLevel and as the event name in
  // TestAnalytics.
  engine::Ref<engine::InputField> levelInputField;
  engine::Ref<engine::Text> timeScaleText;
  engine::Ref<engine::InputField> levelIndexInputField;

  void Awake() override;
  void Start() override;
  void Update() override;
  void ShowAd();
  void LevelIndexChange();
  void LoadCoverScene();
  void LoadGameScene();
  void LoadLevel(const std::string& name);
  void Reload();
  void TriggerComplete();
  void ShowWinmenuButton();
  void ShowRateme();
  void ResetShowRateme();
  void SetTimeScaleFreeze();
  void SetTimeScaleNormal();
  void QuitGame();
  void TestAnalytics();
  void TestAnalytics(const std::string& eventString);
  void DeleteAllStoredKeys();
};
