// Paint, wheels and tuning from the vehicle's record, the refresh messages, and the trailer's release.
#include <gtest/gtest.h>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/NotificationCenter.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/looks/Trailer.h"

namespace vehicles_test {

// Checks how a vehicle's PartyBus component turns a data record into tuning, paint and wheel
// models. Tests reach it through the car of the base fixture, either calling its Fresh methods
// directly or posting a notification by name, and then compare the physics controller, the body
// material and the wheel transforms. Where the upgrade level matters, the static garageCarData
// hook supplies the record. The last test follows a trailer from its truck to standing alone.
class Looks : public VehicleFixture {
 protected:
  // The hook is static and outlives the test, so one left in place would go on answering for the
  // cars of later tests.
  void TearDown() override { PartyBus::garageCarData = nullptr; }
  ::PartyBus* Bus() { return car->PartyBus.Get(); }
  // The record the garage would answer, with its upgrade level.
  std::shared_ptr<CarData> Record(const std::string& key, int level) {
    auto record = DataStoreExtensions::TryGetCustom<CarData>(key);
    record->nowLevel(level);
    return record;
  }
};

TEST_F(Looks, TuningFromTheRecordAtLevelsZeroAndThree) {
  // Level 0 must give the bare base values and level 3 the base plus three increments, so a level
  // that is ignored or counted from one shows up.
  for (int level : {0, 3}) {
    auto record = Record("SmallCar1", level);
    PartyBus::garageCarData = [record](const std::string&) { return record; };
    Bus()->FreashPartyBusSurface();
    EXPECT_FLOAT_EQ(car->carPhysicsController()->maxspeed, record->speed() + record->speedAdd() * level);
    EXPECT_FLOAT_EQ(car->carPhysicsController()->steerAngle, record->handl() + record->handlAdd() * level);
  }
  // The loop ends at level 3. Literal numbers are used here because the checks above take both
  // sides from the record and would not notice a change in its data.
  EXPECT_FLOAT_EQ(car->carPhysicsController()->maxspeed, 30 + 2 * 3);
}

TEST_F(Looks, ColourPaintOnTheVehiclesOwnMaterial) {
  auto shared = engine::Resources::Load<engine::Material>("Bus/Materials/SmallCarBody");
  ASSERT_NE(shared, nullptr);
  ASSERT_NE(Bus()->body, nullptr);
  // The body must be a separate material: a colour set on the loaded one would show on whatever
  // else uses it.
  EXPECT_NE(Bus()->body, shared) << "painting one car leaves the others alone";
  auto record = DataStoreExtensions::TryGetCustom<CarData>("SmallCar1");
  Bus()->FreshPaint(record->paint_list[1]);
  EXPECT_EQ(Bus()->body->GetColor("_Color"), record->paint_list[1]->paintcolor());
  EXPECT_NE(shared->GetColor("_Color"), record->paint_list[1]->paintcolor());
}

TEST_F(Looks, TheSameTextureIsNotLoadedAgain) {
  auto record = DataStoreExtensions::TryGetCustom<CarData>("SmallCar1");
  auto livery = record->paint_list[4];
  // A non-empty resource name is what makes this item a texture paint.
  ASSERT_FALSE(livery->resouce().empty());
  Bus()->changeCarTexture = true;
  Bus()->FreshPaint(livery);
  ASSERT_NE(Bus()->bodyTexture, nullptr);
  EXPECT_EQ(Bus()->body->GetTexture("_MainTex"), Bus()->bodyTexture);
  // The texture is taken off behind the component's back. If the second call assigned it again it
  // would reappear, so a null afterwards proves the call was skipped by name.
  Bus()->body->SetTexture("_MainTex", nullptr);
  Bus()->FreshPaint(livery);
  EXPECT_EQ(Bus()->body->GetTexture("_MainTex"), nullptr) << "an unchanged texture name is skipped";
}

TEST_F(Looks, WheelModelsAreReplacedAtEveryCall) {
  auto record = DataStoreExtensions::TryGetCustom<CarData>("SmallCar1");
  // A Ref, not a raw pointer, because it turns false once its object is destroyed, which the last
  // check relies on.
  engine::Ref<engine::Transform> before = Bus()->wheelTransforms[0];
  engine::Transform* parent = before->parent();
  Bus()->FreshWheel(record->wheel_list[2]);
  engine::Transform* after = Bus()->wheelTransforms[0].Get();
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before.Get());
  EXPECT_EQ(after->parent(), parent);
  // Only the start of the name is compared, so a suffix added to the copy does not matter.
  EXPECT_EQ(after->gameObject()->name().find(record->wheel_list[2]->resouce()), 0u);
  Bus()->FreshWheel(record->wheel_list[2]);
  EXPECT_NE(Bus()->wheelTransforms[0].Get(), after) << "the same model is placed again";
  // The destroyed wheel is looked at after a frame has passed, not straight after the call.
  Step();
  EXPECT_FALSE(before) << "the old wheel is destroyed";
}

