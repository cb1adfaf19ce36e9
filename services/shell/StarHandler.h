#pragma once
// The star face of the message box, the second step of the rating prompt: any star opens this game's store page,
// "never" switches the prompt off for good, "later" just ends it; every choice ends the prompt and closes the box.
// Hovering a star lights it and the stars before it.
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/UITexture.h"

namespace Talvex::Rateme {

class StarHandler : public engine::Behaviour {
  ENGINE_TYPE(StarHandler, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string menuAnalyticsName = "rating";
  engine::Ref<engine::GameObject> StarRoot;
  std::shared_ptr<engine::UITexture> SelectedSprite;
  std::shared_ptr<engine::UITexture> UnselectedSprite;

  void OnEnable() override;
  void Start() override;

  void StarClicked();
  void NeverClicked();
  void MaybeClicked();
  void HoverStar(int id);
  void HoverExitStar(int id);
  void LogButtonClickEvent(const std::string& buttonType);

 private:
  void SetStars(int id, const std::shared_ptr<engine::UITexture>& sprite);
  void EndPrompt();
};

}  // namespace Talvex::Rateme
