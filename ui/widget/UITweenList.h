#pragma once
// Staggers groups of named tweens: the first group starts at once, each following one an interval later in real
// time; hiding runs the groups in reverse. The show and hide calls return the total stagger so callers can time
// what follows.
#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "ui/widget/UITween.h"

class UITweenList : public engine::Behaviour {
  ENGINE_TYPE(UITweenList, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  struct TweenElement {
    ENGINE_RECORD(TweenElement)
    static void Reflect(engine::TypeInfo& t) { t.Field("items", &TweenElement::items); }
    std::vector<engine::Ref<UITween>> items;
    // At least one item's object is active, itself and in the hierarchy.
    bool CheckIfActiveItems() const;
  };
  using TweenEventMethod = std::function<void(const std::vector<engine::Ref<UITween>>&, bool)>;
  using TweenStateMethod = std::function<void(const std::vector<engine::Ref<UITween>>&)>;

  bool ignoreInactiveItemDelay = true;
  float showInterval = 0.3f;
  float hideInterval = 0.3f;
  bool hideElemntWithReverOrder = true;
  std::vector<TweenElement> elementList;
  bool isAutoPlay = false;
  std::vector<TweenElement> elementHideList;

  void Start() override;

  float ShowTweens();
  float HideTweens();
  void SetTweensInitShow();
  void SetTweenInitHide();
  void CheckElementHideList();

  static float StartTweens(const TweenEventMethod& eventMethod, const std::vector<TweenElement>& elementList,
                           float interval, bool ignoreInactiveItemDelay);
  static void StartTweens(const TweenEventMethod& eventMethod, const std::vector<engine::Ref<UITween>>& items,
                          float delay);
  static void SetTweenState(const TweenStateMethod& eventMethod, const std::vector<TweenElement>& elementList);
  static void SetTweenState(const TweenStateMethod& eventMethod, const std::vector<engine::Ref<UITween>>& items);
};
