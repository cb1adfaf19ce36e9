/*
 * Delivers named messages to registered components by calling SendMessage on their objects.
 * Observers are held in one list per name, as references that do not keep them alive. The posting
 * overloads build a Notification and meet in the last one, which walks a copy of the list and
 * afterwards clears out observers that have died.
 */
#include "core/hub/NotificationCenter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

void NotificationCenter::RegisterPerGameStatics() {
  engine::Runtime::AddPerGameStatic(defaultCenter, engine::Ref<NotificationCenter>());
}

NotificationCenter* NotificationCenter::DefaultCenter() {
  if (!defaultCenter) {
    auto* holder = engine::GameObject::Create("Default Notification Center");
    // The holder is not kept across loads, unlike the hub's. When it goes with its scene the
    // reference tests as empty, and the next call makes a new centre with no observers.
    defaultCenter = holder->AddComponent<NotificationCenter>();
  }
  return defaultCenter.Get();
}

void NotificationCenter::AddObserver(engine::Component* observer, std::string_view name) {
  if (name.empty()) {
    engine::Log::Info("Null name specified for notification in AddObserver.");
    return;
  }
  auto& list = notifications[std::string(name)];
  engine::Ref<engine::Component> ref(observer);
  // A component already listed under the name is not added again, so registering twice still gives
  // one delivery per post.
  if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}

void NotificationCenter::AddObserver(engine::Component* observer, std::string_view name, engine::Component*) {
  AddObserver(observer, name);
}

void NotificationCenter::RemoveObserver(engine::Component* observer, std::string_view name) {
  auto it = notifications.find(std::string(name));
  if (it == notifications.end()) return;
  auto& list = it->second;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [observer](const engine::Ref<engine::Component>& r) { return r.Get() == observer; }),
             list.end());
  // Removing the last observer also drops the name, so a later post takes the "not found" path.
  if (list.empty()) notifications.erase(it);
}

void NotificationCenter::PostNotification(engine::Component* aSender, std::string_view aName) {
  PostNotification(Notification(aSender, std::string(aName)));
}

void NotificationCenter::PostNotification(engine::Component* aSender, std::string_view aName,
                                          std::shared_ptr<Hashtable> aData) {
  PostNotification(Notification(aSender, std::string(aName), std::move(aData)));
}

void NotificationCenter::PostNotification(const Notification& notification) {
  if (notification.name.empty()) {
    engine::Log::Info("Null name sent to PostNotification.");
    return;
  }
  // Searched with find, not the index operator, so that posting an unknown name does not create an
  // empty list for it.
  auto it = notifications.find(notification.name);
  if (it == notifications.end()) {
    engine::Log::Info("Notify list not found in PostNotification: " + notification.name);
    return;
  }
  // A handler may add or remove observers of this name: the post goes to the list as it was when it began.
  const std::vector<engine::Ref<engine::Component>> snapshot = it->second;
  bool sawDead = false;
  for (const auto& observer : snapshot) {
    engine::Component* c = observer.Get();
    if (!c || !c->gameObject()) {
      sawDead = true;
      continue;
    }
    // The message goes to the whole object, so two components of one object registered under the
    // same name make its handlers run twice. Having no matching method is accepted.
    c->gameObject()->SendMessage(notification.name, engine::Value(notification),
                                 engine::SendMessageOptions::DontRequireReceiver);
  }
  if (!sawDead) return;
  // Dead observers leave the list; the name stays registered even when nobody is left.
  auto again = notifications.find(notification.name);
  // The name is searched afresh because a handler may have erased it or made the map rehash, and
  // either would invalidate the earlier iterator.
  if (again == notifications.end()) return;
  auto& list = again->second;
  list.erase(std::remove_if(list.begin(), list.end(), [](const engine::Ref<engine::Component>& r) { return !r; }),
             list.end());
}
