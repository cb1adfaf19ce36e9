#pragma once
// The promotion manager: one per run, made from the resource template "VorbelManagers" and kept across scenes. It
// asks the server whether promotion is on for this game, reports the game start, fetches the promoted games and the
// pages of the publisher's other games, downloads their pictures and videos into the cache (five at a time), keeps
// per-kind lists of games ready to show, and batches impression and click reports (one send a kind a minute).
//
// The advert facade reaches it through the static forms below, which answer "off" while there is no manager (no
// template) or promotion is off. Without a server address (as shipped) nothing is sent and promotion stays off.
//
// Implementation by concern: VorbelManagers.cpp (life, start, flag, culling), VorbelManagersLists.cpp (promoted
// lists and readiness), VorbelManagersDownloads.cpp (download queue), VorbelManagersEvents.cpp (statistics),
// VorbelManagersPages.cpp (un-promoted pages, replacements, view requests), VorbelManagersViews.cpp (house adverts
// and store pages).
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "promotion/library/GetGameInfoRequest.h"
#include "promotion/library/PromotBannerShowOptions.h"
#include "promotion/library/PromotRequestBody.h"
#include "promotion/library/PromotResourceInfoLoader.h"
#include "promotion/library/PromotResponseBody.h"
#include "promotion/library/PromotTypes.h"

