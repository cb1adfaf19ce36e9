#pragma once
// Base of what draws in the world: enabled flag, materials (shared assets, or this renderer's own copies once
// `material()` / `materials()` are asked for), shadow settings, world bounds and visibility.
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/render/Material.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
ENGINE_ENUM(ShadowCastingMode, Off, On, TwoSided, ShadowsOnly)

class Renderer : public Behaviour {
  ENGINE_TYPE(Renderer, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  int sortingOrder = 0;
  // Set by static batching; only a hint here.
  bool isPartOfStaticBatch = false;

  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
  void SetSharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);
  // The first material as this renderer's own copy, made on first use (named "<name> (Instance)").
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> m);
  std::vector<std::shared_ptr<Material>> materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> m);
  bool HasOwnMaterial(int index) const { return index >= 0 && index < static_cast<int>(own_.size()) && own_[index]; }

  // Bounds in object space and in the world (an axis-aligned box around the transformed local bounds).
  virtual Bounds localBounds() const { return {}; }
  Bounds bounds() const;
  // An axis-aligned box around `local` placed by `localToWorld`.
  static Bounds WorldBounds(const Bounds& local, const Matrix4x4& localToWorld);
  // Seen by some camera in the last rendered frame.
  bool isVisible() const { return visible_; }
  // Called by the render system after culling; sends the became-visible / invisible callbacks on change.
  void SetVisible(bool visible);
  // Makes sure the frame has a render system to cull this renderer.
  void OnEnable() override;

 private:
  friend struct FrameScene;
  // World bounds as the last frame's gather worked them out, and what from: reused while the transform has not
  // changed and the local bounds are the same bits.
  struct GatheredBounds {
    bool known = false;
    uint64_t transformVersion = 0;
    Bounds local;
    Bounds world;
  };

  void EnsureOwn(size_t index);
  GatheredBounds gathered_;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> own_;
  bool visible_ = false;
};

}  // namespace engine
