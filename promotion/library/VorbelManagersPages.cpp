// The promotion manager's un-promoted pages (the publisher's other games, page by page), the replacement of
// installed promoted games by games of the first pages, and the waiting requests of the views for both lists.
#include <algorithm>
#include <exception>

#include "promotion/library/PromotDebug.h"
#include "promotion/library/ServerConnector.h"
#include "promotion/library/VorbelManagers.h"

namespace Vorbel {

// The request is in the list before check runs, so data that is already there answers it at once
// and the caller may receive a finished request.
GetGameInfoRequestPtr VorbelManagers::CreateInvokRequestList(engine::GameObject* item,
                                                             std::vector<GetGameInfoRequestPtr>& list,
                                                             const std::function<void()>& check,
                                                             GetGameInfoRequest::Callback callback, int targetIndex) {
  auto request = std::make_shared<GetGameInfoRequest>();
  request->item = engine::Ref<engine::GameObject>(item);
  request->callback = std::move(callback);
  request->targetIndex = targetIndex;
  request->state = PromotResourceInfoLoaderState::InRequesting;
  list.push_back(request);
  check();
  return request;
}

void VorbelManagers::InvokRequestList(std::vector<GetGameInfoRequestPtr>& list,
                                      const GetGameInfoRequest::InvokRequestMethod& method) {
  // A callback may ask again: visit a copy and remove the visited ones that leave.
  const std::vector<GetGameInfoRequestPtr> visit = list;
  std::vector<GetGameInfoRequestPtr> leaving;
  for (const auto& request : visit) {
    // A request whose item is gone leaves without its callback being called.
    if (!request->item || method(*request)) leaving.push_back(request);
  }
  // Removal goes by the request's identity, so requests that callbacks added during the visit stay
  // in the list.
  std::erase_if(list, [&](const GetGameInfoRequestPtr& r) {
    return std::find(leaving.begin(), leaving.end(), r) != leaving.end();
  });
}

// With promoted games present the callback runs before this returns; otherwise the request waits
// for a later call of InvokePromotGameInfosCallback.
GetGameInfoRequestPtr VorbelManagers::GetPromotGameInfos(engine::GameObject* item,
                                                         GetGameInfoRequest::Callback callback) {
  return CreateInvokRequestList(
      item, cacheGetPromotGameInfosCallbacks, [this] { InvokePromotGameInfosCallback(); }, std::move(callback), 0);
}

// targetIndex is the position of the first wanted game, not a page number. The request may be
// answered at once from loaded games; if not, it waits for further pages.
GetGameInfoRequestPtr VorbelManagers::GetUnPromotGameInfos(engine::GameObject* item,
                                                           GetGameInfoRequest::Callback callback, int startIndex) {
  auto request = CreateInvokRequestList(
      item, cacheGetUnPromotGameInfosCallbacks, [this] { InvokeUnPromotGameInfosCallback(); }, std::move(callback),
      startIndex);
  if (inActioning()) return request;
  // With a page size of 10, startIndex 20 and 25 games loaded, 25 < 30 asks for another page; with
  // 30 loaded nothing is asked.
  if (static_cast<int>(unPromotGames.size()) < startIndex + unPromotGamesPageElementCount && !HasReachUnPromotListEnd())
    RequestUnPromotListFromServer();
  return request;
}

void VorbelManagers::InvokePromotGameInfosCallback() {
  // Waiting requests are kept, not answered with an empty list.
  if (promotGames.empty()) return;
  InvokRequestList(cacheGetPromotGameInfosCallbacks,
                   [this](GetGameInfoRequest& request) { return InvokePromotGameInfosCallback(request); });
}

// Answers one request and tells whether it may leave the list. The callback gets a pointer to a
// local copy: it may change the manager's list safely, but must not keep the pointer after it
// returns.
bool VorbelManagers::InvokePromotGameInfosCallback(GetGameInfoRequest& request) {
  if (!promotGames.empty() && request.callback) {
    request.state = PromotResourceInfoLoaderState::Success;
    const PromotGameList games = promotGames;
    // Moved out and cleared before the call, so the callback cannot run twice, even if it leads
    // back here.
    auto callback = std::move(request.callback);
    request.callback = nullptr;
    try {
      callback(&games);
    } catch (const std::exception& e) {
      PromotDebug::LogError(std::string("Invoke PromotGameInfosCallback Error:") + e.what(), gameObject());
    }
  }
  return request.isDone();
}

// An empty list still goes on once the end is reached, since the requests must then be told that
// nothing follows.
void VorbelManagers::InvokeUnPromotGameInfosCallback() {
  if (unPromotGames.empty() && !HasReachUnPromotListEnd()) return;
  InvokRequestList(cacheGetUnPromotGameInfosCallbacks,
                   [this](GetGameInfoRequest& request) { return InvokeUnPromotGameInfosCallback(request); });
}

// Serves one page once it is complete or the end is reached. Page size 10, index 20 and 25 games
// at the end give min(10, 5) = 5 games, then a null call because 20 + 5 >= 25. Index 30 gives
// max(0, -5) = 0, an empty list followed by null.
bool VorbelManagers::InvokeUnPromotGameInfosCallback(GetGameInfoRequest& request) {
  const int i = request.targetIndex;
  const int n = unPromotGamesPageElementCount;
  const int loaded = static_cast<int>(unPromotGames.size());
  if (i >= 0 && n > 0 && request.callback && (loaded >= i + n || HasReachUnPromotListEnd())) {
    const int count = std::max(0, std::min(n, loaded - i));
    PromotGameList games;
    for (int k = 0; k < count; ++k) games.push_back(unPromotGames[i + k]);
    request.state = PromotResourceInfoLoaderState::Success;
    auto callback = std::move(request.callback);
    request.callback = nullptr;
    try {
      callback(&games);
      // The null pointer is the sign that no more games follow, sent after the last games and
      // never in place of them.
      if (i + count >= loaded && HasReachUnPromotListEnd()) callback(nullptr);
    } catch (const std::exception& e) {
      PromotDebug::LogError(std::string("Invoke UnPromotGameInfosCallBack Error:") + e.what(), gameObject());
    }
  }
  return request.isDone();
}

void VorbelManagers::RequestUnPromotListFromServer() {
  PromotDebug::PrintMessage("RequestUnPromotListFromServer : target Page " + std::to_string(unPromotGamesCurrentPage),
                            gameObject());
  if (!enablePromot()) {
    RequestUnPromotListFail(PromotDebug::HasDisablePromot);
    return;
  }
  if (HasReachUnPromotListEnd()) {
    RequestUnPromotListFail(PromotDebug::HasReachTheEnd);
    return;
  }
  // The asked page is captured by value, so the answer is logged under its own number even if the
  // current page has moved on.
  const int page = unPromotGamesCurrentPage;
  StartCoroutine(ServerConnector::RequestUnPromotGameList(
      bundle(), platform(), page,
      [this, page](PromotResponseBodyUnPromotGames& result) { RequestUnPromotListSuccess(result, page); },
      [this](const std::string& failInfo) { RequestUnPromotListFail(failInfo); },
      std::vector<PromotResourceType>(unPromotResourceTypes)));
}

// The page number and the waiting requests stay as they are, so the next request asks for the same
// page again.
void VorbelManagers::RequestUnPromotListFail(const std::string& failInfo) {
  PromotDebug::LogError("RequestUnPromotListFail:" + failInfo, gameObject());
}

// Takes in one page: it is culled, some games may leave it to replace installed promoted games,
// and the rest joins unPromotGames. Then the waiting requests are tried, and another page is asked
// while some remain.
void VorbelManagers::RequestUnPromotListSuccess(PromotResponseBodyUnPromotGames& result, int pageAsked) {
  try {
    PromotGameList page = result.games;
    PromotDebug::PrintMessage("GetUnPromotListSuccess:" + result.ResponeState() + ", current page :" +
                                  std::to_string(pageAsked) + ", game Count :" + std::to_string(page.size()),
                              gameObject());
    if (!page.empty()) {
      ++unPromotGamesCurrentPage;
      // The first non-empty page sets the page size. This must be read before the culling below,
      // which can make the page shorter.
      if (unPromotGamesPageElementCount <= 0) unPromotGamesPageElementCount = static_cast<int>(page.size());
      CullUnMatchResourceTypesGameList(page, unPromotResourceTypes);
      if (cullInstalledGames()) std::erase_if(page, [this](const PromotGamePtr& game) { return IsInstalled(*game); });
      // Additions already on their way hold the first places of promotGames_Installed. With three
      // installed games and one addition pending, a is 1 and at most two games of this page are
      // taken.
      const size_t a = promotGames_Addition.size();
      if (a < promotGames_Installed.size() && !page.empty()) {
        PromotGameList taken;
        for (size_t i = 0; a + i < promotGames_Installed.size() && i < page.size(); ++i) {
          const PromotGamePtr& game = page[i];
          try {
            if (!cullInstalledGames() || IsInstalled(*game)) continue;
            PromotDebug::PrintMessage("Replace Promot Target :" + promotGames_Installed[a + i]->ToString() +
                                      " with :" + game->ToString());
            promotGames_Addition.push_back(game);
            taken.push_back(game);
          } catch (const std::exception& e) {
            PromotDebug::LogError("Deal Addition Game Error At " + game->name + ", Error:" + e.what());
          }
        }
        // The taken games leave the page, otherwise they would be in the promoted and the
        // un-promoted list at once.
        std::erase_if(page,
                      [&](const PromotGamePtr& g) { return std::find(taken.begin(), taken.end(), g) != taken.end(); });
        if (taken.empty()) {
          // Nothing was taken, so the promoted list will not change now and its waiting requests
          // can be answered. With taken games this waits for RequestAdditionResourceSuccess.
          InvokePromotGameInfosCallback();
        } else {
          RequestAdditionResourceFromServer(taken);
        }
      } else {
        InvokePromotGameInfosCallback();
      }
      unPromotGames.insert(unPromotGames.end(), page.begin(), page.end());
    } else {
      PromotDebug::PrintMessage("RequestUnPromotListSuccess Reach End page :" + std::to_string(pageAsked),
                                gameObject());
      // Only an empty answer ends the list; a page emptied by the culling above does not, as the
      // test came first.
      unPromotGamesCurrentPage = -1;
    }
    InvokeUnPromotGameInfosCallback();
    // What still waits needs more games. With page size 10 and index 20, full pages bring 10, 20
    // and then 30 games, and the request is answered after the third.
    if (!cacheGetUnPromotGameInfosCallbacks.empty()) RequestUnPromotListFromServer();
  } catch (const std::exception& e) {
    PromotDebug::LogError(std::string("RequestUnPromotListSuccess Error:") + e.what(), gameObject());
  }
}

// The games came from an un-promoted page, which was asked for with unPromotResourceTypes, so the
// resources of the promoted types are asked for here by game id.
void VorbelManagers::RequestAdditionResourceFromServer(const PromotGameList& replacements) {
  if (!enablePromot()) {
    RequestAdditionResourceFail(PromotDebug::HasDisablePromot);
    return;
  }
  std::vector<PromotRequestBodyGameResource> ids;
  for (const auto& game : replacements) ids.emplace_back(game->game_id, promotListResourceTypes);
  StartCoroutine(ServerConnector::RequestGamePromotResources(
      [this](PromotResponseBodyAdditionPromotGames& result) { RequestAdditionResourceSuccess(result); },
      [this](const std::string& failInfo) { RequestAdditionResourceFail(failInfo); }, std::move(ids)));
}

// The index also names the installed game being replaced, since both lists are kept in step; -1
// means the id is not pending.
int VorbelManagers::GetAdditionGameIndex(const std::string& game_id) const {
  for (size_t k = 0; k < promotGames_Addition.size(); ++k)
    if (promotGames_Addition[k]->game_id == game_id) return static_cast<int>(k);
  return -1;
}

// Completes the replacements. Each answered game is matched by id with its pending addition, then
// joins promotGames or goes back to unPromotGames. Games are handled in separate try blocks, so
// one that throws does not stop the others.
void VorbelManagers::RequestAdditionResourceSuccess(PromotResponseBodyAdditionPromotGames& result) {
  try {
    const PromotGameList results = result.results;
    PromotDebug::PrintMessage("RequestAdditionResourceSuccess: result count " + std::to_string(results.size()) +
                                  " old Promot Game Count " + std::to_string(promotGames.size()),
                              gameObject());
    for (const auto& game : results) {
      try {
        const int k = GetAdditionGameIndex(game->game_id);
        if (k < 0) {
          PromotDebug::LogError("Unknow Addition Game Id:" + game->game_id, gameObject());
          continue;
        }
        PromotGamePtr replacement = promotGames_Addition[k];
        if (ContainTargetResourceTypes(*game, promotListResourceTypes)) {
          // Only the resources are taken over; name and other details remain those of the
          // un-promoted page.
          replacement->resources = game->resources;
          promotGames.push_back(replacement);
          const std::string installed =
              k < static_cast<int>(promotGames_Installed.size()) ? promotGames_Installed[k]->ToString() : std::string();
          PromotDebug::PrintMessage("Replace Promot Success :" + installed + " with :" + replacement->ToString());
        } else {
          PromotDebug::LogError("Replace Promot Fail, Un Contain Promot Resource Type return back to unPromot " +
                                replacement->name);
          unPromotGames.push_back(replacement);
        }
        // Both lists lose the same index to keep their pairs. With installed X, Y and additions A,
        // B, an answer for B has k = 1 and removes B and Y, which leaves A paired with X.
        promotGames_Addition.erase(promotGames_Addition.begin() + k);
        if (k < static_cast<int>(promotGames_Installed.size()))
          promotGames_Installed.erase(promotGames_Installed.begin() + k);
      } catch (const std::exception& e) {
        PromotDebug::LogError("Error Deal Addition Game Id:" + game->game_id + "->" + e.what(), gameObject());
      }
    }
    InvokePromotGameInfosCallback();
  } catch (const std::exception& e) {
    PromotDebug::LogError(std::string("RequestAdditionResourceSuccess exception:") + e.what(), gameObject());
  }
}

// The pending games go back to the head of unPromotGames. The installed games keep their entries,
// so a later page can still offer replacements for them.
void VorbelManagers::RequestAdditionResourceFail(const std::string& failInfo) {
  PromotDebug::LogError("RequestAdditionResourceFail:" + failInfo, gameObject());
  unPromotGames.insert(unPromotGames.begin(), promotGames_Addition.begin(), promotGames_Addition.end());
  promotGames_Addition.clear();
}

}  // namespace Vorbel
