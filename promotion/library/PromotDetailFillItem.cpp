/*
 * Puts one promoted game into its views and keeps pictures and video in step with their downloads.
 * FillInfo stores the game, gets a loader for each picture and video slot, and writes texts,
 * rating, buttons and marks once. CheckInfos then polls the loaders, both from FillInfo and from
 * each Update, and passes on whatever has arrived. The click and displayed events hand this whole
 * item to the manager, whose reports read gameInfo and resource_ids, so a game has to be filled in
 * before its events are sent.
 */
#include "promotion/library/PromotDetailFillItem.h"

#include <exception>

#include "engine/render/Sprite.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "promotion/library/PromotDebug.h"
#include "promotion/library/PromotPlatForm.h"
#include "promotion/library/VorbelManagers.h"

namespace Vorbel {

void PromotDetailFillItem::PromotPlatformTypeFlags::Reflect(engine::TypeInfo& t) {
  t.Field("platformType", &PromotPlatformTypeFlags::platformType);
  t.Field("platformFlags", &PromotPlatformTypeFlags::platformFlags);
}

void PromotDetailFillItem::ImageInfo::Reflect(engine::TypeInfo& t) {
  // The template arguments are spelled out because resourceType is declared in DetailResourceInfo:
  // &ImageInfo::resourceType is a pointer to a member of that base, so deduction would not yield
  // ImageInfo.
  t.Field<ImageInfo, PromotResourceType>("resourceType", &ImageInfo::resourceType);
  t.Field("image", &ImageInfo::image);
}

void PromotDetailFillItem::VideoInfo::Reflect(engine::TypeInfo& t) {
  t.Field<VideoInfo, PromotResourceType>("resourceType", &VideoInfo::resourceType);
  t.Field("stateChangeEvent", &VideoInfo::stateChangeEvent);
}

// The registered names are separate strings, so renaming a member does not rename its entry here.
// gameInfo and resource_ids are left out because FillInfo sets them at run time.
void PromotDetailFillItem::Reflect(engine::TypeInfo& t) {
  t.Field("onClickEvent", &PromotDetailFillItem::onClickEvent);
  t.Field("platformFlags", &PromotDetailFillItem::platformFlags);
  t.Field("imageInfos", &PromotDetailFillItem::imageInfos);
  t.Field("videoInfos", &PromotDetailFillItem::videoInfos);
  t.Field("randomShowItems", &PromotDetailFillItem::randomShowItems);
  t.Field("rating_value", &PromotDetailFillItem::rating_value);
  t.Field("gameName", &PromotDetailFillItem::gameName);
  t.Field("rating_ValueText", &PromotDetailFillItem::rating_ValueText);
  t.Field("rating_Count", &PromotDetailFillItem::rating_Count);
  t.Field("install", &PromotDetailFillItem::install);
  t.Field("price", &PromotDetailFillItem::price);
  t.Field("payforDownLoadButtons", &PromotDetailFillItem::payforDownLoadButtons);
  t.Field("fresFlags", &PromotDetailFillItem::fresFlags);
  t.Field("freeDownLoadButtons", &PromotDetailFillItem::freeDownLoadButtons);
  t.Method("InvokeClickEvent", &PromotDetailFillItem::InvokeClickEvent);
  t.Method("SendClickPromotEvent", &PromotDetailFillItem::SendClickPromotEvent);
  t.Method("OpenPromotItem", &PromotDetailFillItem::OpenPromotItem);
}

bool PromotDetailFillItem::DetailResourceInfo::CheckInfo() {
  if (!infoLoader) return false;
  if (infoLoader->state == PromotResourceInfoLoaderState::Failed) {
    // Update leads here each frame, so the manager gets the same loader again on every check for
    // as long as it stays failed.
    if (VorbelManagers* manager = VorbelManagers::UnSafeInstance()) manager->StartReLoadFailResourceDatas(infoLoader);
    return false;
  }
  return infoLoader->state == PromotResourceInfoLoaderState::Success;
}

bool PromotDetailFillItem::ImageInfo::CheckInfo() {
  if (!image || !infoLoader) return false;
  // Only a failed loader takes the base path, which asks for the retry; the sprite on screen is
  // not touched then.
  if (infoLoader->state == PromotResourceInfoLoaderState::Failed) return DetailResourceInfo::CheckInfo();
  std::shared_ptr<engine::Sprite> sprite = infoLoader->GetSprite();
  const std::shared_ptr<engine::UITexture> picture = sprite;
  // The sprite is null while the loader has none, which empties the picture. Assigning only on a
  // difference keeps the per-frame check from setting the same sprite again.
  if (image->sprite != picture) image->sprite = picture;
  return sprite != nullptr;
}

// Turns polling into change events. With no file at first, the first check sends an empty path
// because hasInited is false; later checks stay silent until the path differs from preVideo, and a
// loader that is dropped or fails sends the empty path again.
bool PromotDetailFillItem::VideoInfo::CheckInfo() {
  const std::string path = DetailResourceInfo::CheckInfo() ? infoLoader->GetFilePath() : std::string();
  nowVideo = path;
  if (path != preVideo || !hasInited) {
    // Both are stored before the call, so a listener that throws is not called again each frame
    // with the same path.
    preVideo = path;
    hasInited = true;
    try {
      stateChangeEvent.Invoke(path);
    } catch (const std::exception& e) {
      PromotDebug::LogError("Invoke VideoStateChageEvent :" + path + " -> exception :" + e.what());
    }
  }
  return !path.empty();
}

void PromotDetailFillItem::FillInfo(const PromotGamePtr& info) {
  gameInfo = info;
  // An id or a name alone is enough; a game with neither is logged and leaves the views as they
  // are.
  if (!info || (info->game_id.empty() && info->name.empty())) {
    PromotDebug::LogError("Null Game Info", gameObject());
    return;
  }
  VorbelManagers* manager = VorbelManagers::UnSafeInstance();
  // Gives null when there is no manager or the game has no resource of this kind; the slot then
  // simply has nothing to load.
  auto loaderFor = [&](PromotResourceType kind) -> PromotLoaderPtr {
    PromotResourcePtr resource = info->GetResource(kind, false);
    return manager && resource ? manager->GetResourceLoader(true, resource) : nullptr;
  };
  for (auto& view : imageInfos) view.infoLoader = loaderFor(view.resourceType);
  for (auto& view : videoInfos) view.infoLoader = loaderFor(view.resourceType);
  // Must follow the two loops above, because the ids are read from the loaders they assign.
  UpdateResourceIds();
  // Checked at once so that resources already loaded appear now and not at the next Update.
  CheckInfos();
  // The rating counts to 5 and the fill amount to 1: a rating of 4.5 fills 0.9 of the image.
  FillInfo(rating_value.Get(), static_cast<float>(info->rating_value / 5.0));
  FillInfo(rating_ValueText.Get(), info->GetRatingValueShowString());
  FillInfo(gameName.Get(), info->name);
  FillInfo(rating_Count.Get(), info->GetRatingCountShowString());
  FillInfo(install.Get(), info->GetInstallCountShowString());
  FillInfo(price.Get(), info->price);
  // An empty price text is what marks a game as free.
  SetDownLoadButtons(info->price.empty());
  SetPlatformType(platformFlags, PromotPlatForm::GetTargetPromotPlatform());
  if (!randomShowItems.empty()) {
    engine::GameObject* chosen = GetRandomButton(randomShowItems);
    // The comparison is by object, so an object listed twice stays on if either entry is drawn.
    for (const auto& item : randomShowItems) SetActive(item.Get(), item.Get() == chosen);
  }
}

void PromotDetailFillItem::ClearInfo() {
  gameInfo = nullptr;
  for (auto& view : imageInfos) view.infoLoader = nullptr;
  for (auto& view : videoInfos) view.infoLoader = nullptr;
  // With the loaders gone, this check sends the empty path to video listeners that last received a
  // file. Pictures return early and keep their sprite.
  CheckInfos();
}

void PromotDetailFillItem::CheckInfos() {
  for (auto& view : imageInfos) view.CheckInfo();
  for (auto& view : videoInfos) view.CheckInfo();
}

void PromotDetailFillItem::UpdateResourceIds() {
  resource_ids.clear();
  auto add = [&](const DetailResourceInfo& view) {
    if (view.infoLoader && view.infoLoader->resourceInfo)
      resource_ids.push_back(view.infoLoader->resourceInfo->resource_id);
  };
  for (const auto& view : imageInfos) add(view);
  for (const auto& view : videoInfos) add(view);
}

// Only reports the click. Opening the store is the separate OpenPromotItem, so a click control
// that needs both has to call both.
void PromotDetailFillItem::SendClickPromotEvent() {
  if (VorbelManagers* manager = VorbelManagers::UnSafeInstance()) manager->AddClickEvent(*this);
}

void PromotDetailFillItem::SendDisplayedPromotEvent(bool checkSendCondition) {
  if (VorbelManagers* manager = VorbelManagers::UnSafeInstance()) manager->AddDisplayedEvent(*this, checkSendCondition);
}

void PromotDetailFillItem::OpenPromotItem() {
  if (gameInfo) PromotPlatForm::OpenMarketPage(gameInfo->url);
}

void PromotDetailFillItem::SetDownLoadButtons(bool isFree) {
  // Both lists go off before one button goes on, so the previous pick cannot remain and an object
  // present in both lists ends up right. An empty list gives a null pick, which SetActive ignores.
  SetActive(freeDownLoadButtons, false);
  SetActive(payforDownLoadButtons, false);
  SetActive(GetRandomButton(isFree ? freeDownLoadButtons : payforDownLoadButtons), true);
}

engine::GameObject* PromotDetailFillItem::GetRandomButton(const std::vector<engine::Ref<engine::GameObject>>& list) {
  if (list.empty()) return nullptr;
  const int n = static_cast<int>(list.size());
  // The remainder brings the draw into the list's range: with 3 entries, a draw of 200 gives index
  // 2. The entry itself may still be an unset reference, hence null.
  return list[engine::Random::Range(0, 100 * n) % n].Get();
}

void PromotDetailFillItem::FillInfo(engine::Text* text, const std::string& info) {
  if (text) text->text = info;
}

void PromotDetailFillItem::FillInfo(engine::Image* image, float fillAmount) {
  if (image) image->SetFillAmount(fillAmount);
}

void PromotDetailFillItem::SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags,
                                           PromotPlatformType targetType) {
  // Groups are applied in order, so an object placed in two groups takes its state from the later
  // one.
  for (const auto& group : flags) SetActive(group.platformFlags, group.platformType == targetType);
}

void PromotDetailFillItem::SetActive(engine::GameObject* item, bool flag) {
  // Skips objects already in the wanted state, so repeated calls do not switch them again.
  if (item && item->activeSelf() != flag) item->SetActive(flag);
}

void PromotDetailFillItem::SetActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
  for (const auto& item : items) SetActive(item.Get(), flag);
}

// The report copies the item's ids now: a report waiting in a batch keeps the ids shown for its own game.
PromotEventBodyPromotIDs::PromotEventBodyPromotIDs(const PromotDetailFillItem& item)
    : game_id(item.gameInfo ? item.gameInfo->game_id : std::string()), resource_ids(item.resource_ids) {}

}  // namespace Vorbel
