/*
 * Brings the promotion manager to life and keeps its state consistent. Instance finds or builds
 * the one object, Start resets it in full, and Update watches for a change of scene. A full Init
 * asks for the promotion flag, whose success reports the game start and then asks for the game
 * list; a partial Init goes straight to the list. A scene change culls installed games, and
 * culling the last one leads back to a partial Init. The flag and the banner wish are static, so
 * they outlive the component until Init or ResetStatics puts them back.
 */
#include "promotion/library/VorbelManagers.h"

#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "promotion/library/PromotBanner.h"
#include "promotion/library/PromotCache.h"
#include "promotion/library/PromotFullScreenInterstital.h"
#include "promotion/library/PromotInterstital.h"
#include "promotion/library/PromotDebug.h"
#include "promotion/library/PromotPlatForm.h"
#include "promotion/library/ServerConnector.h"

namespace Vorbel {

void VorbelManagers::Reflect(engine::TypeInfo& t) {
  // The strings are the keys under which the template's settings reach the fields, so a renamed
  // key no longer matches a stored value.
  t.Field("_bundle", &VorbelManagers::_bundle);
  t.Field("_platform", &VorbelManagers::_platform);
  t.Field("debugFlag", &VorbelManagers::debugFlag);
  t.Field("simulateInstallInEditor", &VorbelManagers::simulateInstallInEditor);
  t.Field("_cullInstalledGames", &VorbelManagers::_cullInstalledGames);
  t.Field("failReconnectDelay", &VorbelManagers::failReconnectDelay);
  t.Field("autoFreshResourceTypeTimeInterval", &VorbelManagers::autoFreshResourceTypeTimeInterval);
  t.Field("promotListResourceTypes", &VorbelManagers::promotListResourceTypes);
  t.Field("promotInterstitialResourceTypes", &VorbelManagers::promotInterstitialResourceTypes);
  t.Field("promotFullScreenInterstitialResourceTypes", &VorbelManagers::promotFullScreenInterstitialResourceTypes);
  t.Field("promotVideoResourceTypes", &VorbelManagers::promotVideoResourceTypes);
  t.Field("maxVideoCacheResourceCount", &VorbelManagers::maxVideoCacheResourceCount);
  t.Field("maxImageCacheResourceCount", &VorbelManagers::maxImageCacheResourceCount);
  t.Field("preLoadPromotInterstitialResourceCount", &VorbelManagers::preLoadPromotInterstitialResourceCount);
  t.Field("maxResourceLoading", &VorbelManagers::maxResourceLoading);
  t.Field("maxExpiresResourceUrlCount", &VorbelManagers::maxExpiresResourceUrlCount);
  t.Field("minSendEventOffsetTime", &VorbelManagers::minSendEventOffsetTime);
  t.Method("SetCullInstallFlag", &VorbelManagers::SetCullInstallFlag);
}

// Static state outlives a run within the same process. Setting firstInit again lets the next
// Instance call load the template once more.
void VorbelManagers::ResetStatics() {
  _instance = {};
  firstInit = true;
  promotFlag = {};
  isBannerWantShowNow = false;
  preBannerShowOptions = {PromotBannerPosition::Top, PromotBannerType::Banner};
  temp_Cache_randomGamesList.clear();
  PromotDebug::ResetStatics();
  ServerConnector::ResetStatics();
  PromotCache::ResetStatics();
}

VorbelManagers* VorbelManagers::Instance() {
  if (!_instance) {
    if (VorbelManagers* found = engine::FindObjectOfType<VorbelManagers>(true)) {
      _instance = engine::Ref<VorbelManagers>(found);
      // A manager found in the scene also uses up the one creation attempt, so the template is not
      // loaded later if that manager goes away.
      firstInit = false;
    }
    RenameInstance();
  }
  if (!_instance && firstInit) {
    // Cleared before loading, so a missing template costs one attempt and one error a run; later
    // calls just return null unless a manager turns up in the scene.
    firstInit = false;
    auto original = engine::Resources::Load<engine::Template>(GetTargetName(), true);
    engine::GameObject* object = original ? engine::Instantiate(original) : nullptr;
    VorbelManagers* manager = object ? object->GetComponent<VorbelManagers>() : nullptr;
    if (manager) {
      _instance = engine::Ref<VorbelManagers>(manager);
      RenameInstance();
    } else {
      // Promotion is optional: the callers treat a missing manager as promotion off.
      PromotDebug::LogError("VorbelManagers: no template \"" + GetTargetName() + "\" with the manager");
      // An object without the component is of no use as manager and would otherwise stay in the
      // scene.
      if (object) engine::Destroy(object);
    }
  }
  return _instance.Get();
}

void VorbelManagers::RenameInstance() {
  if (_instance) _instance->gameObject()->SetName(GetTargetName());
}

std::string VorbelManagers::GetCurrentSceneName() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->name() : std::string();
}

