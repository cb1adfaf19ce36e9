#pragma once
// A more-games button: one of two looks by whether promoted games can be shown (asked every frame), and more games
// opened on release. Its static OpenMoreGames, the entry of the exit dialog and the news panel, forwards to the
// advert facade through PromotionLinks; with none registered (no facade) nothing opens.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

// The promotion library's tabbed window, or the start-up list window.
enum class MoreGameDialogType { TapSperatorMoreGame = 0, SplashMoreGameList = 1 };
ENGINE_ENUM(MoreGameDialogType, TapSperatorMoreGame, SplashMoreGameList)

class MoreGameButton : public engine::Behaviour, public engine::PointerUpHandler {
  ENGINE_TYPE(MoreGameButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool currentPromotFlag = false;
  engine::Ref<engine::GameObject> promotStateObject;
  engine::Ref<engine::GameObject> unPromotStateObject;
  std::string analyticsKeyWord;
  bool showPublisherPage = false;
  MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

  void Start() override { FreshPromotState(); }
  void Update() override { FreshPromotState(); }
  void FreshPromotState();
  void SetStateObject();
  // Only an existing object whose own state differs is switched.
  static void ToggleActive(engine::GameObject* target, bool flag);
  void OnPointerUp(engine::PointerEventData&) override { HandleRelease(); }
  void HandleRelease();
  static void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod);
};
