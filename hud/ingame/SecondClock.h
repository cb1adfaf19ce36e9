#pragma once
// A seconds display: whole seconds in texts, the running second's fraction in progress bars, a tick while it
// counts, and a show/hide tween pulse at each new second. Counting down shows the ceiling (5 while more than 4 s
// remain), counting up the truncation; at its end it stops and deactivates its object.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/controls/ProcessBar.h"
#include "ui/widget/UITween.h"

class SecondClock : public engine::Behaviour {
  ENGINE_TYPE(SecondClock, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool forwardCounter = false;
  float secondCirlceProcess = 0;
  bool init = false;
  std::vector<engine::Ref<ProcessBar>> secondClickProcessList;
  float targetTime = 0;
  float nowTime = 0;
  int preSecond = 0;
  std::vector<engine::Ref<engine::Text>> secondTextList;
  std::vector<engine::Ref<UITween>> timeSceondShowTween;
  std::vector<engine::Ref<UITween>> timeSceondHideTween;
  int speedScale = 1;
  bool ignoreTimeScale = false;
  engine::Ref<engine::AudioSource> timeClickSound;

  // Whether the clock's object is active; writing switches it.
  bool inCounting() const;
  void inCounting(bool value);
  float targetDeltaTime() const;

  void Start() override;
  void Update() override;
  // Counts over `time` seconds in the clock's own direction; the flag does not change it.
  void StartClocks(float time, bool forwardCounterFlag);
  void StopClocks();
  int RoundToInt(float value) const;
  void FreshClock(float time);
};
