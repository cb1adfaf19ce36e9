/*
 * Gathers components by type name from the trees under roots into results, which each SearchType
 * call rebuilds from scratch. The static helpers stand apart from that state: they build asset
 * search filters, walk up parent chains, and keep a child count at the end of object names.
 */
#include "tools/editor/GameObjectSelector.h"

#include <algorithm>
#include <cctype>

#include "core/util/QuarnetMethod.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

void GameObjectSelector::Reflect(engine::TypeInfo& t) {
  t.Field("targetTypeName", &GameObjectSelector::targetTypeName)
      .Field("results", &GameObjectSelector::results)
      .Field("includeInactive", &GameObjectSelector::includeInactive)
      .Field("roots", &GameObjectSelector::roots);
  t.Method("Reset", &GameObjectSelector::Reset)
      .Method("AuthoringSetUp", &GameObjectSelector::Reset)
      .Method("SearchType", &GameObjectSelector::SearchType);
}

void GameObjectSelector::Reset() { roots.emplace_back(transform()); }

void GameObjectSelector::SearchType() {
  results.clear();
  for (size_t i = 0; i < roots.size(); ++i) {
    engine::Transform* root = roots[i].Get();
    if (!root) {
      // An empty root is reported with its index and skipped, so the remaining roots are still
      // searched.
      engine::Log::Error("Null Root Item Elemnt At Index" + std::to_string(i), gameObject()->name());
      continue;
    }
    auto found = QuarnetMethod::GetComponentsInChildren(root->gameObject(), targetTypeName, includeInactive);
    // Results follow the order of the roots and are not checked for duplicates: when one root lies
    // under another, shared components appear once for each.
    results.insert(results.end(), found.begin(), found.end());
  }
}

namespace {

// "Engine.UI.Text" gives "UI.Text"; a name without a dot comes back whole.
std::string AfterFirstDot(const std::string& name) {
  const size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace

std::string GameObjectSelector::GetFilterStr(AssetType kind) {
  if (kind == AssetType::All) return "t:object";
  return "t:" + std::string(engine::EnumName(kind));
}

// Unlike the overload for a kind, the result ends in a space. "Engine.Mesh" gives "t:Mesh " and
// "Engine.GameObject" gives "t:Prefab ". A name that matches no kind or special case is passed
// through as it is.
std::string GameObjectSelector::GetFilterStr(const std::string& fullTypeName) {
  const std::string name = AfterFirstDot(fullTypeName);
  if (auto kind = engine::EnumParse<AssetType>(name)) return "t:" + std::string(engine::EnumName(*kind)) + " ";
  // Script components and script assets search as scripts; scene objects as object templates.
  if (name == "MonoBehaviour" || name == "MonoScript" || name == "Behaviour") return GetFilterStr(AssetType::Script) + " ";
  if (name == "GameObject") return GetFilterStr(AssetType::Prefab) + " ";
  return "t:" + name + " ";
}

bool GameObjectSelector::IsSubAssetType(AssetType kind) {
  return kind == AssetType::Mesh || kind == AssetType::Sprite || kind == AssetType::AnimationClip;
}

// A name that is not an asset kind gives false.
bool GameObjectSelector::IsSubAssetType(const std::string& fullTypeName) {
  auto kind = engine::EnumParse<AssetType>(AfterFirstDot(fullTypeName));
  return kind && IsSubAssetType(*kind);
}

engine::Vector3 GameObjectSelector::CheckMinPosiiton(engine::Vector3 current, engine::Vector3 min) {
  return engine::Vector3::Min(current, min);
}

engine::Vector3 GameObjectSelector::CheckMaxPosiiton(engine::Vector3 current, engine::Vector3 max) {
  return engine::Vector3::Max(current, max);
}

// Climbs from currentRoot until it meets a transform that has targetChild below it. Returns null
// if the top is reached without a match, and currentRoot unchanged if there is no child to look
// for.
engine::Transform* GameObjectSelector::GetRootParent(engine::Transform* currentRoot, engine::Transform* targetChild) {
  if (!targetChild) return currentRoot;
  for (engine::Transform* t = currentRoot; t; t = t->parent())
    if (targetChild->IsChildOf(t)) return t;
  return nullptr;
}

// True if the target itself or one of its ancestors is in the list; a null target gives false.
bool GameObjectSelector::IsParentContain(const std::vector<engine::Ref<engine::Transform>>& list,
                                         engine::Transform* target) {
  for (engine::Transform* t = target; t; t = t->parent())
    for (const auto& entry : list)
      if (entry.Get() == t) return true;
  return false;
}

// Finds the last colon if only a whole number follows it, with an optional sign and surrounding
// spaces. "Tree:12" and "Tree: +3 " give 4, while "Tree:" and "Tree:a" give -1.
int GameObjectSelector::indexOfCountId(const std::string& text) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon + 1 >= text.size()) return -1;
  std::string rest = text.substr(colon + 1);
  size_t a = 0, b = rest.size();
  while (a < b && std::isspace(static_cast<unsigned char>(rest[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(rest[b - 1]))) --b;
  rest = rest.substr(a, b - a);
  size_t i = 0;
  if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) ++i;
  if (i >= rest.size()) return -1;
  for (; i < rest.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(rest[i]))) return -1;
  return static_cast<int>(colon);
}

void GameObjectSelector::RenameWithChildCount(engine::GameObject* object) {
  if (!object) return;
  std::string name = object->name();
  // Cutting off the old count first keeps repeated calls from stacking: "Tree:12" with 3 children
  // becomes "Tree:3".
  if (const int at = indexOfCountId(name); at != -1) name.resize(static_cast<size_t>(at));
  object->SetName(name + ":" + std::to_string(object->transform()->childCount()));
}

engine::GameObject* GameObjectSelector::FirstOrLastChildren(engine::Transform* root, int index) {
  if (!root || root->childCount() == 0) return nullptr;
  // An odd index picks the last child and an even one the first. Comparing with 0 also covers
  // negative odd values, as -1 % 2 is -1.
  return (index % 2 != 0 ? root->GetChild(root->childCount() - 1) : root->GetChild(0))->gameObject();
}

void GameObjectSelector::SetParent(engine::Transform* current, engine::Transform* targetParent) {
  if (current) current->SetParent(targetParent, true);
}
