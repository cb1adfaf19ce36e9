#pragma once
// Authoring tool: collects, under a list of roots, the components of one kind (by type name) into `results`; the
// condition components on the same object then narrow that list. Also static hierarchy, naming and asset-filter
// helpers for authoring scripts.
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class GameObjectSelector : public engine::Behaviour {
  ENGINE_TYPE(GameObjectSelector, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // The asset kinds of an asset search; each value's name is the kind's type name.
  enum class AssetType {
    All, Scene, Model, Prefab, Script, AudioMixer, AudioClip, Mesh, Material, Shader, Texture, Sprite, Font, GUISkin,
    AnimationClip, AnimatorController, PhysicMaterial
  };

  std::string targetTypeName = "Transform";
  std::vector<engine::Ref<engine::Component>> results;
  bool includeInactive = true;
  std::vector<engine::Ref<engine::Transform>> roots;

  // Authoring set-up: the selector's own object is the first root.
  void Reset();
  void SearchType();

  static std::string GetFilterStr(AssetType kind);
  // By a type's full name ("Engine.Mesh"): the part after the first "." picks the kind.
  static std::string GetFilterStr(const std::string& fullTypeName);
  static bool IsSubAssetType(AssetType kind);
  static bool IsSubAssetType(const std::string& fullTypeName);
  static engine::Vector3 CheckMinPosiiton(engine::Vector3 current, engine::Vector3 min);
  static engine::Vector3 CheckMaxPosiiton(engine::Vector3 current, engine::Vector3 max);
  static engine::Transform* GetRootParent(engine::Transform* currentRoot, engine::Transform* targetChild);
  static bool IsParentContain(const std::vector<engine::Ref<engine::Transform>>& list, engine::Transform* target);
  static void RenameWithChildCount(engine::GameObject* object);
  static int indexOfCountId(const std::string& text);
  static engine::GameObject* FirstOrLastChildren(engine::Transform* root, int index);
  static void SetParent(engine::Transform* current, engine::Transform* targetParent);
};
ENGINE_ENUM(GameObjectSelector::AssetType, All, Scene, Model, Prefab, Script, AudioMixer, AudioClip, Mesh, Material,
            Shader, Texture, Sprite, Font, GUISkin, AnimationClip, AnimatorController, PhysicMaterial)
