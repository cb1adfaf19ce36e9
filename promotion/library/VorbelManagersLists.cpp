// The promotion manager's promoted lists: building them from the server's answer, which games each kind of house
// advert may show, readiness (every required picture or video loaded) and the choice of the next game.
#include <algorithm>
#include <exception>

#include "engine/runtime/Random.h"
#include "promotion/library/PromotDebug.h"
#include "promotion/library/ServerConnector.h"
#include "promotion/library/VorbelManagers.h"

namespace Vorbel {

// When promotion is off this goes through the fail path as well, which then only logs, since its
// retry asks enablePromot again.
void VorbelManagers::RequestPromotListFromServer() {
  PromotDebug::PrintMessage("RequestPromotListFromServer:", gameObject());
  if (!enablePromot()) {
    RequestPromotListFail(PromotDebug::HasDisablePromot);
    return;
  }
  StartCoroutine(ServerConnector::RequestPromotGameList(
      bundle(), platform(), [this](PromotResponseBodyOnPromotGames& result) { RequestPromotListSuccess(result); },
      [this](const std::string& failInfo) { RequestPromotListFail(failInfo); }, promotListResourceTypes));
}

// Retries once at most. The flag is set before the new request because that request may fail
// straight away and come back here, which would otherwise repeat without end.
void VorbelManagers::RequestPromotListFail(const std::string& failInfo) {
  PromotDebug::LogError("RequestPromotListFail:" + failInfo, gameObject());
  if (enablePromot() && !hasRetryRequestPromotList) {
    hasRetryRequestPromotList = true;
    PromotDebug::PrintMessage("Retry RequestPromotListFromServer", gameObject());
    RequestPromotListFromServer();
  }
}

// Rebuilds the promoted lists from one answer: all games, then the installed ones set apart, then
// one list per advert kind, then readiness. The steps build on each other, so their order matters.
// An exception is logged here and does not leave the callback.
void VorbelManagers::RequestPromotListSuccess(PromotResponseBodyOnPromotGames& result) {
  try {
    promotGames.clear();
    promotGames_Installed.clear();
    // Inner games come before external ones, and this order counts later: CheckResourceReady
    // forces loading for the first games of a list only.
    promotGames.insert(promotGames.end(), result.inner_games.begin(), result.inner_games.end());
    promotGames.insert(promotGames.end(), result.ext_games.begin(), result.ext_games.end());
    PromotDebug::PrintMessage(
        "RequestPromotListSuccess:" + result.ResponeState() + ", game count:" + std::to_string(promotGames.size()),
        gameObject());
    // Installed games are set aside rather than dropped, because RequestUnPromotListSuccess looks
    // for one replacement for each of them.
    if (cullInstalledGames()) {
      PromotGameList kept;
      for (const auto& game : promotGames) (IsInstalled(*game) ? promotGames_Installed : kept).push_back(game);
      promotGames = std::move(kept);
    }
    promotInterstitialGames.clear();
    for (const auto& game : promotGames)
      if (game->interstitial) promotInterstitialGames.push_back(game);
    // When no game is marked for interstitials, all promoted games are used.
    if (promotInterstitialGames.empty()) promotInterstitialGames = promotGames;
    // The copies are taken before any culling. Taken after it, the full screen and video lists
    // would also lose games that lack only an interstitial resource.
    promotFullScreenInterstitialGames = promotInterstitialGames;
    promotVideoGames = promotInterstitialGames;
    CullUnMatchResourceTypesGameList(promotInterstitialGames, promotInterstitialResourceTypes);
    CullUnMatchResourceTypesGameList(promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceTypes);
    CullUnMatchResourceTypesGameList(promotVideoGames, promotVideoResourceTypes);
    // The old ready lists must go before the refresh: a non-empty list answers as ready at once,
    // and one that happened to have the new list's size would be taken as complete.
    promotBannerResourceReadyGames.clear();
    promotInterstitialResourceReadyGames.clear();
    promotFullScreenInterstitialResourceReadyGames.clear();
    promotVideoResourceReadyGames.clear();
    // Forced, so all four kinds are checked although no new type has been noted, which also starts
    // the first downloads.
    FreshResourceReadyGameList(true);
    RequestUnPromotListFromServer();
  } catch (const std::exception& e) {
    PromotDebug::LogError(std::string("Callback Excute Error:") + e.what(), gameObject());
  }
}

// A game fits only if it has a resource for every kind asked; an empty list of kinds fits any
// game.
bool VorbelManagers::ContainTargetResourceTypes(const PromotResponseBodyGameInfoAndResource& game,
                                                const std::vector<PromotResourceType>& kinds) {
  for (PromotResourceType kind : kinds)
    if (!game.GetResource(kind, true)) return false;
  return true;
}

// Null entries are removed together with the games that lack a kind.
void VorbelManagers::CullUnMatchResourceTypesGameList(PromotGameList& list,
                                                      const std::vector<PromotResourceType>& kinds) {
  std::erase_if(list, [&](const PromotGamePtr& game) { return !game || !ContainTargetResourceTypes(*game, kinds); });
}

// False as well when there is no manager instance.
bool VorbelManagers::hasLoadPromotGameList() {
  VorbelManagers* manager = UnSafeInstance();
  return manager && manager->promotGamesCount() > 0;
}

namespace {
// The readiness of one kind: a non-empty ready list answers at once, otherwise a selection rebuilds it.
template <class Select>
bool KindReady(const PromotGameList& readyList, Select select) {
  // Asking for readiness is not a pure query: with an empty ready list the selection runs
  // CheckResourceReady, which can start downloads.
  if (!VorbelManagers::enablePromot()) return false;
  if (!readyList.empty()) return true;
  return select() != nullptr;
}
}  // namespace

// The lists belong to the instance, so without a manager the answer is false; the same holds for
// the three checks that follow.
bool VorbelManagers::IsPromotBannerReady() {
  VorbelManagers* m = UnSafeInstance();
  return m && KindReady(m->promotBannerResourceReadyGames, [m] { return m->GetPromotBannerInfo(nullptr); });
}

bool VorbelManagers::IsPromotInterstitialReady() {
  VorbelManagers* m = UnSafeInstance();
  return m && KindReady(m->promotInterstitialResourceReadyGames, [m] { return m->GetPromotInterstitialInfo(nullptr); });
}

bool VorbelManagers::IsPromotFullScreenInterstitialReady() {
  VorbelManagers* m = UnSafeInstance();
  return m && KindReady(m->promotFullScreenInterstitialResourceReadyGames,
                        [m] { return m->GetPromotFullScreenInterstitialInfo(nullptr); });
}

bool VorbelManagers::IsPromotVideoReady() {
  VorbelManagers* m = UnSafeInstance();
  return m && KindReady(m->promotVideoResourceReadyGames, [m] { return m->GetPromotVideoInfo(nullptr); });
}

// Banners choose from all promoted games, not from a list of their own, and share the preload
// count of the interstitials.
PromotGamePtr VorbelManagers::GetPromotBannerInfo(bool requireReady, const PromotGamePtr& cullItem) {
  return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotGames,
                       promotBannerResourceReadyGames, promotBannerResourceTypes);
}

