/*
 * Converts between a flat list of records and a hierarchy of objects. LoadAsset walks nodeList in
 * order, instantiates each record's template under the parent its depth selects and hands the
 * stored parameters to the instance. GetNowData goes the other way: TreeOf reads the children
 * recursively and Flatten writes them out in the same pre-order. Both directions rely on that
 * order, as a record holds only its depth and no link to its parent.
 */
#include "core/layout/EasyPrefabNode.h"

#include <algorithm>

#include "core/layout/EasyPrefabExData.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

void EasyPrefabNode::Reflect(engine::TypeInfo& t) {
  t.Field("assetName", &EasyPrefabNode::assetName);
  t.Field("tag1", &EasyPrefabNode::tag1);
  t.Field("tag2", &EasyPrefabNode::tag2);
  t.Field("tag3", &EasyPrefabNode::tag3);
  t.Field("CreatBySelf", &EasyPrefabNode::CreatBySelf);
  t.Field("AutoCreat", &EasyPrefabNode::AutoCreat);
  t.Field("nodeList", &EasyPrefabNode::nodeList);
  t.Method("LoadAsset", &EasyPrefabNode::LoadAsset);
  t.Method("CleanNodes", &EasyPrefabNode::CleanNodes);
  t.Method("GetNowData", &EasyPrefabNode::GetNowData);
}

void EasyPrefabNode::Start() {
  if (AutoCreat) LoadAsset();
}

// LoadAsset calls this first, so a template placed directly under the container needs an
// EasyPrefabNode on its root to be replaced by the next build.
void EasyPrefabNode::CleanNodes() {
  const std::vector<engine::Transform*> kids = transform()->Children();
  for (engine::Transform* child : kids)
    if (child && child->gameObject()->GetComponent<EasyPrefabNode>()) engine::Destroy(child->gameObject());
}

void EasyPrefabNode::LoadAsset() {
  CleanNodes();
  // parents[d] is the object that a record of depth d goes under, with the container at 0. For
  // depths 0, 1, 1, 0 the second and third records both use parents[1], the first instance, and
  // the fourth returns to the container.
  std::vector<engine::Ref<engine::Transform>> parents{engine::Ref<engine::Transform>(transform())};
  if (!assetTargetPivot) assetTargetPivot = engine::GameObject::Create("EasyPrefabNode_LoadAssetPivot");
  engine::Transform* pivot = assetTargetPivot->transform();
  // Records deeper than this belong to a record that was not built and are skipped with it.
  int skipBelow = -1;
  for (const EasyPrefabNodeData& record : nodeList) {
    if (skipBelow >= 0) {
      if (record.depth > skipBelow) continue;
      skipBelow = -1;
    }
    if (record.depth < 0 || record.depth >= static_cast<int>(parents.size()) || !parents[record.depth]) {
      engine::Log::Error("Prafab :" + record.name + " has no parent at depth " + std::to_string(record.depth));
      // After a failure at depth 1, records of depth 2 and more are passed over until one of depth
      // 1 or 0 comes. A negative depth counts as 0 here.
      skipBelow = record.depth < 0 ? 0 : record.depth;
      continue;
    }
    auto tpl = record.templateObject.empty() ? nullptr
                                             : engine::Resources::Load<engine::Template>(record.templateObject, true);
    if (!tpl) {
      engine::Log::Error("Prafab :" + record.name + " is null");
      skipBelow = record.depth;
      continue;
    }
    // A layout that places itself (directly or through the layouts it places) would build without end.
    if (std::find(placedFrom_.begin(), placedFrom_.end(), record.templateObject) != placedFrom_.end()) {
      engine::Log::Error("Prafab :" + record.name + " places the layout \"" + record.templateObject +
                         "\" inside itself; skipped");
      skipBelow = record.depth;
      continue;
    }
    engine::Transform* parent = parents[record.depth].Get();
    // The record's pose is relative to its parent, but Instantiate is given the pivot's position()
    // and rotation(). Posing the pivot under the same parent does the conversion.
    pivot->SetParent(parent, false);
    pivot->SetLocalPosition(record.position);
    pivot->SetLocalEulerAngles(record.angle);
    pivot->SetLocalScale(record.scale);
    engine::GameObject* instance = engine::Instantiate(tpl, pivot->position(), pivot->rotation(), parent);
    if (!instance) {
      engine::Log::Error("Prafab :" + record.name + " is null");
      skipBelow = record.depth;
      continue;
    }
    // Instantiate receives no scale, so it is set on the instance afterwards.
    instance->transform()->SetLocalScale(record.scale);
    instance->SetName(record.name);
    for (EasyPrefabNode* inner : instance->GetComponentsInChildren<EasyPrefabNode>(true)) {
      // Each nested layout inherits the chain plus the template just placed. If B places A and A
      // places B again, the nodes inside that A carry B, A, and the second B is refused.
      inner->placedFrom_ = placedFrom_;
      inner->placedFrom_.push_back(record.templateObject);
    }
    if (auto* exData = instance->GetComponent<EasyPrefabExData>()) exData->SetExData(record.exData);
    const size_t next = static_cast<size_t>(record.depth) + 1;
    if (next < parents.size())
      parents[next] = instance->transform();
    else
      parents.emplace_back(instance->transform());
  }
  // The pivot is shared by all containers, so it must not stay under a parent that may be
  // destroyed with its children.
  pivot->SetParent(nullptr, false);
}

