// The promotion manager's download queue: one loader per resource, at most `maxResourceLoading` downloads at a
// time, failed loaders waiting at the head of the queue and passed over, expired addresses answered by asking the
// promoted list again (at most once a minute), and the readiness refresh after new resources arrived.
#include <algorithm>
#include <mutex>

#include "engine/net/FileUrl.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Time.h"
#include "promotion/library/PromotCache.h"
#include "promotion/library/PromotDebug.h"
#include "promotion/library/VorbelManagers.h"

namespace Vorbel {

// Resource type picks the list inside items, and the other overload searches only that list, so a
// loader is matched against loaders of its own type.
PromotLoaderPtr VorbelManagers::GetResourceLoader(bool forceLoad, const PromotResourcePtr& resource) {
  if (!resource) return nullptr;
  return GetResourceLoader(forceLoad, PromotResourceInfoLoaderArray::GetLoaders(items, resource->resource_type),
                           resource);
}

// Finds the loader of a resource, or creates one when forceLoad is set. A loader that already
// exists is handed to StartLoadResourceDatas whatever forceLoad says, so asking again for a failed
// resource starts it again or queues it.
PromotLoaderPtr VorbelManagers::GetResourceLoader(bool forceLoad, PromotResourceInfoLoader::List& loaders,
                                                  const PromotResourcePtr& resource) {
  if (!resource) return nullptr;
  const int at = PromotResourceInfoLoader::IndexOf(loaders, *resource);
  PromotLoaderPtr loader;
  if (at < 0) {
    if (!forceLoad) return nullptr;
    loader = std::make_shared<PromotResourceInfoLoader>(resource);
    loaders.push_back(loader);
  } else {
    loader = loaders[at];
    // A different md5 means the loader holds info of other content, so it takes the new resource
    // before the start below.
    if (loader->resourceInfo && loader->resourceInfo->md5 != resource->md5) loader->ResetInfo(resource);
  }
  StartLoadResourceDatas(loader, 0);
  return loader;
}

// Starts a download or parks the loader. With maxResourceLoading 3, two running downloads let this
// one start, while three (3 >= 3) send it to the waiting list. A limit of 0 or less means no
// limit.
void VorbelManagers::StartLoadResourceDatas(const PromotLoaderPtr& loader, float delay) {
  // Readiness checks come through here again and again, so a finished loader must end here or it
  // would be downloaded each time.
  if (!loader || loader->state == PromotResourceInfoLoaderState::Success) return;
  if (loader->InRequesting() && PromotResourceInfoLoader::Contains(inRequestingInfoLoaderList, *loader)) return;
  if (maxResourceLoading > 0 && static_cast<int>(inRequestingInfoLoaderList.size()) >= maxResourceLoading) {
    loader->state = PromotResourceInfoLoaderState::DelayInRequesting;
    PromotResourceInfoLoader::AddWithCheck(waitingInfoLoaderList, loader);
    return;
  }
  // The loader leaves the waiting list before it joins the running one, so it is not picked a
  // second time while it loads.
  PromotResourceInfoLoader::RemoveWithCheck(waitingInfoLoaderList, *loader);
  PromotResourceInfoLoader::AddWithCheck(inRequestingInfoLoaderList, loader);
  StartCoroutine(LoadResourceDatas(loader, delay));
}

// The loader is taken by value: the coroutine shares ownership, so the loader stays alive across
// each co_await even if the lists drop it meanwhile.
engine::Routine VorbelManagers::LoadResourceDatas(PromotLoaderPtr loader, float delay) {
  if (delay > 0) {
    loader->state = PromotResourceInfoLoaderState::DelayInRequesting;
    co_await engine::Seconds{delay};
  }
  loader->state = PromotResourceInfoLoaderState::InRequesting;
  const std::string fileName = loader->CacheFileName();
  std::string error;
  std::string body;
  if (!PromotCache::IsSafeFileName(fileName)) {
    // A name from the server that could reach outside the cache folder: nothing is read or written.
    PromotDebug::LogError("Promot cache: unsafe file name " + fileName);
    loader->state = PromotResourceInfoLoaderState::Failed;
  } else {
    // A rejected cache file is ignored and the empty path sends the request to the resource's url
    // instead.
    const std::string cached = loader->cacheFileRejected ? std::string() : loader->GetCachesDirFilePath();
    const bool fromCache = !cached.empty();
    auto request = engine::WebRequest::Get(fromCache ? engine::FileUrl::FromPath(cached) : loader->resourceInfo->url);
    co_await request->Send();
    error = request->error();
    // An answer without error but without data counts as a failure too: SetData then gets an empty
    // buffer, and the text is kept for the expiry check.
    if (error.empty() && !request->data().empty()) {
      loader->SetData(request->data(), fromCache);
    } else {
      body = request->text();
      loader->SetData({}, fromCache);
    }
  }
  if (loader->state == PromotResourceInfoLoaderState::Success) AddNewResourceLoad(loader->resourceInfo->resource_type);
  // This must run before the next start, which compares the running list with the limit and would
  // find this loader's slot still taken.
  EndLoadResourceDatas(loader);
  if (CheckExpireResourceUrl(error, body)) {
    AddExpireResourceUrl(loader);
  } else {
    StartLoadNextResourceDatas(false);
  }
}

// Only Success and Failed move a loader between the lists; in both cases its running slot is
// freed. A failed one goes to the head of the waiting list, unless it is already waiting.
void VorbelManagers::EndLoadResourceDatas(const PromotLoaderPtr& loader) {
  if (loader->state != PromotResourceInfoLoaderState::Success && loader->state != PromotResourceInfoLoaderState::Failed)
    return;
  std::lock_guard lock(loaderListLockObj);
  if (loader->state == PromotResourceInfoLoaderState::Failed &&
      !PromotResourceInfoLoader::Contains(waitingInfoLoaderList, *loader))
    waitingInfoLoaderList.insert(waitingInfoLoaderList.begin(), loader);
  PromotResourceInfoLoader::RemoveWithCheck(inRequestingInfoLoaderList, *loader);
}

// Fills one free slot from the waiting list. With reloadFail the head is started even if it
// failed; without it a failed loader is not started.
void VorbelManagers::StartLoadNextResourceDatas(bool reloadFail) {
  std::lock_guard lock(loaderListLockObj);
  if (waitingInfoLoaderList.empty()) return;
  if (maxResourceLoading > 0 && static_cast<int>(inRequestingInfoLoaderList.size()) >= maxResourceLoading) return;
  // A copy of the pointer, not a reference to the front: the erase below and the start itself take
  // entries out of this list.
  PromotLoaderPtr next = waitingInfoLoaderList.front();
  if (reloadFail) {
    StartLoadResourceDatas(next, 0);
    return;
  }
  // A failed head goes to the back when the loader behind it has not failed: [F, A, B] becomes [A,
  // B, F] and A starts.
  if (next->state == PromotResourceInfoLoaderState::Failed && waitingInfoLoaderList.size() > 1 &&
      waitingInfoLoaderList[1]->state != PromotResourceInfoLoaderState::Failed) {
    waitingInfoLoaderList.erase(waitingInfoLoaderList.begin());
    waitingInfoLoaderList.push_back(next);
    next = waitingInfoLoaderList.front();
  }
  if (next->state != PromotResourceInfoLoaderState::Failed) StartLoadResourceDatas(next, 0);
}

// Both signs are needed, the code in the error and the key word in the body, so another failure
// with the same code is not taken for an expired address.
bool VorbelManagers::CheckExpireResourceUrl(const std::string& error, const std::string& body) const {
  return !error.empty() && error.find(expireErrorCode) != std::string::npos &&
         body.find(expireErrorKeyWord) != std::string::npos;
}

// Expired loaders are collected until maxExpiresResourceUrlCount is reached; then the lists are
// asked for again through Init, or the queue simply goes on when the last restart is too recent.
void VorbelManagers::AddExpireResourceUrl(const PromotLoaderPtr& loader) {
  expiresUrlInfoLoaderList.push_back(loader);
  if (static_cast<int>(expiresUrlInfoLoaderList.size()) < maxExpiresResourceUrlCount) return;
  // A server that keeps an address expired would otherwise restart the lists after every download.
  const float now = engine::Time::unscaledTime();
  // A negative time means no restart yet. With an interval of 60 and a restart at 100, time 130
  // only continues the queue (30 < 60), while 160 restarts.
  if (lastExpireRestartTime < 0 || now - lastExpireRestartTime >= minExpireRestartInterval) {
    lastExpireRestartTime = now;
    Init(false);
    return;
  }
  StartLoadNextResourceDatas(false);
}

// Notes each type once, however many of its resources arrive, until FreshResourceReadyGameList
// clears the notes.
void VorbelManagers::AddNewResourceLoad(PromotResourceType kind) {
  if (std::find(requireAutoFreshResourceTypes.begin(), requireAutoFreshResourceTypes.end(), kind) ==
      requireAutoFreshResourceTypes.end())
    requireAutoFreshResourceTypes.push_back(kind);
}

// The countdown stands still while no type is noted. Each call takes off one frame's unscaled
// time, so it counts correctly only when called once per frame.
void VorbelManagers::CheckAutoFreshResourceReadyGameList() {
  if (requireAutoFreshResourceTypes.empty()) return;
  if (autoFreshResourceTypeTimeLeft > 0) autoFreshResourceTypeTimeLeft -= engine::Time::unscaledDeltaTime();
  if (autoFreshResourceTypeTimeLeft <= 0) {
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    FreshResourceReadyGameList(false);
  }
}

// True when the two lists share at least one type; an empty list on either side gives false.
bool VorbelManagers::ContainOneTargetResourceType(const std::vector<PromotResourceType>& list,
                                                  const std::vector<PromotResourceType>& array) {
  return std::any_of(array.begin(), array.end(),
                     [&](PromotResourceType kind) { return std::find(list.begin(), list.end(), kind) != list.end(); });
}

}  // namespace Vorbel