PromotGamePtr VorbelManagers::GetPromotInterstitialInfo(bool requireReady, const PromotGamePtr& cullItem) {
  return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotInterstitialGames,
                       promotInterstitialResourceReadyGames, promotInterstitialResourceTypes);
}

PromotGamePtr VorbelManagers::GetPromotFullScreenInterstitialInfo(bool requireReady, const PromotGamePtr& cullItem) {
  return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount,
                       promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceReadyGames,
                       promotFullScreenInterstitialResourceTypes);
}

PromotGamePtr VorbelManagers::GetPromotVideoInfo(bool requireReady, const PromotGamePtr& cullItem) {
  return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotVideoGames,
                       promotVideoResourceReadyGames, promotVideoResourceTypes);
}

// Refreshes the ready list, then chooses. With five games and none loaded, requireReady gives
// null, while without it one of the five is returned although its resources are still missing. As
// soon as one game is ready, both ways choose from the ready list.
PromotGamePtr VorbelManagers::GetPromotInfo(bool requireReady, const PromotGamePtr& cullItem, int limitPreLoadCount,
                                            const PromotGameList& allGames, PromotGameList& readyGames,
                                            const std::vector<PromotResourceType>& kinds) {
  CheckResourceReady(readyGames, allGames, limitPreLoadCount, kinds);
  const PromotGameList& chosen = (requireReady || !readyGames.empty()) ? readyGames : allGames;
  return GetRandomGamsInfo(chosen, cullItem);
}

