/*
 * Keeps a renderer's material slots, world bounds and visibility. The flag in own_ beside a slot
 * tells whether the material there belongs to this renderer alone: the shared setters clear it,
 * the plain setters set it. The plain getters pass through EnsureOwn, which swaps a shared
 * material for a copy the first time.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Renderer::Reflect(TypeInfo& t) {
  t.Field("materials", &Renderer::materials_);
  t.Field("shadowCastingMode", &Renderer::shadowCastingMode);
  t.Field("receiveShadows", &Renderer::receiveShadows);
  t.Field("sortingOrder", &Renderer::sortingOrder);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) materials_.resize(1);
  materials_[0] = std::move(m);
  own_.resize(materials_.size());
  own_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
  materials_ = std::move(m);
  own_.assign(materials_.size(), false);
}

// Needs i below materials_.size(). own_ is brought to length first because materials_ can grow
// without it, as in material(); added flags are false, so new slots count as shared. An empty slot
// gets a fresh material named "Default-Material (Instance)".
void Renderer::EnsureOwn(size_t i) {
  own_.resize(materials_.size());
  if (own_[i]) return;
  auto copy = materials_[i] ? Material::Copy(*materials_[i]) : std::make_shared<Material>();
  copy->SetName((materials_[i] ? materials_[i]->name() : std::string("Default-Material")) + " (Instance)");
  // The copy is no longer the asset itself, so it must not carry the asset's path.
  copy->SetPath({});
  materials_[i] = std::move(copy);
  own_[i] = true;
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) materials_.resize(1);
  EnsureOwn(0);
  return materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
  SetSharedMaterial(std::move(m));
  own_[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) EnsureOwn(i);
  return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> m) {
  materials_ = std::move(m);
  own_.assign(materials_.size(), true);
}

Bounds Renderer::bounds() const { return WorldBounds(localBounds(), transform()->localToWorldMatrix()); }

// Each world half-size sums one matrix row's absolute values times the local half-sizes, so
// turning or mirroring cannot cancel them out. Extents (1, 1, 0) turned 45 degrees about z give
// about 1.41 on x and y.
Bounds Renderer::WorldBounds(const Bounds& local, const Matrix4x4& m) {
  const Vector3 c = m.MultiplyPoint3x4(local.center);
  Vector3 e;
  for (int row = 0; row < 3; ++row)
    e[row] = std::fabs(m(row, 0)) * local.extents.x + std::fabs(m(row, 1)) * local.extents.y +
             std::fabs(m(row, 2)) * local.extents.z;
  Bounds b;
  b.center = c;
  b.extents = e;
  return b;
}

void Renderer::OnEnable() { RenderSystem::Get(); }

void Renderer::SetVisible(bool visible) {
  if (visible == visible_) return;
  // Stored before the callbacks run, so a callback that asks isVisible() gets the new state.
  visible_ = visible;
  GameObject* g = gameObject();
  if (!g) return;
  g->ForEachComponent([visible](Component* c) {
    if (visible)
      c->OnBecameVisible();
    else
      c->OnBecameInvisible();
  });
}

}  // namespace engine
