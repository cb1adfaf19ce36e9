#pragma once
// A view that shows one promoted game at a time: it asks the promotion manager whether it has a game, fills its
// detail views with it, looks again every 30th frame while it has none, and moves to another game every
// `updateBanenrTimeInterval` seconds of real time (0 or less: never). Subclasses say which ready list they read.
//
// The statics make a view from the resource template named after its class (kept across scenes) and show, hide or
// destroy it. A missing template, or one without the component, is an error and leaves the reference unset.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "promotion/library/PromotDetailFillItem.h"
#include "promotion/library/PromotResponseBody.h"

namespace Vorbel {

class PromotItem : public engine::Behaviour {
  ENGINE_TYPE(PromotItem, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  virtual bool IsPromotInfoReady() { return false; }
  // A game to show, another than `cullItem` where the manager has one.
  virtual PromotGamePtr GetPromotInfo(const PromotGamePtr& /*cullItem*/) { return nullptr; }
  virtual void OnFirstFrame() {}
  virtual void OnEveryFrame();

  void Start() override { OnFirstFrame(); }
  void Update() override { OnEveryFrame(); }

  engine::Ref<engine::GameObject> itemRoot;
  float updateBanenrTimeInterval = 60;
  float updateBanenrTimeLeft = 0;
  engine::Ref<PromotDetailFillItem> detailItem;
  std::vector<engine::Ref<PromotDetailFillItem>> additionDetailItems;

  bool waitToShow() const { return waitToShow_; }
  // Switches this view off (the close controls of the templates).
  void Close() { Hide(this); }
  void CheckInfoState();
  void DisplayInfo(const PromotGamePtr& info);
  static void DisplayInfo(PromotDetailFillItem* item, const PromotGamePtr& info);

  // The view of the reference, made from the template `templateName` when it does not exist, and switched on.
  static engine::GameObject* CheckAndCreateObject(engine::Ref<engine::GameObject>& item,
                                                  const std::string& templateName);
  template <class T>
  static T* CheckAndCreate(engine::Ref<T>& item) {
    if (item) {
      PromotDetailFillItem::SetActive(item->gameObject(), true);
      return item.Get();
    }
    engine::GameObject* object = Create(T::StaticType().Name());
    T* made = object ? object->GetComponent<T>() : nullptr;
    if (object && !made) Refuse(object, T::StaticType().Name());
    item = engine::Ref<T>(made);
    if (made) PromotDetailFillItem::SetActive(object, true);
    return made;
  }
  template <class T>
  static T* Display(engine::Ref<T>& item) {
    T* view = CheckAndCreate(item);
    if (view) view->CheckInfoState();
    return view;
  }
  template <class T>
  static void Hide(T* item) {
    if (item) PromotDetailFillItem::SetActive(item->gameObject(), false);
  }
  template <class T>
  static void Destroy(engine::Ref<T>& item) {
    if (item) engine::Destroy(item->gameObject());
    item = {};
  }

 private:
  // An instance of the template, kept across scenes; none (with the error) when there is no such template.
  static engine::GameObject* Create(const std::string& templateName);
  static void Refuse(engine::GameObject* object, const std::string& typeName);
  bool waitToShow_ = true;
};

}  // namespace Vorbel