// Equal sizes mean that every game was ready, because the ready list is filled only from allGames;
// this holds only while it is cleared whenever allGames is replaced. Otherwise it is rebuilt from
// the start, so a game pushed to allGames later is picked up by itself.
void VorbelManagers::CheckResourceReady(PromotGameList& readyGames, const PromotGameList& allGames,
                                        int limitPreLoadCount, const std::vector<PromotResourceType>& kinds) {
  if (readyGames.size() == allGames.size()) return;
  readyGames.clear();
  for (size_t i = 0; i < allGames.size(); ++i) {
    // With a limit of 3 and ten games, indexes 0 to 2 may create loaders, and 3 to 9 only use
    // loaders that exist already. A limit of 0 or less forces all of them.
    const bool forceLoad = static_cast<int>(i) < limitPreLoadCount || limitPreLoadCount <= 0;
    if (allGames[i] && IsResourceReady(forceLoad, *allGames[i], kinds)) readyGames.push_back(allGames[i]);
  }
}

// The loop goes on after a missing resource on purpose to be kept: GetResourceLoader also starts
// loading, so one pass starts all kinds of the game. Leaving at the first miss would load them one
// after another.
bool VorbelManagers::IsResourceReady(bool forceLoad, const PromotResponseBodyGameInfoAndResource& game,
                                     const std::vector<PromotResourceType>& kinds) {
  VorbelManagers* manager = UnSafeInstance();
  bool ready = manager != nullptr;
  for (PromotResourceType kind : kinds) {
    PromotResourcePtr resource = game.GetResource(kind, false);
    PromotLoaderPtr loader = manager ? manager->GetResourceLoader(forceLoad, resource) : nullptr;
    if (!resource || !loader || loader->state != PromotResourceInfoLoaderState::Success) ready = false;
  }
  return ready;
}

// A random game other than cullItem where there is a choice. A list of one returns its game even
// if that is cullItem, so a lone game can be shown repeatedly.
PromotGamePtr VorbelManagers::GetRandomGamsInfo(const PromotGameList& games, const PromotGamePtr& cullItem) {
  if (games.empty()) return nullptr;
  if (games.size() == 1) return games.front();
  temp_Cache_randomGamesList = games;
  if (cullItem && !cullItem->game_id.empty()) {
    auto it = std::find_if(temp_Cache_randomGamesList.begin(), temp_Cache_randomGamesList.end(),
                           [&](const PromotGamePtr& g) { return g && g->game_id == cullItem->game_id; });
    if (it != temp_Cache_randomGamesList.end()) temp_Cache_randomGamesList.erase(it);
  }
  // At least 1, since two or more games came in and at most one was erased, so the modulo never
  // divides by zero.
  const int n = static_cast<int>(temp_Cache_randomGamesList.size());
  // With three games and one culled, n is 2; a draw of 137 from 0 to 200 gives 137 % 2 = 1, the
  // second game.
  PromotGamePtr chosen = temp_Cache_randomGamesList[engine::Random::Range(0, 100 * n) % n];
  // The member is only working space; clearing it stops it from keeping games alive.
  temp_Cache_randomGamesList.clear();
  return chosen;
}

