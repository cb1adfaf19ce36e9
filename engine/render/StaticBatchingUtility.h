#pragma once
// Static batching is a hint here: the renderers under the root are marked, and drawn as before.
namespace engine {

class GameObject;

class StaticBatchingUtility {
 public:
  static void Combine(GameObject* root);
};

}  // namespace engine