void VorbelManagers::Start() {
  engine::KeepAcrossLoads(gameObject());
  // Debug output is set first so that the messages Init triggers already follow debugFlag.
  SetDebug();
  Init(true);
}

void VorbelManagers::Update() {
  // A manager that did not come through Instance registers itself here on its first frame.
  if (!_instance) _instance = engine::Ref<VorbelManagers>(this);
  // The first frame just records the scene name. From then on a differing name means a scene
  // change and triggers one culling pass.
  if (nowLoadScene.empty()) {
    nowLoadScene = GetCurrentSceneName();
  } else if (GetCurrentSceneName() != nowLoadScene) {
    CheckAndRemoveInstallGames();
  }
  CheckAutoFreshResourceReadyGameList();
}

void VorbelManagers::SetDebug(bool flag) { PromotDebug::SetDebug(flag); }

PromotPlatformType VorbelManagers::DetectPromotPlayformType() {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  // Anything but an exact "IPhonePlayer", including having no runtime, counts as Android.
  const bool ios = runtime && runtime->GetDevice().Platform() == "IPhonePlayer";
  return ios ? PromotPlatformType::IOS : PromotPlatformType::Android;
}

std::string VorbelManagers::bundle() {
  // A bundle set by the template or a caller wins over the device's identifier. Without a runtime
  // the field stays empty, so the next call tries again.
  if (_bundle.empty()) {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (runtime) _bundle = runtime->GetDevice().Identifier();
  }
  return _bundle;
}

PromotPlatformType VorbelManagers::platform() {
  // Unknown means "detect"; the answer is stored, so detection is not repeated.
  if (_platform == PromotPlatformType::Unknown) _platform = DetectPromotPlayformType();
  return _platform;
}

// Changes the setting alone. Lists already built are culled at the next scene change, and
// switching it off does not bring removed games back.
void VorbelManagers::cullInstalledGames(bool value) {
  engine::Log::Info(std::string("Change cullInstalledGames from :") + BoolText(_cullInstalledGames) + " -> To " +
                    BoolText(value));
  _cullInstalledGames = value;
}

bool VorbelManagers::IsInstalled(const PromotResponseBodyGameInfo& gameInfo) {
  return PromotPlatForm::IsInstalled(gameInfo);
}

bool VorbelManagers::inActioning() { return ServerConnector::inActioning(); }

void VorbelManagers::ClampCacheResourceCount() {
  PromotCache::ClaimCachesDirFiles(maxVideoCacheResourceCount, maxImageCacheResourceCount);
}

void VorbelManagers::Init(bool forceClearAll) {
  // Comes first so that routines begun for the old state do not report into the lists cleared
  // below.
  StopAllCoroutines();
  if (forceClearAll) {
    ClampCacheResourceCount();
    simulateInstallInEditor = false;
  }
  autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
  requireAutoFreshResourceTypes.clear();
  PromotItem::Destroy(currentPromotBannerItem);
  PromotItem::Destroy(currentPromotInterstital);
  PromotItem::Destroy(currentPromotFullScreenInterstital);
  if (currentPromotMoregames) engine::Destroy(currentPromotMoregames.Get());
  currentPromotMoregames = {};
  // A partial reset keeps the flag, because it does not ask the server for it again.
  if (forceClearAll) promotFlag = PromotResponseBodyPromotFlag();
  hasRetryRequestPromotFlag = false;
  hasRetryRequestPromotList = false;
  for (PromotGameList* list :
       {&promotGames, &promotBannerResourceReadyGames, &promotInterstitialGames, &promotInterstitialResourceReadyGames,
        &promotFullScreenInterstitialGames, &promotFullScreenInterstitialResourceReadyGames, &promotVideoGames,
        &promotVideoResourceReadyGames, &promotGames_Installed, &promotGames_Addition})
    list->clear();
  // The groups themselves stay, since views hold plain pointers to them; their game lists alone
  // are emptied.
  for (auto& group : unSpeicalItemResourceReadyInfoList) group->resourceReadyGames.clear();
  // Pages count from 1, and -1 marks the end of the list, so this also reopens a list that was
  // read to its end.
  unPromotGamesCurrentPage = 1;
  unPromotGamesPageElementCount = -1;
  unPromotGames.clear();
  inRequestingInfoLoaderList.clear();
  waitingInfoLoaderList.clear();
  expiresUrlInfoLoaderList.clear();
  if (forceClearAll) {
    items.clear();
  } else {
    // Finished loaders survive a partial reset, so their resources stay known. Others have just
    // lost their place in the queues and go: of one finished and two unfinished loaders, one
    // remains.
    for (auto& kind : items)
      std::erase_if(kind.loaders, [](const PromotLoaderPtr& loader) {
        return !loader || loader->state != PromotResourceInfoLoaderState::Success;
      });
  }
  lockBannerItems.clear();
  isBannerWantShowNow = false;
  preBannerShowOptions = {PromotBannerPosition::Top, PromotBannerType::Banner};
  preSendClickEventTime = preSendDisplayEventTime = 0;
  // Clicks and impressions not yet reported are dropped here, not sent.
  currentClickEventIds.clear();
  inSendingClickEventIds.clear();
  currentDisplayedEventIds.clear();
  inSendingDisplayedEventIds.clear();
  cacheGetPromotGameInfosCallbacks.clear();
  cacheGetUnPromotGameInfosCallbacks.clear();
  // The partial path bypasses the flag request and with it the game start event, so refilling the
  // list does not report a second start.
  if (forceClearAll) {
    RequestPromotFlagFromServer();
  } else {
    RequestPromotListFromServer();
  }
}

