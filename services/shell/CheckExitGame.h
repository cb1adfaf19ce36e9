#pragma once
// Watches the back key and opens the exit dialog, after asking for an interstitial when so set. Quiet in the loading
// scene and while the dialog or a more-games view is open.
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/Template.h"

class CheckExitGame : public engine::Behaviour {
  ENGINE_TYPE(CheckExitGame, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool showAdaBeforeDialog = true;
  std::shared_ptr<engine::Template> exitGamePrefab;
  engine::Ref<engine::GameObject> exitGameInstance;

  void Update() override;
};
