/*
 * Converts between world space and heightmap space, where x and z count samples and y is divided
 * by the terrain's vertical unit. The conversions go through the terrain's transform and
 * targetUnit, so moving or rescaling the terrain changes their results. CheckTerrainHeightValue
 * joins the pieces: it converts a point, checks its indices and the height mode, then writes one
 * cell of the caller's array. Ready guards the steps that need the terrain itself.
 */
#include "tools/editor/TerrainPlaneSetter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"

void TerrainPlaneSetter::Reflect(engine::TypeInfo& t) {
  t.Field("targetTerrain", &TerrainPlaneSetter::targetTerrain)
      .Field("detectHighOffset", &TerrainPlaneSetter::detectHighOffset)
      .Field("cancelFlag", &TerrainPlaneSetter::cancelFlag)
      .Field("processMinCount", &TerrainPlaneSetter::processMinCount)
      .Field("currentProcess", &TerrainPlaneSetter::currentProcess)
      .Field("showDebug", &TerrainPlaneSetter::showDebug)
      .Field("setterMode", &TerrainPlaneSetter::setterMode)
      .Field("availablePointHighAdjustOffset", &TerrainPlaneSetter::availablePointHighAdjustOffset)
      .Field("detectFace", &TerrainPlaneSetter::detectFace);
  t.Method("Reset", &TerrainPlaneSetter::Reset)
      .Method("AuthoringSetUp", &TerrainPlaneSetter::Reset)
      .Method("SetTerrainPlane", &TerrainPlaneSetter::SetTerrainPlane);
}

bool TerrainPlaneSetter::Ready() const {
  if (targetTerrain) return true;
  engine::Log::Error("Error terrain is null", gameObject()->name());
  return false;
}

// Falls back to one on each axis without a terrain, so the height conversions below divide or
// multiply by 1 and return their input.
engine::Vector3 TerrainPlaneSetter::targetUnit() const {
  return targetTerrain ? targetTerrain->heightmapScale() : engine::Vector3::One();
}

void TerrainPlaneSetter::Reset() { targetTerrain = engine::Terrain::activeTerrain(); }

engine::Vector3 TerrainPlaneSetter::WorldToTerrainPostion(engine::Vector3 p) const {
  if (!Ready()) return engine::Vector3::Zero();
  const engine::Vector3 local = targetTerrain->transform()->InverseTransformPoint(p);
  const engine::Vector3 unit = targetUnit();
  // Only x and z snap to the nearest sample: local x 7.4 with unit 2 is 3.7 and becomes 4. The
  // height keeps its fraction, and converting back gives the sample's x and z, not the original
  // ones.
  return {std::round(local.x / unit.x), local.y / unit.y, std::round(local.z / unit.z)};
}

engine::Vector3 TerrainPlaneSetter::TerrainToWorldPosition(engine::Vector3 p) const {
  if (!Ready()) return engine::Vector3::Zero();
  return targetTerrain->transform()->TransformPoint(engine::Vector3::Scale(p, targetUnit()));
}

engine::Vector3 TerrainPlaneSetter::TerrainToWorldPosition(int x, int y) const {
  // The second index runs along the world z axis, so it goes into the third component while the
  // looked-up height takes the middle one.
  return TerrainToWorldPosition({static_cast<float>(x), GetTerrainHeight(x, y), static_cast<float>(y)});
}

float TerrainPlaneSetter::WorldHeightToTerrainHeight(float h) const { return h / targetUnit().y; }
float TerrainPlaneSetter::TerrainHeightToWorldHeight(float h) const { return targetUnit().y * h; }

bool TerrainPlaneSetter::IsAvailableHeight(engine::Vector3 p, TerrainSetterMode mode) const {
  // The casts cut off fractions, which loses nothing for points from WorldToTerrainPostion, as
  // their x and z are already whole. Without a terrain the stored height counts as 0.
  const float stored = GetTerrainHeight(static_cast<int>(p.x), static_cast<int>(p.z));
  switch (mode) {
    case TerrainSetterMode::TargetHeight: return true;
    // Strict comparisons in both one-way modes refuse a height equal to the stored one.
    case TerrainSetterMode::OnlyIncreaseHeight: return p.y > stored;
    case TerrainSetterMode::OnlyDecreaseHeigh: return p.y < stored;
  }
  return false;
}

std::vector<std::vector<float>>& TerrainPlaneSetter::CheckTerrainHeightValue(std::vector<std::vector<float>>& heights,
                                                                             engine::Vector3& worldPosition,
                                                                             float applyHighOffset,
                                                                             TerrainSetterMode mode) const {
  if (!Ready()) return heights;
  const engine::Vector3 p = WorldToTerrainPostion(worldPosition);
  const int resolution = targetTerrain->heightmapResolution;
  const int x = static_cast<int>(p.x), z = static_cast<int>(p.z);
  // Has to come before the height test, which reads the terrain at these indices. Points beside
  // the terrain leave the array untouched.
  if (!IsAvailableIndex(x, resolution) || !IsAvailableIndex(z, resolution)) return heights;
  // Brings the offset into heightmap units. With unit y 2, an offset of 4 becomes 2, so a point at
  // height 10 is tested as 8 and written as 12; in OnlyIncreaseHeight a stored 9 refuses it.
  const float offset = applyHighOffset / targetUnit().y;
  if (!IsAvailableHeight({p.x, p.y - offset, p.z}, mode)) return heights;
  // The caller's array may be smaller than the heightmap, or have rows of different lengths; a
  // cell outside it is skipped silently.
  if (static_cast<size_t>(z) < heights.size() && static_cast<size_t>(x) < heights[static_cast<size_t>(z)].size())
    heights[static_cast<size_t>(z)][static_cast<size_t>(x)] = p.y + offset;
  return heights;
}

// Folds one more sample into a running height: 3 and 5 give 5 for UpFace and 3 for DownFace.
float TerrainPlaneSetter::CheckFacePoint(float heightValue, float tempValue, TerrainColliderDetectFace faceValue) {
  return faceValue == TerrainColliderDetectFace::UpFace ? std::max(heightValue, tempValue)
                                                        : std::min(heightValue, tempValue);
}

// Accepts a hit when its collider still exists and belongs to this object's hierarchy, which
// leaves out other scene geometry.
bool TerrainPlaneSetter::IsAvailableCollider(const engine::RaycastHit& hit) const {
  const engine::Collider* c = hit.collider.Get();
  return c && c->transform()->IsChildOf(transform());
}

void TerrainPlaneSetter::SetTerrainPlane() { Ready(); }
