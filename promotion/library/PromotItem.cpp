/*
 * Drives a view that shows one promoted game after another. OnEveryFrame decides when to look,
 * CheckInfoState asks the subclass for a game, and DisplayInfo passes it to the main and
 * additional detail items, or clears them when there is none. waitToShow_ and updateBanenrTimeLeft
 * carry the state between frames. The static helpers create the view objects from templates.
 */
#include "promotion/library/PromotItem.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "promotion/library/PromotDebug.h"

namespace Vorbel {

void PromotItem::Reflect(engine::TypeInfo& t) {
  t.Field("itemRoot", &PromotItem::itemRoot);
  t.Field("updateBanenrTimeInterval", &PromotItem::updateBanenrTimeInterval);
  t.Field("updateBanenrTimeLeft", &PromotItem::updateBanenrTimeLeft);
  t.Field("detailItem", &PromotItem::detailItem);
  t.Field("additionDetailItems", &PromotItem::additionDetailItems);
  t.Method("CheckInfoState", &PromotItem::CheckInfoState).Method("Close", &PromotItem::Close);
}

void PromotItem::OnEveryFrame() {
  // This comes before the interval test, so a view with an interval of 0 still finds its first
  // game.
  if (waitToShow_ && engine::Time::frameCount() % 30 == 0) {
    CheckInfoState();
    return;
  }
  if (updateBanenrTimeInterval <= 0) return;
  // The time left starts at 0 by default, so a view with an interval looks for a game on its first
  // update.
  if (updateBanenrTimeLeft <= 0) {
    CheckInfoState();
  } else {
    updateBanenrTimeLeft -= engine::Time::unscaledDeltaTime();
  }
}

void PromotItem::CheckInfoState() {
  const bool ready = IsPromotInfoReady();
  if (ready) {
    // The game now on show is passed as the one to avoid, so this must be read before DisplayInfo
    // replaces it.
    DisplayInfo(GetPromotInfo(detailItem ? detailItem->gameInfo : nullptr));
    waitToShow_ = false;
  } else {
    waitToShow_ = true;
    DisplayInfo(nullptr);
  }
  // Restarted in both cases; otherwise a view without a game would check on every frame.
  updateBanenrTimeLeft = updateBanenrTimeInterval;
  PromotDetailFillItem::SetActive(itemRoot.Get(), ready);
}

void PromotItem::DisplayInfo(const PromotGamePtr& info) {
  // Checking which game each view shows.
  if (info) PromotDebug::PrintMessage("Promot item: " + GetType().Name() + " -> " + info->game_id, gameObject());
  DisplayInfo(detailItem.Get(), info);
  for (const auto& item : additionDetailItems) DisplayInfo(item.Get(), info);
}

void PromotItem::DisplayInfo(PromotDetailFillItem* item, const PromotGamePtr& info) {
  if (!item) return;
  if (!info) {
    item->ClearInfo();
    return;
  }
  item->FillInfo(info);
  // Sent after FillInfo, which sets the game and resource ids that the report reads.
  item->SendDisplayedPromotEvent(true);
}

engine::GameObject* PromotItem::Create(const std::string& templateName) {
  auto original = engine::Resources::Load<engine::Template>(templateName, true);
  if (!original) {
    PromotDebug::LogError("No promotion view template \"" + templateName + "\"");
    return nullptr;
  }
  engine::GameObject* object = engine::Instantiate(original);
  if (!object) {
    PromotDebug::LogError("The promotion view template \"" + templateName + "\" makes no object");
    return nullptr;
  }
  engine::KeepAcrossLoads(object);
  return object;
}

void PromotItem::Refuse(engine::GameObject* object, const std::string& typeName) {
  PromotDebug::LogError("The promotion view template \"" + typeName + "\" has no " + typeName + " at its root");
  // The instance was already marked to survive scene loads, so without this it would linger
  // unused.
  engine::Destroy(object);
}

engine::GameObject* PromotItem::CheckAndCreateObject(engine::Ref<engine::GameObject>& item,
                                                     const std::string& templateName) {
  // A failed creation leaves the reference unset, so the next call tries again and logs again.
  if (!item) item = engine::Ref<engine::GameObject>(Create(templateName));
  if (item) PromotDetailFillItem::SetActive(item.Get(), true);
  return item.Get();
}

}  // namespace Vorbel
