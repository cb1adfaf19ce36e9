/*
 * Makes inactive copies of the listed templates, spread over time. Start claims the static flag,
 * marks the object to outlive scene changes and schedules a delayed call, which then runs WarmUp
 * as a coroutine.
 */
#include "tools/utilities/PrefabItemPreload.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "engine/tween/Tween.h"

void PrefabItemPreload::Reflect(engine::TypeInfo& t) {
  t.Field("onlyPreloadInEachStartUp", &PrefabItemPreload::onlyPreloadInEachStartUp);
  t.Field("delayTime", &PrefabItemPreload::delayTime);
  t.Field("itemLoadInterval", &PrefabItemPreload::itemLoadInterval);
  t.Field("prefabItemList", &PrefabItemPreload::prefabItemList);
  t.Field("destroyObjectWhenFinish", &PrefabItemPreload::destroyObjectWhenFinish);
}

void PrefabItemPreload::Start() {
  if (hasPreload && onlyPreloadInEachStartUp) return;
  // Set before the delay, so another instance that starts meanwhile already sees it and, if
  // limited to one preload, returns.
  hasPreload = true;
  engine::KeepAcrossLoads(gameObject());
  // The object may be destroyed during the delay, so the callback checks this reference first.
  engine::Ref<PrefabItemPreload> self = this;
  engine::Tween::DelayedCall(
      delayTime,
      [self] {
        if (auto* me = self.Get()) me->StartCoroutine(me->WarmUp());
      },
      true)
      ->SetTarget(this);
}

engine::Routine PrefabItemPreload::WarmUp() {
  currentIndex = 0;
  itemInstance.clear();
  for (; currentIndex < static_cast<int>(prefabItemList.size()); ++currentIndex) {
    const auto& prefab = prefabItemList[static_cast<size_t>(currentIndex)];
    // Empty entries are passed over without spending an interval.
    if (!prefab) continue;
    engine::GameObject* copy = engine::Instantiate(prefab);
    if (!copy) continue;
    copy->transform()->SetParent(transform(), true);
    copy->SetActive(false);
    itemInstance.emplace_back(copy);
    // The wait follows the last copy too, so the object is destroyed one interval after it.
    co_await engine::Seconds{itemLoadInterval};
  }
  if (destroyObjectWhenFinish) engine::Destroy(gameObject());
}
