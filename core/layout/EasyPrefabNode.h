#pragma once
// A level layout: the container's node list places template instances, with their poses and level parameters,
// under the container. Run over a hand-built arrangement, the same component writes the node list.
#include <string>
#include <vector>

#include "core/layout/EasyPrefabNodeData.h"
#include "core/layout/EasyPrefabNodeDataTree.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class EasyPrefabNode : public engine::Behaviour {
  ENGINE_TYPE(EasyPrefabNode, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // Builds the stored layout under this object, replacing the previous build.
  void LoadAsset();
  // Destroys the direct children that carry an EasyPrefabNode; other children stay.
  void CleanNodes();
  // Writes the arrangement under this object into nodeList (template references are authored afterwards).
  void GetNowData();
  void FreashAssetName() { assetName = gameObject()->name(); }

  void Start() override;

  std::string assetName;
  std::string tag1;
  std::string tag2;
  std::string tag3;
  // This object makes its children itself: they are not recorded.
  bool CreatBySelf = false;
  bool AutoCreat = false;
  std::vector<EasyPrefabNodeData> nodeList;

  // Places each instance before it is made; one for all containers.
  static inline engine::Ref<engine::GameObject> assetTargetPivot;

 private:
  static EasyPrefabNodeDataTree TreeOf(engine::GameObject* child, const EasyPrefabNode& node);
  // The templates of the layouts this object was placed by, outermost first.
  std::vector<std::string> placedFrom_;

  static void Flatten(const std::vector<EasyPrefabNodeDataTree>& siblings, int depth,
                      std::vector<EasyPrefabNodeData>& out);
};
