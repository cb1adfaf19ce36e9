/*
 * Decides when to ask the player for a rating. Two comma-joined lists of level ids are kept in the
 * preferences: the levels finished so far and those already finished at the last prompt.
 * CheckLevelTrigger compares them, adds the limit on prompts and the SDK switch, and leaves the
 * answer in canShowDialgoNow. CompleteLevel records a level and then either prompts or lets the
 * caller go on, in which case a scene load may raise the prompt. The preferences are the source
 * that CheckLevelTrigger reads, so changes have to be written there before it is called.
 */
#include "services/RatemeLevelHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "services/ads/SDKManager.h"
#include "services/shell/MessageBox.h"

using engine::Strings::ToString;

void RatemeLevelHandler::Reflect(engine::TypeInfo& t) {
  t.Field("showRatemeLevelInterval", &RatemeLevelHandler::showRatemeLevelInterval)
      .Field("countLevelOnlyCurrentPlay", &RatemeLevelHandler::countLevelOnlyCurrentPlay)
      .Field("showRatemeCountLimit", &RatemeLevelHandler::showRatemeCountLimit)
      .Field("countLimitOnlyCurrentPlay", &RatemeLevelHandler::countLimitOnlyCurrentPlay)
      .Field("hasTwoLevel", &RatemeLevelHandler::hasTwoLevel)
      .Field("onlyShowDiaglogAfterGameCompleteMenu", &RatemeLevelHandler::onlyShowDiaglogAfterGameCompleteMenu);
  t.Method("ShowRatemeDialog", &RatemeLevelHandler::ShowRatemeDialog)
      .Method("OnRatemeDialogClose", &RatemeLevelHandler::OnRatemeDialogClose)
      .Method("ResetStoredKeys", &RatemeLevelHandler::ResetStoredKeys);
}

RatemeLevelHandler* RatemeLevelHandler::GetInstance() {
  if (instance) return instance.Get();
  auto tmpl = engine::Resources::Load<engine::Template>("RatemeLevelHandler", true);
  engine::GameObject* made = tmpl ? engine::Instantiate(tmpl) : nullptr;
  RatemeLevelHandler* handler = made ? made->GetComponent<RatemeLevelHandler>() : nullptr;
  if (!handler) {
    // A template made without the handler component is removed before the plain object takes its
    // place.
    if (made) engine::DestroyImmediate(made);
    // The prompt still works, on the defaults.
    engine::Log::Error("The rating template \"RatemeLevelHandler\" cannot be made; the defaults are used");
    made = engine::GameObject::Create("RatemeLevelHandler");
    handler = made->AddComponent<RatemeLevelHandler>();
  }
  instance = engine::Ref<RatemeLevelHandler>(handler);
  made->SetName("RatemeLevelHandler");
  return handler;
}

void RatemeLevelHandler::Awake() {
  // A second copy, such as one placed in another scene, removes itself, so the first keeps its
  // state and the only subscription.
  if (instance && instance.Get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = engine::Ref<RatemeLevelHandler>(this);
  engine::KeepAcrossLoads(gameObject());
  engine::Ref<RatemeLevelHandler> self(this);
  sceneLoadedSubscription = engine::SceneManager::Get().sceneLoaded.Subscribe(
      this, [self](engine::Scene*, engine::LoadSceneMode) {
        RatemeLevelHandler* h = self.Get();
        if (!h) return;
        // Stops ShowRatemeDialogWithCheck from prompting in the new scene; the next finished level
        // clears the flag.
        h->sceneChangeFlagWhileDelay = true;
        if (!h->onlyShowDiaglogAfterGameCompleteMenu && h->canShowDialgoNow) {
          h->canShowDialgoNow = false;
          h->ShowRatemeDialog();
        }
      });
  // Moving the old list up to the present one makes only levels finished from now on count. This
  // and the reset below must precede CheckLevelTrigger, which reads the stored values.
  if (countLevelOnlyCurrentPlay) UpdatePreLevel();
  if (countLimitOnlyCurrentPlay) {
    engine::Preferences::SetInt(nowShowRatemeCountPrefsKey, 0);
    engine::Log::Info("Rest Reteme Count Limit : " + ToString(engine::Preferences::GetInt(nowShowRatemeCountPrefsKey, 0)));
  }
  CheckLevelTrigger();
}

void RatemeLevelHandler::OnDestroy() {
  // A duplicate destroyed by Awake must not clear the reference to the live handler.
  if (instance.Get() == this) instance = {};
}

void RatemeLevelHandler::CheckLevelTrigger() {
  String2List(nowLevelIds, engine::Preferences::GetString(nowLevelPrefsKey, ""));
  String2List(preLevelIds, engine::Preferences::GetString(preLevelPrefsKey, ""));
  const int shown = engine::Preferences::GetInt(nowShowRatemeCountPrefsKey, 0);
  const bool disabled = SDKManager::IsRatemeDisabled();
  engine::Log::Info("now Ids (" + List2String(nowLevelIds) + " ) --> Old ids ( " + List2String(preLevelIds) +
                    " ) + current Limit : " + ToString(shown) + " --> Limit In :" + ToString(showRatemeCountLimit));
  engine::Log::Info("Is Diable : " + ToString(disabled));
  // With an interval of 3 and 4 levels at the last prompt, the 7th level makes this true, provided
  // the limit is not reached and the SDK has not disabled prompts.
  canShowDialgoNow = static_cast<int>(nowLevelIds.size()) >=
                         static_cast<int>(preLevelIds.size()) + showRatemeLevelInterval &&
                     shown < showRatemeCountLimit && !disabled;
}

void RatemeLevelHandler::CompleteLevelWithoutDialog(const std::string& levelId) {
  sceneChangeFlagWhileDelay = false;
  // Replaying a finished level does not bring the prompt nearer.
  if (std::find(nowLevelIds.begin(), nowLevelIds.end(), levelId) != nowLevelIds.end()) {
    engine::Log::Info(" Already have target ID : " + levelId);
    return;
  }
  nowLevelIds.push_back(levelId);
  // Saved before the check, which reloads nowLevelIds from the preferences and would otherwise
  // drop the new id.
  engine::Preferences::SetString(nowLevelPrefsKey, List2String(nowLevelIds));
  CheckLevelTrigger();
}

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, std::function<void()> callBack) {
  CompleteLevelWithoutDialog(levelId);
  onCloseCallBack = std::move(callBack);
  // In this mode the caller goes on at once, and a due prompt waits for the next scene load.
  if (!onlyShowDiaglogAfterGameCompleteMenu) {
    OnRatemeDialogClose();
    return;
  }
  ShowRatemeDialogWithCheck();
}

