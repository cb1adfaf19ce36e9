// The time scale: the wanted scale, freeze locks, the restore in the first frame without a lock, and freezers.
#include <gtest/gtest.h>

#include <cctype>

#include "core/hub/TimeFreezer.h"
#include "core/hub/TimeManager.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"

namespace time_test {

// Checks how freeze locks and a wanted scale combine into the engine's time scale. A lock is an
// object handed to FreezeTime; while one is held the engine runs at 0 and setting a scale has no
// visible effect. Neither releasing nor destroying that object moves the engine at once: a later
// frame finds no lock left and puts the wanted scale back, so the tests step frames between action
// and check. A TimeFreezer takes such a lock when it is enabled and may give it back when
// disabled.
class TimeScale : public engine::testing::RuntimeFixture {
 protected:
  // A freezer whose fields are set before it is first enabled, as a scene would author them.
  static TimeFreezer* MakeFreezer(bool alwaysFreeze, bool alwaysUnFreeze, std::vector<std::string> keywords = {}) {
    auto* g = engine::GameObject::Create("Overlay");
    // On an active object AddComponent would enable the freezer at once with its default fields,
    // so the object stays inactive until they are set.
    g->SetActive(false);
    auto* f = g->AddComponent<TimeFreezer>();
    f->alwaysFreeze = alwaysFreeze;
    f->alwaysUnFreeze = alwaysUnFreeze;
    f->freezeTimeSceneKeywords = std::move(keywords);
    g->SetActive(true);
    return f;
  }
};

TEST_F(TimeScale, AWantedScaleAppliesAtOnceWithoutLocks) {
  TimeManager::scale(0.5f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_FLOAT_EQ(TimeManager::scale(), 0.5f);
  EXPECT_EQ(TimeManager::GetInstance()->gameObject()->name(), "TimeManager");
}

TEST_F(TimeScale, ALockHoldsTheEngineAtZeroUntilTheFrameAfterItsRelease) {
  auto* overlay = engine::GameObject::Create("Dialog");
  TimeManager::FreezeTime(overlay);
  Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  TimeManager::scale(1.0f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  // The getter reports the scale in force, not the one asked for: 0, although 1 was just set.
  EXPECT_FLOAT_EQ(TimeManager::scale(), 0.0f);
  EXPECT_TRUE(TimeManager::IsTimeFreeze());

  TimeManager::UnFreezeTime(overlay);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the release waits for the frame";
  Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Log().Contains("Fix TimeSale :1", engine::LogLevel::Info));
}

TEST_F(TimeScale, ObjectsLockOnceAndReleasingBeforeAnyManagerIsIgnored) {
  auto* overlay = engine::GameObject::Create("Dialog");
  TimeManager::UnFreezeTime(overlay);
  // Has to be read before the first FreezeTime, which makes the manager.
  EXPECT_EQ(TimeManager::UnSafeInstance(), nullptr) << "a release never makes the manager";
  TimeManager::FreezeTime(overlay);
  TimeManager::FreezeTime(overlay);
  // An object is held once however often it freezes, so a single release is enough.
  EXPECT_EQ(TimeManager::lockTimeFreezeItemsCount(), 1);
  TimeManager::UnFreezeTime(overlay);
  EXPECT_EQ(TimeManager::lockTimeFreezeItemsCount(), 0);
}

TEST_F(TimeScale, ADestroyedLockIsDroppedOneFrameAndTheScaleBackTheNext) {
  TimeManager::scale(0.5f);
  auto* overlay = engine::GameObject::Create("Dialog");
  TimeManager::FreezeTime(overlay);
  Step();
  engine::DestroyImmediate(overlay);
  // The first frame removes the dead object from the locks but leaves the engine at 0; the second
  // starts without a lock and restores 0.5.
  Step();
  EXPECT_EQ(TimeManager::lockTimeFreezeItemsCount(), 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(TimeScale, ASecondManagerDestroysItself) {
  TimeManager* first = TimeManager::GetInstance();
  auto* extra = engine::GameObject::Create("Extra")->AddComponent<TimeManager>();
  EXPECT_TRUE(extra->WillBeDestroyed());
  Step();
  EXPECT_EQ(engine::GameObject::Find("Extra"), nullptr);
  EXPECT_EQ(TimeManager::GetInstance(), first);
}

TEST_F(TimeScale, AManagerPlacedInASceneIsTakenAndKeptAcrossLoads) {
  // The component becomes the instance as soon as it is added, so GetInstance makes none of its
  // own.
  auto* placed = engine::GameObject::Create("Placed")->AddComponent<TimeManager>();
  EXPECT_EQ(TimeManager::GetInstance(), placed);
  ASSERT_TRUE(engine::SceneManager::LoadScene("Garage"));
  Step();
  EXPECT_EQ(TimeManager::GetInstance(), placed);
}

TEST_F(TimeScale, FreezeThresholdIsAThousandth) {
  // No lock is held, so the answer depends on the scale alone.
  TimeManager::scale(0.001f);
  EXPECT_TRUE(TimeManager::IsTimeFreeze());
  TimeManager::scale(0.002f);
  EXPECT_FALSE(TimeManager::IsTimeFreeze());
}

TEST_F(TimeScale, AFreezerWithoutAReleaseConditionKeepsItsLockUntilDestroyed) {
  TimeFreezer* freezer = MakeFreezer(true, false, {"NoSuchScene"});
  EXPECT_EQ(TimeManager::lockTimeFreezeItemsCount(), 1);
  // This freezer has neither alwaysUnFreeze nor a matching keyword, so disabling it releases
  // nothing.
  freezer->gameObject()->SetActive(false);
  Step(2);
  EXPECT_EQ(TimeManager::lockTimeFreezeItemsCount(), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  engine::Destroy(freezer->gameObject());
  // Destroy takes effect after the call, so the frames cover the destruction, the dropped lock and
  // the restored scale.
  Step(3);
  EXPECT_EQ(TimeManager::lockTimeFreezeItemsCount(), 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(TimeScale, ASceneKeywordLocksAndReleasesIgnoringCase) {
  const std::string scene = engine::SceneManager::GetActiveScene()->name();
  std::string lower = scene;
  // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Without its first letter the keyword also shows that a match may lie inside the name: a scene
  // named Garage would give arage.
  TimeFreezer* freezer = MakeFreezer(false, false, {lower.substr(1)});
  EXPECT_TRUE(freezer->CheckSceneKeywords());
  EXPECT_EQ(TimeManager::lockTimeFreezeItemsCount(), 1);
  freezer->SetEnabled(false);
  EXPECT_EQ(TimeManager::lockTimeFreezeItemsCount(), 0);

  TimeFreezer* other = MakeFreezer(false, true, {"Garage"});
  EXPECT_EQ(TimeManager::lockTimeFreezeItemsCount(), 0) << "no keyword matches and it does not always freeze";
  // A direct call skips the conditions tested on enabling, so it locks although no keyword
  // matches.
  other->FreezeTime();
  EXPECT_EQ(TimeManager::lockTimeFreezeItemsCount(), 1);
  other->UnFreezeTime();
  EXPECT_EQ(TimeManager::lockTimeFreezeItemsCount(), 0);
}

}  // namespace time_test
