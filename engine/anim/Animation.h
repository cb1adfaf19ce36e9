#pragma once
// The legacy animation component: a list of clips, one of them playing by name. Timing only, like the animator.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/object/Component.h"
#include "engine/object/TypeInfo.h"

namespace engine {

class Animation : public Behaviour {
  ENGINE_TYPE(Animation, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  std::shared_ptr<AnimationClip> clip;  // the default clip
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playAutomatically = true;

  bool Play();  // the default clip
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const;
  int GetClipCount() const;
  // The clip of the list at `index`, or null (out of range, or an empty entry).
  std::shared_ptr<AnimationClip> GetClipAt(int index) const;
  std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
  float time() const { return static_cast<float>(time_); }

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float deltaTime);

 private:
  std::shared_ptr<AnimationClip> playing_;
  double time_ = 0;
};

}  // namespace engine