void VorbelManagers::RequestPromotFlagFromServer() {
  PromotDebug::PrintMessage("RequestPromotFlagFromServer:", gameObject());
  StartCoroutine(ServerConnector::RequestGamePromotFlag(
      bundle(), platform(), [this](PromotResponseBodyPromotFlag& result) { RequestPromotFlagSuccess(result); },
      [this](const std::string& failInfo) { RequestPromotFlagFail(failInfo); }));
}

void VorbelManagers::RequestPromotFlagSuccess(PromotResponseBodyPromotFlag& result) {
  PromotDebug::PrintMessage("RequestPromotFlagSuccess:" + result.ResponeState(), gameObject());
  // Stored before the two requests below, so code they reach sees the new flag. Both are made
  // whatever the flag says.
  promotFlag = result;
  SendGameStartEventToServer();
  RequestPromotListFromServer();
}

void VorbelManagers::RequestPromotFlagFail(const std::string& failInfo) {
  PromotDebug::LogError("RequestPromotFlagFail:" + failInfo, gameObject());
  // One immediate retry for each Init: the first failure sets the mark and asks again, the second
  // stops here.
  if (hasRetryRequestPromotFlag) return;
  hasRetryRequestPromotFlag = true;
  // A failure text holding both "code" and "2001", anywhere in it, is final and gets no retry.
  if (!failInfo.empty() && failInfo.find("code") != std::string::npos && failInfo.find("2001") != std::string::npos)
    return;
  PromotDebug::PrintMessage("Retry RequestPromotFlagFromServer", gameObject());
  RequestPromotFlagFromServer();
}

// The outcome is just logged; a failed start event is not repeated and does not hold up the list
// request.
void VorbelManagers::SendGameStartEventToServer() {
  StartCoroutine(ServerConnector::SendGameStartEvent(
      bundle(), platform(),
      [this](PromotResponseBodyMessage& result) {
        PromotDebug::PrintMessage("SendGameStartEventSuccess:" + result.ToString(), gameObject());
      },
      [this](const std::string& failInfo) {
        PromotDebug::LogError("SendGameStartEventFail:" + failInfo, gameObject());
      },
      false));
}

void VorbelManagers::RemoveInstallGameFromList(PromotGameList& list, const std::string& gameid) {
  // Removes duplicates of the id too, and leaves null entries in place.
  std::erase_if(list, [&](const PromotGamePtr& game) { return game && game->game_id == gameid; });
}

void VorbelManagers::CheckAndRemoveInstallGames() {
  // Recorded before the early returns; otherwise Update would see a scene change on every frame
  // while culling is off or the list is empty.
  nowLoadScene = GetCurrentSceneName();
  if (!cullInstalledGames()) return;
  if (!enablePromot() || promotGames.empty()) {
    PromotDebug::PrintMessage(std::string("CheckAndRemoveInstallGameCount :  enablePromot -> ") +
                                  BoolText(enablePromot()) + " -> promotGames count -> " +
                                  std::to_string(promotGames.size()),
                              gameObject());
    return;
  }
  // Ids are gathered first because promotGames is itself among the lists shortened below.
  std::vector<std::string> installed;
  for (const auto& game : promotGames)
    if (game && IsInstalled(*game)) installed.push_back(game->game_id);
  // Cleared after the scan, so the setting is still in force while IsInstalled runs but lasts for
  // one pass.
  simulateInstallInEditor = false;
  for (const std::string& id : installed) {
    for (PromotGameList* list :
         {&promotGames, &promotBannerResourceReadyGames, &promotInterstitialGames,
          &promotInterstitialResourceReadyGames, &promotFullScreenInterstitialGames,
          &promotFullScreenInterstitialResourceReadyGames, &promotVideoGames, &promotVideoResourceReadyGames})
      RemoveInstallGameFromList(*list, id);
  }
  PromotDebug::PrintMessage("CheckAndRemoveInstallGames : Remove Count :" + std::to_string(installed.size()),
                            gameObject());
  // With two promoted games, both installed, both ids leave the lists and promotGames ends empty,
  // so a partial reset asks the server for a new list. With one of them installed, the other stays
  // and no request is made.
  if (!installed.empty() && promotGames.empty()) {
    PromotDebug::LogError("CheckAndRemoveInstallGames : Empty Game List -->  Init :", gameObject());
    Init(false);
  }
}

}  // namespace Vorbel
