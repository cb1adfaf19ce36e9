// The message bus: delivery by method name, duplicate registrations, dead observers and a centre per scene.
#include <gtest/gtest.h>

#include "core/hub/NotificationCenter.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"

namespace bus_test {

// Records what the bus delivers. Only the latest sender and data are kept, while calls counts
// every delivery.
class Listener : public engine::Behaviour {
  ENGINE_TYPE(Listener, engine::Behaviour)
 public:
  // Delivery goes by these names, so a handler left out here would never be called.
  static void Reflect(engine::TypeInfo& t) {
    t.Method("MissionComplete", &Listener::MissionComplete);
    t.Method("Subscribe", &Listener::Subscribe);
  }
  void MissionComplete(NotificationCenter::Notification n) {
    ++calls;
    lastSender = n.sender;
    lastData = n.data;
  }
  // Registers another listener while a post of its own name runs.
  void Subscribe(NotificationCenter::Notification) {
    ++calls;
    // Only a listener that was given a late one registers anything; for the others this handler
    // just counts.
    if (late) NotificationCenter::DefaultCenter()->AddObserver(late.Get(), "Subscribe");
  }
  int calls = 0;
  engine::Ref<engine::Component> lastSender;
  std::shared_ptr<NotificationCenter::Hashtable> lastData;
  engine::Ref<Listener> late;
};
ENGINE_TEST_TYPE(Listener)

class Bus : public engine::testing::RuntimeFixture {
 protected:
  static Listener* MakeListener(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<Listener>();
  }
  NotificationCenter* center() { return NotificationCenter::DefaultCenter(); }
};

// The second listener is never registered. It still hears the message because delivery goes to
// every component of the observer's object.
TEST_F(Bus, DeliversSenderAndDataToEveryComponentOfTheObserversObject) {
  Listener* a = MakeListener("a");
  Listener* second = a->gameObject()->AddComponent<Listener>();
  center()->AddObserver(a, "MissionComplete");
  auto data = std::make_shared<NotificationCenter::Hashtable>();
  (*data)["stars"] = 3;
  center()->PostNotification(second, "MissionComplete", data);
  EXPECT_EQ(a->calls, 1);
  EXPECT_EQ(second->calls, 1) << "the message goes to the observer's object";
  EXPECT_EQ(a->lastSender.Get(), second);
  ASSERT_TRUE(a->lastData);
  EXPECT_EQ(a->lastData->at("stars").To<int>(), 3);
  EXPECT_EQ(center()->gameObject()->name(), "Default Notification Center");
}

// The second registration passes a sender as well, yet still counts as a duplicate. A second entry
// would raise calls to 2.
TEST_F(Bus, RegisteringTwiceDeliversOnce) {
  Listener* a = MakeListener("a");
  center()->AddObserver(a, "MissionComplete");
  center()->AddObserver(a, "MissionComplete", a);
  center()->PostNotification(nullptr, "MissionComplete");
  EXPECT_EQ(a->calls, 1);
}

TEST_F(Bus, UnknownAndEmptyNamesAreLoggedAndIgnored) {
  center()->PostNotification(nullptr, "GuidePointReward");
  EXPECT_TRUE(Log().Contains("Notify list not found in PostNotification: GuidePointReward", engine::LogLevel::Info));
  center()->PostNotification(nullptr, "");
  EXPECT_TRUE(Log().Contains("Null name sent to PostNotification.", engine::LogLevel::Info));
  center()->AddObserver(MakeListener("a"), "");
  EXPECT_TRUE(Log().Contains("Null name specified for notification in AddObserver.", engine::LogLevel::Info));
  // Neither a refused registration nor a post under an unknown name may leave an entry behind.
  EXPECT_TRUE(center()->notifications.empty());
}

// Dead observers are removed while a post goes through its list, not at the moment they are
// destroyed.
TEST_F(Bus, ADestroyedObserverIsDroppedAndTheNameStays) {
  Listener* gone = MakeListener("gone");
  Listener* stays = MakeListener("stays");
  center()->AddObserver(gone, "MissionComplete");
  center()->AddObserver(stays, "MissionComplete");
  engine::Destroy(gone->gameObject());
  // Destroy is deferred, so a step has to pass before the object is really gone.
  Step();
  center()->PostNotification(nullptr, "MissionComplete");
  EXPECT_EQ(stays->calls, 1);
  // Checked before the lookup below, because operator[] on a missing name would insert an empty
  // list.
  ASSERT_EQ(center()->notifications.count("MissionComplete"), 1u);
  EXPECT_EQ(center()->notifications["MissionComplete"].size(), 1u);

  engine::Destroy(stays->gameObject());
  Step();
  // The only observer left is dead, so this post empties the list. The name remains, which is why
  // no "not found" message is logged.
  center()->PostNotification(nullptr, "MissionComplete");
  EXPECT_EQ(center()->notifications.count("MissionComplete"), 1u) << "an emptied list keeps its name";
  EXPECT_FALSE(Log().Contains("Notify list not found"));
}

// Unlike a list emptied by destroyed observers, explicit removal of the last one erases the name
// too. Removing under a name that was never registered does nothing.
TEST_F(Bus, RemovingTheLastObserverRemovesTheName) {
  Listener* a = MakeListener("a");
  center()->AddObserver(a, "MissionComplete");
  center()->RemoveObserver(a, "MissionComplete");
  center()->RemoveObserver(a, "NeverRegistered");
  EXPECT_EQ(center()->notifications.count("MissionComplete"), 0u);
  center()->PostNotification(nullptr, "MissionComplete");
  EXPECT_EQ(a->calls, 0);
}

TEST_F(Bus, AnObserverWithoutTheMethodIsSkippedSilently) {
  auto* plain = engine::GameObject::Create("plain")->AddComponent<engine::testing::CallbackProbe>();
  Listener* a = MakeListener("a");
  // Registered first, so the test also shows that a skipped observer does not stop delivery to
  // those after it.
  center()->AddObserver(plain, "MissionComplete");
  center()->AddObserver(a, "MissionComplete");
  center()->PostNotification(nullptr, "MissionComplete");
  EXPECT_EQ(a->calls, 1);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

// The handler adds to the very list being delivered. The post must neither reach the newcomer nor
// be upset by the list growing.
TEST_F(Bus, AnObserverAddedDuringAPostHearsOnlyTheNextOne) {
  Listener* first = MakeListener("first");
  Listener* late = MakeListener("late");
  first->late = late;
  center()->AddObserver(first, "Subscribe");
  center()->PostNotification(nullptr, "Subscribe");
  EXPECT_EQ(late->calls, 0);
  // The first listener registers the late one again here. The duplicate is ignored, so late is
  // called once and not twice.
  center()->PostNotification(nullptr, "Subscribe");
  EXPECT_EQ(late->calls, 1);
}

// Observers belong to the centre of their scene. After a scene change, whoever still wants
// messages has to register again.
TEST_F(Bus, ASceneChangeBringsAFreshCentre) {
  // The id is kept instead of the pointer, because the old centre goes away with its scene.
  const auto oldId = center()->GetInstanceID();
  center()->AddObserver(MakeListener("a"), "MissionComplete");
  ASSERT_TRUE(engine::SceneManager::LoadScene("Garage"));
  // The new scene is in place only after a step, so the centre must not be fetched before it.
  Step();
  NotificationCenter* fresh = center();
  EXPECT_NE(fresh->GetInstanceID(), oldId);
  EXPECT_TRUE(fresh->notifications.empty());
  fresh->PostNotification(nullptr, "MissionComplete");
  EXPECT_TRUE(Log().Contains("Notify list not found in PostNotification: MissionComplete"));
}

}  // namespace bus_test
