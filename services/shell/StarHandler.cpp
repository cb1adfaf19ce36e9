/*
 * Numbers the stars and answers what the player does with them. Start gives each star under the
 * root its child position and a reference back to this handler, and the star's pointer events then
 * return through that reference as a choice or a hover. The three choices log their tap first and
 * finish in EndPrompt, while hovering only swaps sprites. A star whose Handler is unset ignores
 * the pointer.
 */
#include "services/shell/StarHandler.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "services/RatemeLevelHandler.h"
#include "services/ads/SDKManager.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/shell/MessageBox.h"
#include "services/shell/RatemeButton.h"
#include "services/shell/StarButton.h"

namespace Talvex::Rateme {

void StarHandler::Reflect(engine::TypeInfo& t) {
  t.Field("menuAnalyticsName", &StarHandler::menuAnalyticsName)
      .Field("StarRoot", &StarHandler::StarRoot)
      .Field("SelectedSprite", &StarHandler::SelectedSprite)
      .Field("UnselectedSprite", &StarHandler::UnselectedSprite);
  t.Method("StarClicked", &StarHandler::StarClicked)
      .Method("NeverClicked", &StarHandler::NeverClicked)
      .Method("MaybeClicked", &StarHandler::MaybeClicked)
      .Method("HoverStar", &StarHandler::HoverStar)
      .Method("HoverExitStar", &StarHandler::HoverExitStar);
}

void StarHandler::OnEnable() { AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}"); }

void StarHandler::Start() {
  engine::GameObject* root = StarRoot.Get();
  if (!root) return;
  int index = 0;
  for (engine::Transform* child : root->transform()->Children()) {
    if (auto* star = child->gameObject()->GetComponent<StarButton>()) {
      star->ID = index;
      star->Handler = this;
    }
    // Children without a StarButton are counted too, so ID stays the child's position, which is
    // what SetStars indexes by: with a label at 1, the stars around it get 0 and 2.
    ++index;
  }
}

void StarHandler::EndPrompt() {
  RatemeLevelHandler::Instance()->OnRatemeDialogClose();
  if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
}

void StarHandler::StarClicked() {
  LogButtonClickEvent("ok");
  SDKManager::ShowGameRatePage();
  EndPrompt();
}

void StarHandler::NeverClicked() {
  LogButtonClickEvent("never");
  SDKManager* facade = SDKManager::Instance();
  // Without the manager or its appInfos the flag is not set, yet the prompt still ends.
  if (facade && facade->appInfos) facade->appInfos->IsRatemeDisabled(true);
  EndPrompt();
}

void StarHandler::MaybeClicked() {
  LogButtonClickEvent("maybelater");
  EndPrompt();
}

void StarHandler::SetStars(int id, const std::shared_ptr<engine::UITexture>& sprite) {
  engine::GameObject* root = StarRoot.Get();
  if (!root) return;
  const auto& children = root->transform()->Children();
  // An id of 2 among five children changes 0, 1 and 2; a negative id changes none, and one past
  // the end stops at the last child.
  for (int i = 0; i <= id && i < static_cast<int>(children.size()); ++i)
    if (auto* image = children[i]->gameObject()->GetComponent<engine::Image>()) image->sprite = sprite;
}

void StarHandler::HoverStar(int id) { SetStars(id, SelectedSprite); }
void StarHandler::HoverExitStar(int id) { SetStars(id, UnselectedSprite); }

// With the default name and "ok" the text is "rating ok tap times {0}", which is also the key of
// the stored count, so rewording it starts a new count.
void StarHandler::LogButtonClickEvent(const std::string& buttonType) {
  AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

void StarButton::Reflect(engine::TypeInfo& t) {
  t.Field("ID", &StarButton::ID).Field("Handler", &StarButton::Handler);
}
void StarButton::HandleClick() {
  if (Handler) Handler->StarClicked();
}
void StarButton::HandleHoverEnter() {
  if (Handler) Handler->HoverStar(ID);
}
void StarButton::HandleHoverExit() {
  if (Handler) Handler->HoverExitStar(ID);
}

}  // namespace Talvex::Rateme

void RatemeButton::ShowGameRatePage() { SDKManager::ShowGameRatePage(); }
