/*
 * Answers the exit dialog's buttons: each handler counts its tap first, then quits, closes the
 * dialog, or opens more games and closes it.
 */
#include "services/shell/ExitGame.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "services/analytics/AnalyticsEvent.h"

void ExitGame::Reflect(engine::TypeInfo& t) {
  t.Field("menuAnalyticsName", &ExitGame::menuAnalyticsName);
  t.Field("moreGamesPublisherPageFlag", &ExitGame::moreGamesPublisherPageFlag);
  t.Field("dialogType", &ExitGame::dialogType);
  t.Method("Yes", &ExitGame::Yes);
  t.Method("No", &ExitGame::No);
  t.Method("ShowMoreGame", &ExitGame::ShowMoreGame);
}

void ExitGame::Start() { AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}"); }

// Each button has its own count: the second "close" under "exit page" is sent as
// "exit_page_close_tap_times_2".
void ExitGame::LogButtonClickEvent(const std::string& buttonType) {
  AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

void ExitGame::Yes() {
  LogButtonClickEvent("exit");
  QuitGame();
}

void ExitGame::No() {
  LogButtonClickEvent("close");
  engine::Destroy(gameObject());
}

void ExitGame::ShowMoreGame() {
  LogButtonClickEvent("moregames");
  MoreGameButton::OpenMoreGames(moreGamesPublisherPageFlag, dialogType, "");
  engine::Destroy(gameObject());
}

void ExitGame::QuitGame() {
  engine::Log::Info("Quit Game");
  // With no current runtime there is nothing to quit, and the call only logs.
  if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Quit();
}
