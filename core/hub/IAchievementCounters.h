#pragma once
// The achievement counters that play feeds. They belong to the rewards library, which sits above the hub, the HUDs
// and the level rules and registers them at start; until then (or in a program without rewards) nothing is counted.
//
//   if (AchievementLevelCounters* counters = IAchievementCounters::Level()) counters->planeModeCheckPointNumber += 1;

// What one level adds to the achievements at its end (the scene's achievement manager carries them).
struct AchievementLevelCounters {
  int planeModeStarNumber = 0;        // plane star points flown through
  int planeModeCheckPointNumber = 0;  // plane rings flown through
  float truckModeRunDistance = 0.0f;  // km driven in the truck mode
  int forkLiftModeAllBoxNumber = 0;   // challenge: completed deliveries
  int forkLiftModeColorBoxNumber1 = 0;
  int forkLiftModeColorBoxNumber2 = 0;
  int forkLiftModeColorBoxNumber3 = 0;
  int forkLiftModeColorBoxNumber4 = 0;
  int forkLiftModeColorBoxNumber5 = 0;
  int SmallCarModeCheckpointNumber = 0;  // small-car checkpoints passed
};

class IAchievementCounters {
 public:
  virtual ~IAchievementCounters() = default;
  // Adds to the progress of the coins-earned achievement.
  virtual void StoreValue_SpendCashNumber(int addNumber) = 0;
  // The counters of the scene's achievement manager, which is made when there is none.
  virtual AchievementLevelCounters& LevelCounters() = 0;
  // Whether a reached achievement stage waits to be collected (the top bar's red point); none until the
  // achievements say so.
  virtual bool HaveNotGet() { return false; }

  static IAchievementCounters* Registered() { return registered_; }
  static void Register(IAchievementCounters* counters) { registered_ = counters; }
  // The scene's level counters, or none while no rewards library is registered.
  static AchievementLevelCounters* Level() { return registered_ ? &registered_->LevelCounters() : nullptr; }

 private:
  static inline IAchievementCounters* registered_ = nullptr;
};
