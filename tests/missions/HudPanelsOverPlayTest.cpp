// The play scene's panels lie over everything of play: with a panel open, the pause and tip buttons and the vehicle
// panel under it take no press, and neither the info line ("CRASHED!") nor a tip draws over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/hub/ModeInfo.h"
#include "engine/axes/AxisButton.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawList.h"
#include "hud/ingame/CarParkUICtrl.h"
#include "hud/ingame/ControlTypes.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicles/control/TruckUi.h"
#include "vehicles/control/UserVehicles.h"

namespace {

class HudPanels : public engine::testing::RuntimeFixture {
 protected:
  CarParkGameRule* Enter(ModeDataDataKeys mode) {
    engine::Screen::SetResolution(1280, 720, false);
    ModeInfo::GetSington()->nowModeType(mode);
    ModeInfo::GetSington()->GetNowModeData(true)->nowlevel(1);
    EXPECT_TRUE(engine::SceneManager::LoadScene("ingame"));
    Step(3);
    for (int i = 0; i < 30 && !UserVehicles::GetSington()->nowUserCar; ++i) Step();
    return CarParkGameRule::single.Get();
  }
  // The draw position of a graphic among all of the frame's UI, or -1.
  static int DrawIndex(const engine::Graphic* g) {
    const auto items = engine::UIDrawList::Build();
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].graphic == g) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(HudPanels, NothingOfPlayAnswersOrDrawsOverAnOpenPanel) {
  CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftChallenge);
  ASSERT_NE(rule, nullptr);
  CarParkUICtrl* hud = rule->uiCtrl.Get();
  ModeInGameUI* ui = hud->GetNowModeUI();
  ASSERT_NE(ui, nullptr);
  struct Case {
    const char* name;
    engine::GameObject* panel;
  };
  const Case cases[] = {{"pause", ui->pause.Get()},
                        {"fail", ui->fail.Get()},
                        {"win", ui->win.Get()},
                        {"second chance", hud->savemePanel ? hud->savemePanel->gameObject() : nullptr}};
  // Play's own presses: pause, tip button, a vehicle-panel button; the info line and a tip drawn meanwhile.
  const engine::Vector2 presses[] = {{50, 670}, {120, 670}, {1090, 480}};
  hud->ShowInfo("CRASHED!");
  if (auto tip = engine::Resources::Load<engine::Template>("Tip1")) engine::Instantiate(tip);
  for (const Case& c : cases) {
    ASSERT_NE(c.panel, nullptr) << c.name;
    c.panel->SetActive(true);
    engine::Canvas::ForceUpdateCanvases();
    Step();
    for (const engine::Vector2& p : presses) {
      const engine::RaycastResult hit = engine::EventSystem::current()->Raycast(p);
      ASSERT_TRUE(hit.isValid()) << c.name << " at " << p.x << "," << p.y;
      EXPECT_TRUE(hit.gameObject->transform() == c.panel->transform() ||
                  hit.gameObject->transform()->IsChildOf(c.panel->transform()))
          << c.name << ": " << hit.gameObject->name() << " takes the press at " << p.x << "," << p.y;
    }
    const int dimmer = DrawIndex(c.panel->GetComponent<engine::Graphic>());
    ASSERT_GE(dimmer, 0) << c.name;
    const int info = DrawIndex(hud->infoText.Get());
    EXPECT_GE(info, 0) << "the info line is drawn";
    EXPECT_LT(info, dimmer) << c.name << ": the info line under the panel";
    int tips = 0;
    for (auto* text : engine::FindObjectsOfType<engine::Text>()) {
      if (text->text.find("Deliver each box") == std::string::npos) continue;
      ++tips;
      EXPECT_GE(DrawIndex(text), 0);
      EXPECT_LT(DrawIndex(text), dimmer) << c.name << ": the tip under the panel";
    }
    EXPECT_EQ(tips, 1);
    c.panel->SetActive(false);
  }
}

// A road vehicle's panel carries the drive controls under the chosen control type: no control the player can press
// lies over another, and choosing the steering wheel swaps it in for the arrow pads.
TEST_F(HudPanels, TheRoadVehiclesPanelCarriesItsDriveControlsUnderTheChosenType) {
  ASSERT_NE(Enter(ModeDataDataKeys::Mode_SmallCar), nullptr);
  ControlTypes* types = engine::FindObjectOfType<ControlTypes>();
  ASSERT_NE(types, nullptr) << "the vehicle panel's drive controls";
  EXPECT_EQ(types->vehicleTypeKeyWord, "Truck");
  engine::Transform* panel = types->transform()->parent();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->GetComponent<TruckUi>(), nullptr) << "inside the truck panel";
  engine::Canvas::ForceUpdateCanvases();
  Step();

  struct Control {
    engine::GameObject* object;
    engine::Vector3 low, high;  // screen corners
  };
  std::vector<Control> controls;
  auto add = [&](engine::GameObject* o) {
    const auto corners = o->GetComponent<engine::RectTransform>()->GetWorldCorners();
    controls.push_back({o, corners[0], corners[2]});
  };
  // Every control the player can press now: the panel's and the play layer's (pause, tip button, ...).
  for (auto* b : engine::FindObjectsOfType<engine::Button>()) add(b->gameObject());
  for (auto* a : engine::FindObjectsOfType<engine::AxisButton>()) add(a->gameObject());
  ASSERT_GE(controls.size(), 14u);
  for (size_t i = 0; i < controls.size(); ++i) {
    const Control& a = controls[i];
    EXPECT_TRUE(a.low.x >= 0 && a.low.y >= 0 && a.high.x <= 1280 && a.high.y <= 720) << a.object->name() << " on screen";
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const Control& b = controls[j];
      if (a.object->transform()->IsChildOf(b.object->transform()) ||
          b.object->transform()->IsChildOf(a.object->transform()))
        continue;
      const bool apart = a.high.x <= b.low.x || b.high.x <= a.low.x || a.high.y <= b.low.y || b.high.y <= a.low.y;
      EXPECT_TRUE(apart) << a.object->name() << " and " << b.object->name() << " overlap";
    }
  }

  auto shown = [&](const char* name) {
    engine::Transform* t = types->transform()->Find(name);
    return t && t->gameObject()->activeSelf();
  };
  EXPECT_TRUE(shown("Arrows"));
  EXPECT_FALSE(shown("SteeringWheel"));
  ControlTypes::SetControlType("Truck", ControlTypes::Type::SteeringWheel);
  EXPECT_FALSE(shown("Arrows"));
  EXPECT_TRUE(shown("SteeringWheel"));
  ControlTypes::SetControlType("Truck", ControlTypes::Type::Buttons);
}

}  // namespace
