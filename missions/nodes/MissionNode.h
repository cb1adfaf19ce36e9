#pragma once
// One step of a level's script. The object tree is the node tree: a node starts its children (the first, or all
// at once), completes, and then starts a sibling (the next, the one before, or a numbered one). The object's name
// shows the state: nodeName, nodeName + "--Running...", nodeName + "--Done".
#include <string>
#include <vector>

#include "core/layout/EasyPrefabExData.h"
#include "engine/object/Enum.h"

class MissionNode : public EasyPrefabExData {
  ENGINE_TYPE(MissionNode, EasyPrefabExData)
 public:
  enum class JumpType { NEXT = 0, BACK = 1, JUMP = 2 };
  ENGINE_NESTED_ENUM(JumpType, NEXT, BACK, JUMP)
  static void Reflect(engine::TypeInfo& t);

  bool isParent = false;
  bool isParallel = false;
  bool isAutoComplete = false;
  bool isCompleteParent = false;
  std::string nodeName;
  bool isActive = false;
  bool useJump = true;
  JumpType jumpType = JumpType::NEXT;
  int JumpTo = 0;

  void GetExData() override;
  void SetExData(const std::vector<EasyPrefabsStringData>& list) override;
  virtual void MissionInit();
  virtual void MissionStart();
  virtual void MissionComplete();
  void MissionJump();

  // Starts `node` unless the chain of starts that led here is already kMaxStartDepth deep: nodes that restart each
  // other without waiting would otherwise never return. That branch then stops with an error naming the node.
  static void StartNode(MissionNode* node);
  static constexpr int kMaxStartDepth = 200;

  void Start() override { MissionInit(); }

 protected:
  // The node on sibling `index` of this node's parent, or none.
  MissionNode* SiblingNode(int index) const;

 private:
  static inline int startDepth_ = 0;
};
