// The authored vehicles: every template builds cleanly, names only views the rig has and resources that exist; on
// "TestDrive" the camera button, pressed while driving, lands on each of the vehicle's views and stays there.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/DataStoreExtensions.h"
#include "engine/object/Find.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/camera/OverrideMorvaCamera.h"
#include "vehicles/control/VehicleTest.h"
#include "vehicles/looks/Trailer.h"

namespace vehicles_test {

// Vehicles are built from their templates and compared with the rig's camera list, the CarData
// record of the same name and the loadable resources. A second pass sets a paint on the record,
// builds the vehicle and inspects what a camera would draw. Each vehicle is destroyed and a frame
// is run before the next one is made, so they do not pile up at the same spot. The last test
// leaves the fixture's vehicles aside and drives in a loaded scene.
class Content : public VehicleFixture {
 protected:
  bool RigHas(const std::string& view) const {
    return std::any_of(rig->cameraList.begin(), rig->cameraList.end(),
                       [&](const SmoothFollowData& d) { return d.name == view; });
  }
};

TEST_F(Content, EveryVehicleTemplateBuildsWithViewsAndResourcesThatExist) {
  std::vector<std::string> names;
  for (int i = 1; i <= 6; ++i) names.push_back("SmallCar" + std::to_string(i));
  for (int i = 1; i <= 6; ++i) names.push_back("Truck" + std::to_string(i));
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    // The count is taken before the build and compared after one frame, so errors logged while
    // starting are included and those of earlier vehicles are not.
    const int errorsBefore = Log().Count(engine::LogLevel::Error);
    engine::GameObject* v = Make("Bus/" + name, {0, 0.3f, 40});
    ASSERT_NE(v, nullptr);
    Step();
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), errorsBefore);
    // Only the kind has to appear in the object's name; the exact record name is checked below
    // through CarName.
    EXPECT_NE(v->name().find(name.starts_with("Truck") ? "Truck" : "SmallCar"), std::string::npos);
    EXPECT_EQ(v->tag(), "Player");
    EXPECT_NE(v->transform()->Find("ParkCube"), nullptr);
    // The Connect child must exist on trucks and be absent from small cars.
    EXPECT_EQ(v->transform()->Find("Connect") != nullptr, name.starts_with("Truck"));
    auto* machine = v->GetComponent<CarMachineCtrl>();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->isTruck, name.starts_with("Truck"));
    for (const auto& view : machine->cameraList) EXPECT_TRUE(RigHas(view)) << view;
    for (auto* o : v->GetComponents<OverrideMorvaCamera>()) EXPECT_TRUE(RigHas(o->cameraData.name));
    ASSERT_TRUE(machine->PartyBus);
    EXPECT_EQ(machine->PartyBus->CarName, name);
    auto record = DataStoreExtensions::TryGetCustom<CarData>(name);
    ASSERT_TRUE(record);
    // The top speed is the base plus the gain per level times the current level, so at level 0 it
    // is the base alone.
    EXPECT_FLOAT_EQ(machine->carPhysicsController()->maxspeed,
                    record->speed() + record->speedAdd() * record->nowLevel());
    for (const auto& paint : record->paint_list) {
      // A paint without a resource name has no texture to look up.
      if (paint->resouce().empty()) continue;
      EXPECT_TRUE(engine::Resources::Load<engine::Texture2D>("CarTex/" + paint->resouce(), true)) << paint->Key;
    }
    for (const auto& wheel : record->wheel_list)
      EXPECT_TRUE(engine::Resources::Load<engine::Template>("Wheel/" + wheel->resouce(), true)) << wheel->Key;
    engine::Destroy(v);
    Step();
  }
}