EasyPrefabNodeDataTree EasyPrefabNode::TreeOf(engine::GameObject* child, const EasyPrefabNode& node) {
  EasyPrefabNodeDataTree tree;
  engine::Transform* t = child->transform();
  tree.name = node.assetName;
  tree.position = t->localPosition();
  tree.angle = t->localEulerAngles();
  tree.scale = t->localScale();
  if (auto* exData = child->GetComponent<EasyPrefabExData>()) {
    // GetExData refills dataList from the component's current values, so it has to run before the
    // copy.
    exData->GetExData();
    tree.exData = exData->dataList;
  }
  // The object itself is still recorded, only its children are left out. Below, a child without an
  // EasyPrefabNode is dropped with everything under it.
  if (node.CreatBySelf) return tree;
  const std::vector<engine::Transform*> kids = t->Children();
  for (engine::Transform* k : kids)
    if (auto* n = k->gameObject()->GetComponent<EasyPrefabNode>()) tree.list.push_back(TreeOf(k->gameObject(), *n));
  return tree;
}

void EasyPrefabNode::Flatten(const std::vector<EasyPrefabNodeDataTree>& siblings, int depth,
                             std::vector<EasyPrefabNodeData>& out) {
  for (size_t i = 0; i < siblings.size(); ++i) {
    const EasyPrefabNodeDataTree& node = siblings[i];
    // For A with children B and C, followed by a sibling D, the output is A, B, C, D with depths
    // 0, 1, 1, 0; A and B are marked as first.
    out.push_back(EasyPrefabNodeData{node.name, node.position, node.angle, node.scale, depth, node.templateObject,
                                     node.exData, i == 0});
    Flatten(node.list, depth + 1, out);
  }
}

// The container itself is not recorded. The whole nodeList is replaced, and since TreeOf sets no
// templateObject, references entered earlier are lost and LoadAsset skips the records until they
// are filled in again.
void EasyPrefabNode::GetNowData() {
  std::vector<EasyPrefabNodeDataTree> top;
  const std::vector<engine::Transform*> kids = transform()->Children();
  for (engine::Transform* k : kids)
    if (auto* n = k->gameObject()->GetComponent<EasyPrefabNode>()) top.push_back(TreeOf(k->gameObject(), *n));
  std::vector<EasyPrefabNodeData> list;
  Flatten(top, 0, list);
  nodeList = std::move(list);
}
