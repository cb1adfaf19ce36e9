// The play scene's panels lie over everything of play: with a panel open, the pause and tip buttons and the vehicle
// panel under it take no press, and neither the info line ("CRASHED!") nor a tip draws over it.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/hub/ModeInfo.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "hud/ingame/CarParkUICtrl.h"
#include "missions/rule/CarParkGameRule.h"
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

}  // namespace
