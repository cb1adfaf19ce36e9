/*
 * Registers the animation components and the loader for ".anim" clips once per process, however
 * many callers or threads ask, with the scene library registered ahead of them.
 */
#include "engine/anim/AnimLibrary.h"

#include <mutex>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/object/TypeInfo.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLibrary.h"

namespace engine {

void RegisterAnimLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterSceneLibrary();
    RegisterType<Animation>();
    RegisterType<Animator>();
    Resources::RegisterLoader<AnimationClip>("AnimationClip", {".anim"}, &LoadAnimationClipAsset);
  });
}

}  // namespace engine
