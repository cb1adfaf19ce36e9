#pragma once
// A sprite flip-book on a UI image: a fixed frame time, a repeat counter, callbacks on chosen frames and at the
// stop, an optional hide at the stop and a one-pass play that destroys its object. It runs on game time, and on
// real time while the game's time scale is 0, so it keeps playing in frozen menus.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"

class UiAnimation : public engine::Behaviour {
  ENGINE_TYPE(UiAnimation, engine::Behaviour)
 public:
  using delegateMovieEvent = std::function<void()>;
  static void Reflect(engine::TypeInfo& t);

  std::string movieName;
  std::vector<std::shared_ptr<engine::UITexture>> lSprites;
  float fSep = 0.083f;
  bool aotoPlay = true;
  int loop = 9999;
  bool doPlay = false;
  bool SetNativeSize = true;
  bool hideWhenStop = true;
  std::map<int, std::vector<std::pair<int, delegateMovieEvent>>> dMovieEvents;

  void Awake() override;
  void Start() override;
  void Update() override;

  void StartPlay();
  void PlayOnce(std::function<void()> backAction, bool finishShow);
  void PlayOnce() { PlayOnce(true); }
  void PlayOnce(bool autoDestory);
  void StopPlay();
  void Puase();
  // A play without frames stops.
  void Play(int iFrame);
  // Returns an id for UnregistMovieEvent (callbacks cannot be compared).
  int RegistMovieEvent(int frame, delegateMovieEvent delEvent);
  void UnregistMovieEvent(int frame, int id);
  void SortSprite();
  void InvokeRealTime(const std::string& functionName, float delay);

  int FrameCount() const { return static_cast<int>(lSprites.size()); }
  float process() const { return FrameCount() ? static_cast<float>(curFrame) / static_cast<float>(FrameCount()) : 0; }
  float showerWidth() const;
  float showerHeight() const;
  int currentFrame() const { return curFrame; }

  struct Utility {
    // Ends on the first frame at which the real time since start-up reached its start + time.
    static engine::Routine WaitForRealSeconds(float time);
  };

 private:
  engine::Routine RealTimeSend(std::string functionName, float delay);
  int _loop = 0;
  std::function<void()> finishAction;
  engine::Ref<engine::Image> shower;
  int curFrame = 0;
  float fDelta = 0;
  int lastEventId_ = 0;
};
