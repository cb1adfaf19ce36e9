/*
 * Passes state names on to the target animator and does nothing while there is none. Reflect
 * exposes the calls to bound controls.
 */
#include "tools/utilities/AnimatorStatePreview.h"

#include "engine/object/TypeInfo.h"

void AnimatorStatePreview::Reflect(engine::TypeInfo& t) {
  t.Field("stateList", &AnimatorStatePreview::stateList);
  t.Field("targetAnimator", &AnimatorStatePreview::targetAnimator);
  t.Field("crossfadeTime", &AnimatorStatePreview::crossfadeTime);
  t.Method("PlayState", &AnimatorStatePreview::PlayState);
  // The bound name CrossState leads to the one-argument form, not to the method of that name.
  t.Method("CrossState", &AnimatorStatePreview::CrossFadeByDefault);
}

void AnimatorStatePreview::PlayState(const std::string& stateName) {
  if (auto* a = targetAnimator.Get()) a->Play(stateName, -1, 0);
}

void AnimatorStatePreview::CrossState(const std::string& stateName, float transitionDuration) {
  if (auto* a = targetAnimator.Get()) a->CrossFade(stateName, transitionDuration);
}

// The forward slash wins when both kinds occur, and a path ending in one gives an empty string.
std::string AnimatorStatePreview::GetFileName(const std::string& source) {
  size_t cut = source.find_last_of('/');
  if (cut == std::string::npos) cut = source.find_last_of('\\');
  return cut == std::string::npos ? source : source.substr(cut + 1);
}