// The results are ignored, the calls are made for their effect: a kind with an empty ready list
// gets it rebuilt. A partly filled list is left as it is here and grows at the next selection.
void VorbelManagers::FreshResourceReadyGameList(bool forceFresh) {
  if (forceFresh || ContainOneTargetResourceType(requireAutoFreshResourceTypes, promotBannerResourceTypes))
    IsPromotBannerReady();
  if (forceFresh || ContainOneTargetResourceType(requireAutoFreshResourceTypes, promotInterstitialResourceTypes))
    IsPromotInterstitialReady();
  if (forceFresh ||
      ContainOneTargetResourceType(requireAutoFreshResourceTypes, promotFullScreenInterstitialResourceTypes))
    IsPromotFullScreenInterstitialReady();
  if (forceFresh || ContainOneTargetResourceType(requireAutoFreshResourceTypes, promotVideoResourceTypes))
    IsPromotVideoReady();
  // Cleared only after the four checks, which all read it.
  requireAutoFreshResourceTypes.clear();
}

// Compares position by position, so equal sets match only when both are sorted.
bool VorbelManagers::CheckSameResourceTypesArray(const std::vector<PromotResourceType>& list,
                                                 const std::vector<PromotResourceType>& array) {
  return list == array;
}

// Finds or creates the group of a set of kinds. The caller's list is sorted in place, so {2, 1}
// and {1, 2} share one group; duplicates are not removed, so {1, 1} is a group apart from {1}. The
// groups are held by unique_ptr, which keeps the returned pointers valid when the vector grows.
PromotResourceReadyInfo* VorbelManagers::ChechAndGetPromotGameReadyInfo(std::vector<PromotResourceType>& kinds) {
  if (kinds.empty()) return nullptr;
  if (kinds.size() > 1) std::sort(kinds.begin(), kinds.end());
  for (auto it = unSpeicalItemResourceReadyInfoList.rbegin(); it != unSpeicalItemResourceReadyInfoList.rend(); ++it)
    if (CheckSameResourceTypesArray((*it)->resourceTypes, kinds)) return it->get();
  auto group = std::make_unique<PromotResourceReadyInfo>();
  group->resourceTypes = kinds;
  unSpeicalItemResourceReadyInfoList.push_back(std::move(group));
  return unSpeicalItemResourceReadyInfoList.back().get();
}

// target is the caller's remembered group and saves the search while the kinds stay the same. An
// unsorted list fails the comparison once; the lookup sorts it, and the next call matches
// directly.
void VorbelManagers::CheckTargetTypeGroup(PromotResourceReadyInfo*& target, std::vector<PromotResourceType>& kinds) {
  if (!target || !CheckSameResourceTypesArray(target->resourceTypes, kinds))
    target = ChechAndGetPromotGameReadyInfo(kinds);
}

bool VorbelManagers::IsPromotResourceReady(PromotResourceReadyInfo*& target, std::vector<PromotResourceType>& kinds) {
  if (kinds.empty() || !enablePromot()) return false;
  CheckTargetTypeGroup(target, kinds);
  if (target && !target->resourceReadyGames.empty()) return true;
  return GetPromotResourceInfo(target, kinds, nullptr) != nullptr;
}

// Each group has its own ready list, while the games come from all promoted games. Empty kinds
// with no remembered group give null.
PromotGamePtr VorbelManagers::GetPromotResourceInfo(PromotResourceReadyInfo*& target, bool requireReady,
                                                    std::vector<PromotResourceType>& kinds,
                                                    const PromotGamePtr& cullItem) {
  CheckTargetTypeGroup(target, kinds);
  if (!target) return nullptr;
  return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotGames,
                       target->resourceReadyGames, kinds);
}

// Asks whether the first gameCount promoted games are ready; 5 with three games checks three, and
// no games to check gives true. It stops at the first game that is not ready, so loaders of later
// games are not created by this call.
bool VorbelManagers::IsPromotResourceReady(int gameCount, const std::vector<PromotResourceType>& kinds) {
  for (int i = 0; i < gameCount && i < static_cast<int>(promotGames.size()); ++i)
    if (!promotGames[i] || !IsResourceReady(true, *promotGames[i], kinds)) return false;
  return true;
}

}  // namespace Vorbel
