#pragma once
// One instance kept across scenes that hides listed objects from a call until the end of that frame (a clean
// capture), then shows them as they were; and the names of editor-time capture files.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

class Screenshot : public engine::Behaviour {
  ENGINE_TYPE(Screenshot, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static inline engine::Ref<Screenshot> instance;

  std::vector<engine::Ref<engine::GameObject>> disableGameObject;
  std::vector<bool> disableGameObjectPreState;

  void Start() override;
  void Init();
  void GetScreenShot();

  static std::string FolderSeparatedStr();
  std::string GetFileName() const;
  static std::string GetSceneName();
  static std::string GetPreFileLocation();
  static void SaveFileLocationHistroy(const std::string& targetLocation);

 private:
  engine::Routine HideForTheFrame();
};
