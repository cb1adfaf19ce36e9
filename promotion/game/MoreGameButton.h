#pragma once
// Opens more games. Its static OpenMoreGames is the entry of the exit dialog and the news panel; it forwards to the
// advert facade.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

// The promotion library's tabbed window, or the start-up list window.
enum class MoreGameDialogType { TapSperatorMoreGame = 0, SplashMoreGameList = 1 };
ENGINE_ENUM(MoreGameDialogType, TapSperatorMoreGame, SplashMoreGameList)

class MoreGameButton : public engine::Behaviour {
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
  // Bound to the button's release.
  void HandleRelease();
  static void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod);
};
