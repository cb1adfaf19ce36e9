#pragma once
// The achievement counters the hub feeds as money comes in. They belong to the rewards library, which sits above
// the hub and registers them at start; until then nothing is counted.
class IAchievementCounters {
 public:
  virtual ~IAchievementCounters() = default;
  // Adds to the progress of the coins-earned achievement.
  virtual void StoreValue_SpendCashNumber(int addNumber) = 0;

  static IAchievementCounters* Registered() { return registered_; }
  static void Register(IAchievementCounters* counters) { registered_ = counters; }

 private:
  static inline IAchievementCounters* registered_ = nullptr;
};
