#pragma once
// The garage's pop-up that offers to unlock one item (a paint, a wheel) through the shared unlock panel, whose
// routes include a rewarded video. It shows and hides as the named tween "WatchAdToUnlockItem"; once the item is
// unlocked the opener's callback runs and the pop-up hides. At most one callback waits: closing drops it.
//
// The unlock panel belongs to the menus above: it is held as a plain component and reached through UpperLinks.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/data/UnLockItemData.h"
#include "core/hub/SDKComponent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class WatchAdToUnlockItem : public SDKComponent {
  ENGINE_TYPE(WatchAdToUnlockItem, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo& t);
  static void ResetStatics() { sington = {}; }

  static inline engine::Ref<WatchAdToUnlockItem> sington;
  engine::Ref<engine::Text> info;
  engine::Ref<engine::Transform> body;
  engine::Ref<engine::GameObject> messTarget;
  std::string buyFunction, watchadFunction;
  engine::Ref<engine::Text> itembuyText;
  std::function<void()> successCallback;
  engine::Ref<engine::Component> unlockTypePanel;

  void Awake() override;
  static void AddInfo(engine::GameObject* target, std::string_view info, const std::shared_ptr<UnLockItemData>& item,
                      std::function<void()> successCallback);
  static void CloseInfo();
  void SetUnlockType(const std::shared_ptr<UnLockItemData>& item, std::function<void()> callback);
  void UnlockSuccess();
  void ClearCallback() { successCallback = nullptr; }
};