namespace Vorbel {

class PromotDetailFillItem;
class PromotBanner;
class PromotInterstital;
class PromotFullScreenInterstital;

class VorbelManagers : public engine::Behaviour {
  ENGINE_TYPE(VorbelManagers, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static void ResetStatics();

  // ---- life (VorbelManagers.cpp)
  // Finds or, on the first call of the run, makes the manager from its template; none without a template.
  static VorbelManagers* Instance();
  static VorbelManagers* UnSafeInstance() { return _instance.Get(); }
  static std::string GetTargetName() { return "VorbelManagers"; }
  static void RenameInstance();
  static std::string GetCurrentSceneName();

  void Start() override;
  void Update() override;

  void Init() { Init(true); }
  void Init(bool forceClearAll);
  void SetDebug() { SetDebug(debugFlag); }
  static void SetDebug(bool flag);
  void SetCullInstallFlag(bool cullFlag) { cullInstalledGames(cullFlag); }
  static PromotPlatformType DetectPromotPlayformType();
  bool IsInstalled(const PromotResponseBodyGameInfo& gameInfo);
  static bool inActioning();

  std::string bundle();
  void bundle(std::string value) { _bundle = std::move(value); }
  PromotPlatformType platform();
  void platform(PromotPlatformType value) { _platform = value; }
  bool cullInstalledGames() const { return _cullInstalledGames; }
  void cullInstalledGames(bool value);
  static bool enablePromot() { return promotFlag.enable_promote_other; }
  static void enablePromot(bool value) { promotFlag.enable_promote_other = value; }

  void RequestPromotFlagFromServer();
  void RequestPromotFlagSuccess(PromotResponseBodyPromotFlag& result);
  void RequestPromotFlagFail(const std::string& failInfo);
  void SendGameStartEventToServer();
  void CheckAndRemoveInstallGames();
  static void RemoveInstallGameFromList(PromotGameList& list, const std::string& gameid);
  void ClampCacheResourceCount();

  // ---- promoted lists and readiness (VorbelManagersLists.cpp)
  void RequestPromotListFromServer();
  void RequestPromotListSuccess(PromotResponseBodyOnPromotGames& result);
  void RequestPromotListFail(const std::string& failInfo);
  static void CullUnMatchResourceTypesGameList(PromotGameList& list, const std::vector<PromotResourceType>& kinds);
  static bool ContainTargetResourceTypes(const PromotResponseBodyGameInfoAndResource& game,
                                         const std::vector<PromotResourceType>& kinds);
  int promotGamesCount() const { return enablePromot() ? static_cast<int>(promotGames.size()) : 0; }
  // The facade's questions: false while there is no manager or promotion is off.
  static bool hasLoadPromotGameList();
  static bool IsPromotBannerReady();
  static bool IsPromotInterstitialReady();
  static bool IsPromotFullScreenInterstitialReady();
  static bool IsPromotVideoReady();
  PromotGamePtr GetPromotBannerInfo(const PromotGamePtr& cullItem) { return GetPromotBannerInfo(true, cullItem); }
  PromotGamePtr GetPromotInterstitialInfo(const PromotGamePtr& cullItem) {
    return GetPromotInterstitialInfo(true, cullItem);
  }
  PromotGamePtr GetPromotFullScreenInterstitialInfo(const PromotGamePtr& cullItem) {
    return GetPromotFullScreenInterstitialInfo(true, cullItem);
  }
  PromotGamePtr GetPromotVideoInfo(const PromotGamePtr& cullItem) { return GetPromotVideoInfo(true, cullItem); }
  PromotGamePtr GetPromotBannerInfo(bool requireReady, const PromotGamePtr& cullItem);
  PromotGamePtr GetPromotInterstitialInfo(bool requireReady, const PromotGamePtr& cullItem);
  PromotGamePtr GetPromotFullScreenInterstitialInfo(bool requireReady, const PromotGamePtr& cullItem);
  PromotGamePtr GetPromotVideoInfo(bool requireReady, const PromotGamePtr& cullItem);
  // Free-form views: `target` is the view's ready group, pointed at the group of `kinds` (sorted in place).
  bool IsPromotResourceReady(PromotResourceReadyInfo*& target, std::vector<PromotResourceType>& kinds);
  PromotGamePtr GetPromotResourceInfo(PromotResourceReadyInfo*& target, std::vector<PromotResourceType>& kinds,
                                      const PromotGamePtr& cullItem) {
    return GetPromotResourceInfo(target, true, kinds, cullItem);
  }
  PromotGamePtr GetPromotResourceInfo(PromotResourceReadyInfo*& target, bool requireReady,
                                      std::vector<PromotResourceType>& kinds, const PromotGamePtr& cullItem);
  // Whether the first `gameCount` promoted games have the kinds loaded (starting their downloads).
  bool IsPromotResourceReady(int gameCount, const std::vector<PromotResourceType>& kinds);
  void CheckTargetTypeGroup(PromotResourceReadyInfo*& target, std::vector<PromotResourceType>& kinds);
  PromotResourceReadyInfo* ChechAndGetPromotGameReadyInfo(std::vector<PromotResourceType>& kinds);
  static bool CheckSameResourceTypesArray(const std::vector<PromotResourceType>& list,
                                          const std::vector<PromotResourceType>& array);
  static PromotGamePtr GetPromotInfo(bool requireReady, const PromotGamePtr& cullItem, int limitPreLoadCount,
                                     const PromotGameList& allGames, PromotGameList& readyGames,
                                     const std::vector<PromotResourceType>& kinds);
  static void CheckResourceReady(PromotGameList& readyGames, const PromotGameList& allGames, int limitPreLoadCount,
                                 const std::vector<PromotResourceType>& kinds);
  static bool IsResourceReady(bool forceLoad, const PromotResponseBodyGameInfoAndResource& game,
                              const std::vector<PromotResourceType>& kinds);
  static PromotGamePtr GetRandomGamsInfo(const PromotGameList& games, const PromotGamePtr& cullItem);
  void FreshResourceReadyGameList(bool forceFresh);

  // ---- download queue (VorbelManagersDownloads.cpp)
  PromotLoaderPtr GetResourceLoader(bool forceLoad, const PromotResourcePtr& resource);
  PromotLoaderPtr GetResourceLoader(bool forceLoad, PromotResourceInfoLoader::List& loaders,
                                    const PromotResourcePtr& resource);
  void StartLoadResourceDatas(const PromotLoaderPtr& loader) { StartLoadResourceDatas(loader, 0); }
  void StartLoadResourceDatas(const PromotLoaderPtr& loader, float delay);
  void StartReLoadFailResourceDatas(const PromotLoaderPtr& loader) {
    StartLoadResourceDatas(loader, static_cast<float>(failReconnectDelay));
  }
  engine::Routine LoadResourceDatas(PromotLoaderPtr loader, float delay);
  void EndLoadResourceDatas(const PromotLoaderPtr& loader);
  void StartLoadNextResourceDatas() { StartLoadNextResourceDatas(false); }
  void StartLoadNextResourceDatas(bool reloadFail);
  bool CheckExpireResourceUrl(const std::string& error, const std::string& body) const;
  void AddExpireResourceUrl(const PromotLoaderPtr& loader);
  void AddNewResourceLoad(PromotResourceType kind);
  void CheckAutoFreshResourceReadyGameList();
  static bool ContainOneTargetResourceType(const std::vector<PromotResourceType>& list,
                                           const std::vector<PromotResourceType>& array);

  // ---- statistics (VorbelManagersEvents.cpp)
  void AddClickEvent(const PromotDetailFillItem& item);
  void AddDisplayedEvent(const PromotDetailFillItem& item) { AddDisplayedEvent(item, false); }
  void AddDisplayedEvent(const PromotDetailFillItem& item, bool checkSendCondition);
  static void AddPromotEvents(std::vector<PromotEventBodyPromotIDs>& collection, const PromotDetailFillItem& item);
  void SendClickEventToServer();
  void SendDisplayedEventToServer();
  void SendPromotEventsToServer(float& lastSendTime, float minimumInterval,
                                std::vector<PromotEventBodyPromotIDs>& collected,
                                std::vector<PromotEventBodyPromotIDs>& inSend, const std::function<void()>& sendStep);
  void SendClickEventRoutine();
  void SendDisplayedEventRoutine();
  static void SendPromotEventsSuccess(std::vector<PromotEventBodyPromotIDs>& inSend, const char* callbackName,
                                      const PromotResponseBodyMessage& response);
  static void SendPromotEventsFail(std::vector<PromotEventBodyPromotIDs>& collected,
                                   std::vector<PromotEventBodyPromotIDs>& inSend, const char* callbackName,
                                   const std::string& failInfo);
  // Unscaled seconds since start; tests put another clock in.
  float UnscaledNow() const;
  std::function<float()> unscaledTimeSource;

  // ---- un-promoted pages, replacements, view requests (VorbelManagersPages.cpp)
  GetGameInfoRequestPtr GetPromotGameInfos(engine::GameObject* item, GetGameInfoRequest::Callback callback);
  GetGameInfoRequestPtr GetUnPromotGameInfos(engine::GameObject* item, GetGameInfoRequest::Callback callback,
                                             int startIndex);
  static GetGameInfoRequestPtr CreateInvokRequestList(engine::GameObject* item,
                                                      std::vector<GetGameInfoRequestPtr>& list,
                                                      const std::function<void()>& check,
                                                      GetGameInfoRequest::Callback callback, int targetIndex);
  static void InvokRequestList(std::vector<GetGameInfoRequestPtr>& list,
                               const GetGameInfoRequest::InvokRequestMethod& method);
  void InvokePromotGameInfosCallback();
  bool InvokePromotGameInfosCallback(GetGameInfoRequest& request);
  void InvokeUnPromotGameInfosCallback();
  bool InvokeUnPromotGameInfosCallback(GetGameInfoRequest& request);
  void RequestUnPromotListFromServer();
  void RequestUnPromotListSuccess(PromotResponseBodyUnPromotGames& result, int pageAsked);
  void RequestUnPromotListFail(const std::string& failInfo);
  void RequestAdditionResourceFromServer(const PromotGameList& replacements);
  void RequestAdditionResourceSuccess(PromotResponseBodyAdditionPromotGames& result);
  void RequestAdditionResourceFail(const std::string& failInfo);
  int GetAdditionGameIndex(const std::string& game_id) const;
  bool HasReachUnPromotListEnd() const { return unPromotGamesCurrentPage == -1; }
  bool NeedLoadMore(int currentCount, int targetIndex, int targetCount) const {
    return !HasReachUnPromotListEnd() && currentCount < targetIndex + targetCount;
  }

  // ---- house adverts and store pages (VorbelManagersViews.cpp). Static: nothing happens (false) without a
  // manager. Each view is made on first use from the template named after its class and kept across scenes.
  static void ShowBannerAd(const PromotBannerShowOptions* options);
  static void ShowBannerAd() { ShowBannerAd(nullptr); }
  static void HideBannerAd();
  static void DestroyBannerAd();
  static void LoadBanner(const PromotBannerShowOptions& options) { ShowBannerAd(&options); }
  static void LoadBanner(const PromotBannerShowOptions& options, bool hide);
  static void LockBanner(engine::GameObject* item);
  static void UnLockBanner(engine::GameObject* item);
  bool CheckIsLockBanner();
  void ClearNullLockBannerItems();
  static bool bannerLoaded() { return IsPromotBannerReady(); }
  static bool IsInShowingBanner();
  static bool CompareShowOptions(const PromotBannerShowOptions& a, const PromotBannerShowOptions& b) {
    return a.Position == b.Position && a.Size == b.Size;
  }
  static void CopyShowOptions(PromotBannerShowOptions& target, const PromotBannerShowOptions& source) {
    target.Position = source.Position;
    target.Size = source.Size;
  }
  static std::string GetOptionsInfo(const PromotBannerShowOptions& options);
  static void ShowInterstitialAds();
  static void ShowFullScreenInterstitialAds();
  static bool InShowingInterstitalTypePromotItem();
  static bool InShowingPromotMoregames();
  template <class T>
  static bool IsInDisplaying(const engine::Ref<T>& view) {
    return view && view->gameObject()->activeSelf();
  }
  static bool OpenPromotMoreGames(bool isPublisher);
  static bool OpenGameMarketPage();
  // The tabbed more-games window's template.
  static constexpr const char* moreGamesWindowTemplate = "PromotMoregames";

  // ---- fields (settings come from the template)
  static inline bool firstInit = true;
  std::string nowLoadScene;
  std::string _bundle;
  PromotPlatformType _platform = PromotPlatformType::Unknown;
  bool debugFlag = false;
  bool simulateInstallInEditor = false;
  bool _cullInstalledGames = true;
  int failReconnectDelay = 10;
  float autoFreshResourceTypeTimeInterval = 10;
  float autoFreshResourceTypeTimeLeft = 0;
  std::vector<PromotResourceType> requireAutoFreshResourceTypes;
  engine::Ref<PromotBanner> currentPromotBannerItem;
  engine::Ref<PromotInterstital> currentPromotInterstital;
  engine::Ref<PromotFullScreenInterstital> currentPromotFullScreenInterstital;
  engine::Ref<engine::GameObject> currentPromotMoregames;
  static inline PromotResponseBodyPromotFlag promotFlag;
  bool hasRetryRequestPromotFlag = false;
  std::vector<PromotResourceType> promotListResourceTypes;
  bool hasRetryRequestPromotList = false;
  PromotGameList promotGames;
  std::vector<std::unique_ptr<PromotResourceReadyInfo>> unSpeicalItemResourceReadyInfoList;
  const std::vector<PromotResourceType> promotBannerResourceTypes{PromotResourceType::Icon};
  PromotGameList promotBannerResourceReadyGames;
  std::vector<PromotResourceType> promotInterstitialResourceTypes;
  PromotGameList promotInterstitialGames;
  PromotGameList promotInterstitialResourceReadyGames;
  std::vector<PromotResourceType> promotFullScreenInterstitialResourceTypes;
  PromotGameList promotFullScreenInterstitialGames;
  PromotGameList promotFullScreenInterstitialResourceReadyGames;
  std::vector<PromotResourceType> promotVideoResourceTypes;
  PromotGameList promotVideoGames;
  PromotGameList promotVideoResourceReadyGames;
  PromotGameList promotGames_Installed;
  PromotGameList promotGames_Addition;
  int unPromotGamesCurrentPage = 1;
  int unPromotGamesPageElementCount = -1;
  PromotGameList unPromotGames;
  const std::vector<PromotResourceType> unPromotResourceTypes{PromotResourceType::Icon};
  int maxVideoCacheResourceCount = 10;
  int maxImageCacheResourceCount = 200;
  int preLoadPromotInterstitialResourceCount = 5;
  int maxResourceLoading = 5;
  static inline std::recursive_mutex loaderListLockObj;
  PromotResourceInfoLoader::List inRequestingInfoLoaderList;
  PromotResourceInfoLoader::List waitingInfoLoaderList;
  std::vector<PromotResourceInfoLoaderArray> items;
  const std::string expireErrorCode = "403";
  const std::string expireErrorKeyWord = "<Expires>";
  int maxExpiresResourceUrlCount = 0;
  PromotResourceInfoLoader::List expiresUrlInfoLoaderList;
  // Unscaled time of the last restart of the lists for expired addresses; they restart at most once a minute.
  float lastExpireRestartTime = -1;
  static constexpr float minExpireRestartInterval = 60;
  std::vector<engine::Ref<engine::GameObject>> lockBannerItems;
  static inline bool isBannerWantShowNow = false;
  static inline PromotBannerShowOptions preBannerShowOptions{PromotBannerPosition::Top, PromotBannerType::Banner};
  float minSendEventOffsetTime = 60;
  float preSendClickEventTime = 0;
  float preSendDisplayEventTime = 0;
  std::vector<PromotEventBodyPromotIDs> currentClickEventIds;
  std::vector<PromotEventBodyPromotIDs> inSendingClickEventIds;
  std::vector<PromotEventBodyPromotIDs> currentDisplayedEventIds;
  std::vector<PromotEventBodyPromotIDs> inSendingDisplayedEventIds;
  std::vector<GetGameInfoRequestPtr> cacheGetPromotGameInfosCallbacks;
  std::vector<GetGameInfoRequestPtr> cacheGetUnPromotGameInfosCallbacks;
  static inline PromotGameList temp_Cache_randomGamesList;

 private:
  static inline engine::Ref<VorbelManagers> _instance;
};

}  // namespace Vorbel

// The game's code outside the promotion library names the manager without the namespace.
using Vorbel::VorbelManagers;