// Either way control gets back to the caller's callback: through the dialog when it is due,
// directly when it is not.
void RatemeLevelHandler::ShowRatemeDialogWithCheck(const std::function<void()>&) {
  engine::Log::Info("ShowRateMeDialogWithCheck : " + ToString(sceneChangeFlagWhileDelay) +
                    " canShowDialgoNow : " + ToString(canShowDialgoNow) + " --> " + ToString(engine::Time::time()));
  if (!sceneChangeFlagWhileDelay && canShowDialgoNow)
    ShowRatemeDialog();
  else
    OnRatemeDialogClose();
}

void RatemeLevelHandler::ShowRatemeDialog() {
  // Counted when the question is asked, whatever the answer: a "No" also uses up one of the
  // allowed prompts and restarts the level interval.
  OnShowRateMe();
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  const std::string product = runtime ? runtime->GetDevice().ProductName() : std::string();
  engine::Ref<RatemeLevelHandler> self(this);
  auto end = [self] {
    if (RatemeLevelHandler* h = self.Get()) h->OnRatemeDialogClose();
    if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
  };
  // Without a box the prompt ends at once, so the result's buttons still appear.
  if (!MessageBox::Instance()) {
    OnRatemeDialogClose();
    return;
  }
  if (hasTwoLevel) {
    MessageBox::ShowYesNoDialog(
        "Are you enjoying " + product + " ?", "Yes", [product] { MessageBox::ShowRatepanel(product); }, "No", end);
  } else {
    // "Yes" first lets the waiting caller go on, then opens the rating page and closes the box.
    MessageBox::ShowYesNoDialog(
        "Would you like to rate us?", "Yes",
        [self] {
          if (RatemeLevelHandler* h = self.Get()) h->OnRatemeDialogClose();
          SDKManager::ShowGameRatePage();
          if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
        },
        "No", end);
  }
}

void RatemeLevelHandler::OnRatemeDialogClose() {
  engine::Log::Info("OnRatemeDialogClose : " + ToString(engine::Time::time()));
  if (onCloseCallBack) {
    // Moved out and cleared before the call, so it runs once even if closing is reported twice,
    // and the callback may itself store a new one through CompleteLevel.
    auto callback = std::move(onCloseCallBack);
    onCloseCallBack = nullptr;
    callback();
  }
}

void RatemeLevelHandler::UpdatePreLevel() {
  engine::Preferences::SetString(preLevelPrefsKey, engine::Preferences::GetString(nowLevelPrefsKey, ""));
}

void RatemeLevelHandler::AddShowRateMe() {
  engine::Preferences::SetInt(nowShowRatemeCountPrefsKey,
                              engine::Preferences::GetInt(nowShowRatemeCountPrefsKey, 0) + 1);
}

// The two writes come first, so the check sees them; with an interval above zero, canShowDialgoNow
// then turns false until enough new levels are finished.
void RatemeLevelHandler::OnShowRateMe() {
  UpdatePreLevel();
  AddShowRateMe();
  CheckLevelTrigger();
}

void RatemeLevelHandler::ResetStoredKeys() {
  engine::Preferences::DeleteKey(nowShowRatemeCountPrefsKey);
  engine::Preferences::DeleteKey(preLevelPrefsKey);
  engine::Preferences::DeleteKey(nowLevelPrefsKey);
}

// Counts different levels rather than plays, since an id already in the list is not stored again.
int RatemeLevelHandler::PlayedLevelCount() {
  return static_cast<int>(String2List(engine::Preferences::GetString(nowLevelPrefsKey, "")).size());
}

// The ids 3 and 5 become "3,5", and an empty list becomes an empty string. Ids must not contain a
// comma, or reading them back would split them.
std::string RatemeLevelHandler::List2String(const std::vector<std::string>& list) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + list[i];
  return text;
}

std::vector<std::string> RatemeLevelHandler::String2Array(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    // After a trailing comma, start equals the length, for which substr gives an empty part rather
    // than throwing: "3," yields "3" and "".
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

void RatemeLevelHandler::String2List(std::vector<std::string>& list, const std::string& text) {
  list = String2Array(text);
  // Splitting an empty string yields one empty part; dropping it makes a player without finished
  // levels count as 0, not 1. Empty parts further on are kept.
  if (!list.empty() && list.front().empty()) list.erase(list.begin());
}

std::vector<std::string> RatemeLevelHandler::String2List(const std::string& text) {
  std::vector<std::string> list;
  String2List(list, text);
  return list;
}