// What the camera draws for the body and cab: the paint must reach the material those renderers are drawn with.
TEST_F(Content, EveryRoadVehicleIsDrawnInTheRecordsPaint) {
  auto* eye = engine::GameObject::Create("Eye");
  // The camera stands ten metres in front of the spot at z 40 where the vehicles appear, and looks
  // along z by default.
  eye->transform()->SetPosition({0, 3, 30});
  auto* camera = eye->AddComponent<engine::Camera>();
  for (int i = 1; i <= 6; ++i)
    for (const std::string kind : {"SmallCar", "Truck"}) {
      const std::string name = kind + std::to_string(i);
      auto record = DataStoreExtensions::TryGetCustom<CarData>(name);
      ASSERT_TRUE(record && record->paint_list.size() >= 2) << name;
      // The second paint goes first, so a vehicle that merely showed the first entry would fail.
      // Each record is then left on its first paint.
      for (size_t p : {size_t{1}, size_t{0}}) {
        const auto& paint = record->paint_list[p];
        SCOPED_TRACE(paint->Key);
        // The paint is chosen before the vehicle is made, because the build has to pick it up from
        // the record.
        record->nowpaint(paint);
        engine::GameObject* v = Make("Bus/" + name, {0, 0.3f, 40});
        ASSERT_NE(v, nullptr);
        Step();
        int painted = 0;
        for (const auto& item : engine::RenderView::ForCamera(*camera).opaque) {
          const std::string& part = item.renderer->gameObject()->name();
          // The camera may also draw other objects, so only the Body and Cab under this vehicle's
          // root are compared.
          if (item.renderer->transform()->root() != v->transform() || (part != "Body" && part != "Cab")) continue;
          ASSERT_TRUE(item.material);
          EXPECT_EQ(item.material->TintForDrawing(), paint->paintcolor()) << part;
          ++painted;
        }
        // Without this count the test would pass even if no painted part were drawn at all.
        EXPECT_EQ(painted, 2);
        // The fixture's own first car keeps the paint it was made with.
        if (name == "SmallCar1" && p == 1) {
          EXPECT_NE(car->PartyBus->body->GetColor("_Color"), paint->paintcolor());
        }
        engine::Destroy(v);
        Step();
      }
    }
}

TEST_F(Content, TheTrailerBodyIsATowedVehicleWithItsLamps) {
  engine::GameObject* b = body->gameObject();
  // Template vehicles are told apart by the kind in their name, so the towed body must not carry
  // "Truck" in its own.
  EXPECT_EQ(b->name().find("Truck"), std::string::npos);
  EXPECT_EQ(b->tag(), "TruckBody");
  auto* trailer = b->GetComponent<Trailer>();
  ASSERT_NE(trailer, nullptr);
  // The loop goes over pointers to the four references, so each lamp is checked in place on the
  // trailer.
  for (const auto* lamp :
       {&trailer->leftBackLight, &trailer->rightBackLight, &trailer->backRunLight, &trailer->breakLight})
    EXPECT_TRUE(*lamp);
  for (auto* o : b->GetComponents<OverrideMorvaCamera>()) EXPECT_TRUE(RigHas(o->cameraData.name));
  EXPECT_EQ(set->userTruckBody.size(), 1u);
}

// This derives from RuntimeFixture directly because the vehicles and the rig come from the loaded
// scene.
class DriveScene : public engine::testing::RuntimeFixture {};

TEST_F(DriveScene, TheCameraButtonLandsOnEachViewAndStays) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("TestDrive"));
  // A few frames let the scene's objects start before they are looked up.
  Step(5);
  auto* test = engine::FindObjectOfType<VehicleTest>();
  ASSERT_NE(test, nullptr);
  // The first change brings SmallCar1 into use; the one at the end of the test moves on to Truck1.
  test->ChangeVehicle();
  UserVehicles* set = UserVehicles::GetSington();
  ASSERT_NE(set->nowUserCar.Get(), nullptr);
  EXPECT_EQ(set->nowUserCar->name(), "SmallCar1");
  auto* car = set->nowUserCar->GetComponent<CarMachineCtrl>();
  SmoothFollow* rig = car->followCamera.Get();
  ASSERT_NE(rig, nullptr);

  auto gas = std::make_shared<engine::VirtualAxis>("Vertical");
  engine::VirtualAxisManager::RegisterVirtualAxis(gas);
  // Full throttle is held through all the presses, so the views are changed while driving
  // forwards.
  gas->Update(1);
  Advance(3.5f);  // past the reversing view's first 3 s
  const std::vector<std::string> views = car->cameraList;
  // Counting starts at 1 because the vehicle begins on view 0, and the remainder wraps round: with
  // three views, presses 1, 2 and 3 want views 1, 2 and 0.
  for (size_t press = 1; press <= views.size(); ++press) {
    car->ui->cameraButton->Press();
    const std::string& want = views[press % views.size()];
    Advance(0.7f);
    EXPECT_EQ(rig->NowCameraName(), want) << "press " << press;
    // The second check, 2.2 s after the press, catches anything that takes the view away again
    // once the switch is done.
    Advance(1.5f);
    EXPECT_EQ(rig->NowCameraName(), want) << "stays, press " << press;
  }
  EXPECT_FALSE(Log().Contains("没有这个名字的摄像头."));

  test->ChangeVehicle();
  EXPECT_EQ(set->nowUserCar->name(), "Truck1");
}

}  // namespace vehicles_test
