#pragma once
// The exit dialog: counts its display and its buttons, and offers quitting, closing, or the publisher's other games.
#include <string>

#include "engine/object/Component.h"
#include "promotion/game/MoreGameButton.h"

class ExitGame : public engine::Behaviour {
  ENGINE_TYPE(ExitGame, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string menuAnalyticsName = "exit page";
  bool moreGamesPublisherPageFlag = false;
  MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

  void Start() override;
  void LogButtonClickEvent(const std::string& buttonType);
  void Yes();
  void No();
  void ShowMoreGame();
  static void QuitGame();
};