TEST_F(Looks, MissingRecordItemsAndResourcesAreNamedAndTheLookStays) {
  const engine::Color before = Bus()->body->GetColor("_Color");
  engine::Transform* wheel = Bus()->wheelTransforms[0].Get();
  Bus()->CarName = "NoSuchCar";
  // With the cached record cleared, the refresh has to look the vehicle up by its new name.
  Bus()->_cardata = nullptr;
  Bus()->FreashPartyBusSurface();
  EXPECT_TRUE(Log().Contains("no vehicle record \"NoSuchCar\"", engine::LogLevel::Error));

  Bus()->FreshPaint(nullptr);
  EXPECT_TRUE(Log().Contains("has no paint item", engine::LogLevel::Error));
  // One item serves both failures: its resource name is looked up under "Wheel/" for wheels and
  // under "CarTex/" for paint.
  auto item = std::make_shared<ItemData>();
  item->Key = "Ghost";
  item->resouce("Ghost_Wheel");
  Bus()->FreshWheel(item);
  EXPECT_TRUE(Log().Contains("no wheel template \"Wheel/Ghost_Wheel\"", engine::LogLevel::Error));
  Bus()->changeCarTexture = true;
  item->resouce("Ghost_Livery");
  Bus()->FreshPaint(item);
  EXPECT_TRUE(Log().Contains("no paint texture \"CarTex/Ghost_Livery\"", engine::LogLevel::Error));
  // None of the failed calls may leave a half-applied look: colour, texture and wheel are all as
  // before.
  EXPECT_EQ(Bus()->body->GetColor("_Color"), before);
  EXPECT_EQ(Bus()->body->GetTexture("_MainTex"), nullptr);
  EXPECT_EQ(Bus()->wheelTransforms[0].Get(), wheel);
}

TEST_F(Looks, FrozenLooksIgnoreEveryMessage) {
  Bus()->donotChange = true;
  // Level 5 would raise the top speed to 30 + 2 * 5 = 40, so an unchanged speed means the messages
  // had no effect.
  auto record = Record("SmallCar1", 5);
  PartyBus::garageCarData = [record](const std::string&) { return record; };
  const float speed = car->carPhysicsController()->maxspeed;
  engine::Transform* wheel = Bus()->wheelTransforms[0].Get();
  for (const char* message :
       {"FreashPartyBusSurface", "FreashPartyBusSurface_Temp_Color", "FreashPartyBusSurface_Temp_Wheel"})
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, message);
  EXPECT_EQ(car->carPhysicsController()->maxspeed, speed);
  EXPECT_EQ(Bus()->wheelTransforms[0].Get(), wheel);

  // The same message works as soon as the flag is cleared, which shows that the flag, not a lost
  // message, kept the looks frozen.
  Bus()->donotChange = false;
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, "FreashPartyBusSurface");
  EXPECT_FLOAT_EQ(car->carPhysicsController()->maxspeed, 40);
}

TEST_F(Looks, TrailerStartsUnderItsTruckAndGoesFreeHalfASecondLater) {
  auto tpl = engine::Resources::Load<engine::Template>("Bus/TruckBody1");
  engine::GameObject* made = engine::Instantiate(tpl, truck->transform());
  auto* trailer = made->GetComponent<Trailer>();
  EXPECT_TRUE(made->GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_EQ(made->transform()->parent(), truck->transform());
  // The two waits bracket the half second: still attached at 0.45 s, free at 0.55 s.
  Advance(0.45f);
  EXPECT_EQ(made->transform()->parent(), truck->transform());
  Advance(0.1f);
  EXPECT_EQ(made->transform()->parent(), nullptr);
  // A trailer without lamps ignores the lamp calls.
  trailer->leftBackLight = nullptr;
  trailer->SetLeftBackLight(true);
}

}  // namespace vehicles_test
