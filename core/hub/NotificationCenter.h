#pragma once
// The scene's message bus. A component registers under a name; a post of that name runs the method of that very
// name on every component of each registered component's object. One centre per scene, made on first use.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class NotificationCenter : public engine::Behaviour {
  ENGINE_TYPE(NotificationCenter, engine::Behaviour)
 public:
  using Hashtable = std::unordered_map<std::string, engine::Value>;

  // One posted message; handlers receive it as their argument.
  struct Notification {
    Notification(engine::Component* aSender, std::string aName, std::shared_ptr<Hashtable> aData)
        : sender(aSender), name(std::move(aName)), data(std::move(aData)) {}
    Notification(engine::Component* aSender, std::string aName) : Notification(aSender, std::move(aName), nullptr) {}

    engine::Ref<engine::Component> sender;
    std::string name;
    std::shared_ptr<Hashtable> data;
  };

  static void Reflect(engine::TypeInfo&) {}

  // The current scene's centre; a new one when there is none (or the last one went with its scene).
  static NotificationCenter* DefaultCenter();
  // Each runtime has its own centre (one started inside another leaves the outer one's in place).
  static void RegisterPerGameStatics();

  void AddObserver(engine::Component* observer, std::string_view name);
  // The sender is not used; kept for callers that name one.
  void AddObserver(engine::Component* observer, std::string_view name, engine::Component* sender);
  void RemoveObserver(engine::Component* observer, std::string_view name);

  void PostNotification(engine::Component* aSender, std::string_view aName);
  void PostNotification(engine::Component* aSender, std::string_view aName, std::shared_ptr<Hashtable> aData);
  void PostNotification(const Notification& notification);

  std::unordered_map<std::string, std::vector<engine::Ref<engine::Component>>> notifications;

 private:
  static inline engine::Ref<NotificationCenter> defaultCenter;
};
