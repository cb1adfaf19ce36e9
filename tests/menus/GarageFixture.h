/*
 * Gives the garage tests a controller whose vehicles, prices and levels are known in advance.
 * SetUp makes the controller, fills its list through Car, which uses Item for the paints, and
 * plugs in the two displays from Displayer. A test then changes the controller or a vehicle, calls
 * it, and reads the texts back through the speed and levels pointers. The records are shared
 * pointers made anew by each SetUp, so changes to a vehicle do not pass from one test to another.
 */
#pragma once
// A garage controller over three vehicles of its own, the middle one locked, with the displays it fills; the
// game's own records stay as they are.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/CarData.h"
#include "core/data/ItemData.h"
#include "core/data/UnLockItemData.h"
#include "engine/object/GameObject.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Text.h"
#include "menus/garage/Garage.h"
#include "menus/garage/PropertyDisplayer.h"

namespace menus_test {

class GarageFixture : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    garage = engine::GameObject::Create("Garage")->AddComponent<Garage>();
    garage->cars = {Car("CarA", true), Car("CarB", false), Car("CarC", true)};
    // The first vehicle is shown and is an owned one, so tests of the views start from an unlocked
    // vehicle.
    garage->nowCar = 0;
    speed = Displayer("Speed");
    garage->speedProperty = {speed};
    levels = Displayer("Levels");
    garage->vehicleLevelProperty = {levels};
  }

  // Each item gets an unlock record of its own, so giving one paint a price or a route leaves the
  // others alone.
  static std::shared_ptr<ItemData> Item(const std::string& key, bool owned) {
    auto item = std::make_shared<ItemData>(key);
    item->isunlock(owned);
    item->unLockItem(std::make_shared<UnLockItemData>(key + "_Unlock"));
    return item;
  }

  // Speed follows from the base and the gain per level: 20 + 2 * 3 = 26 at level 3, and 20 + 2 * 5
  // = 30 at the top level. The unlock price is 1000 coins; the upgrade record has no price until a
  // test sets one.
  static std::shared_ptr<CarData> Car(const std::string& key, bool owned) {
    auto car = std::make_shared<CarData>(key);
    car->isunlock(owned);
    car->maxLevel(5);
    car->speed(20);
    car->speedAdd(2);
    auto unlock = std::make_shared<UnLockItemData>(key + "_Unlock");
    unlock->coin(1000);
    car->unLockItem(unlock);
    car->upgradeItem(std::make_shared<UnLockItemData>(key + "_Upgrade"));
    car->paint_list = {Item(key + "_Paint1", true), Item(key + "_Paint2", false)};
    // The kept paint and the trial paint begin as the same owned object, which is the state when
    // nothing is being tried on.
    car->nowpaint(car->paint_list[0]);
    car->temppaint(car->paint_list[0]);
    return car;
  }

  // The current and target labels are separate objects, so a test can read either figure without
  // the other.
  PropertyDisplayer* Displayer(const std::string& name) {
    auto* d = engine::GameObject::Create(name)->AddComponent<PropertyDisplayer>();
    d->currentInfoText = engine::GameObject::Create(name + "Current")->AddComponent<engine::Text>();
    d->targetInfoText = engine::GameObject::Create(name + "Target")->AddComponent<engine::Text>();
    return d;
  }

  Garage* garage = nullptr;
  PropertyDisplayer* speed = nullptr;
  PropertyDisplayer* levels = nullptr;
};

}  // namespace menus_test
