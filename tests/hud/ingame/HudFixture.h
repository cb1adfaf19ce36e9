/*
 * Stands in for the level: the HUD classes read state, time, wave and records through
 * CarParkUICtrl's static level link, and the functions installed here answer from the `level`
 * struct. A test changes a field and the next read sees it. Method calls to the level are recorded
 * by name in `calls` and reported as successful.
 */
#pragma once
// A play-scene HUD without the level rules: a level link double the tests set (state, time, tasks, wave, records),
// small object builders, and the data store of the game's own content.
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/ModeInfo.h"
#include "engine/object/GameObject.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Text.h"
#include "hud/ingame/CarParkUICtrl.h"
#include "tests/hud/ingame/AdvertDouble.h"

namespace hud_test {

class HudFixture : public engine::testing::RuntimeFixture {
 protected:
  struct Level {
    int state = 1;  // running
    int fail = 0;
    float time = 100;
    int tasks = 0;
    int wave = 1;
    int waveItems = 0;
    std::shared_ptr<ForkLiftCareerData> career;
    std::shared_ptr<LevelDataData> record;
    std::vector<std::string> calls;
  };

  HudFixture() {
    CarParkUICtrl::LevelLink link;
    link.gameState = [this] { return level.state; };
    link.failState = [this] { return level.fail; };
    link.time = [this] { return level.time; };
    link.completeMissionNumber = [this] { return level.tasks; };
    link.currentCareerWave = [this] { return level.wave; };
    link.currentCareerWaveItemCount = [this] { return level.waveItems; };
    link.missionData = [this] { return level.career; };
    link.levelData = [this] { return level.record; };
    link.call = [this](const std::string& m) {
      level.calls.push_back(m);
      return true;
    };
    CarParkUICtrl::levelLink = link;
  }
  // The link is static and its functions hold `this`, so leaving them installed would have them
  // point at a destroyed fixture.
  ~HudFixture() override { CarParkUICtrl::levelLink = {}; }

  template <class T>
  T* Make(const std::string& name, bool active = true) {
    auto* g = engine::GameObject::Create(name);
    // Activity is set before the component is added, so with active = false a test can fill in
    // fields before the object first becomes active.
    g->SetActive(active);
    return g->AddComponent<T>();
  }
  engine::Text* MakeText(const std::string& name, const std::string& text = "") {
    auto* t = Make<engine::Text>(name);
    t->text = text;
    return t;
  }
  static void SetMode(ModeDataDataKeys mode) { ModeInfo::GetSington()->nowModeType(mode); }

  Level level;
};

}  // namespace hud_test
