#pragma once
// The garage scene as authored: its top bar, widget stack, window root and audio manager, over the game data, and a
// probe object that records the answers sent to it by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"
#include "hud/panels/TopBarW.h"
#include "rewards/DailyBonusControl.h"
#include "ui/widget/WidgetManager.h"

namespace panels_test {

// Records the zero-argument messages sent to its object.
class AnswerProbe : public engine::Behaviour {
  ENGINE_TYPE(AnswerProbe, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Method("GoShop", &AnswerProbe::GoShop).Method("NoThanks", &AnswerProbe::NoThanks).Method("Bought", &AnswerProbe::Bought);
  }
  void GoShop() { heard.push_back("GoShop"); }
  void NoThanks() { heard.push_back("NoThanks"); }
  void Bought() { heard.push_back("Bought"); }
  std::vector<std::string> heard;
};

class GarageFixture : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    // Today's first entry was had and the free spin used: the garage opens no start-up panel by itself.
    engine::Preferences::SetInt("UsedNormalLottery_Day", 0);
    engine::Preferences::SetInt("IsFirstEnter_TodayData", DailyBonusControl::TodayDay());
    ASSERT_TRUE(engine::SceneManager::LoadScene("Garage"));
    Step(2);
    bar = TopBarW::Instance();
    ASSERT_NE(bar, nullptr);
    manager = WidgetManager::Instance();
    ASSERT_NE(manager, nullptr);
  }

  AnswerProbe* Probe(const std::string& name = "Probe") {
    return engine::GameObject::Create(name)->AddComponent<AnswerProbe>();
  }
  static void Click(engine::Button* b) { b->onClick.Invoke(); }
  static void Click(ThreeStateButton* b) { b->_button->onClick.Invoke(); }
  int Lines(const std::string& text) {
    int n = 0;
    for (const auto& e : Log().Entries()) n += e.text == text ? 1 : 0;
    return n;
  }

  TopBarW* bar = nullptr;
  WidgetManager* manager = nullptr;
};

}  // namespace panels_test
