#pragma once
// Authoring helper between a terrain's heightmap and the world: conversions of points and heights, and the tests a
// height-setting pass would use. Without a terrain each operation writes an error and changes nothing.
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Terrain.h"

class TerrainPlaneSetter : public engine::Behaviour {
  ENGINE_TYPE(TerrainPlaneSetter, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  enum class TerrainSetterMode { TargetHeight = 0, OnlyIncreaseHeight = 1, OnlyDecreaseHeigh = 2 };
  enum class TerrainColliderDetectFace { UpFace = 0, DownFace = 1 };

  engine::Ref<engine::Terrain> targetTerrain;
  float detectHighOffset = 1000;
  bool cancelFlag = false;
  int processMinCount = 50000000;
  float currentProcess = 0;
  bool showDebug = true;
  TerrainSetterMode setterMode = TerrainSetterMode::TargetHeight;
  float availablePointHighAdjustOffset = 0;
  TerrainColliderDetectFace detectFace = TerrainColliderDetectFace::UpFace;

  engine::Vector3 targetUnit() const;
  void Reset();
  engine::Vector3 WorldToTerrainPostion(engine::Vector3 worldPosition) const;
  engine::Vector3 TerrainToWorldPosition(int x, int y) const;
  engine::Vector3 TerrainToWorldPosition(engine::Vector3 terrainPosition) const;
  float WorldHeightToTerrainHeight(float h) const;
  float TerrainHeightToWorldHeight(float h) const;
  static float GetTerrainHeight(const engine::Terrain& terrain, int x, int y) { return terrain.GetHeight(x, y); }
  static bool IsAvailableIndex(int value, int heightmapReSolution) { return value >= 0 && value < heightmapReSolution; }
  bool IsAvailableHeight(engine::Vector3 terrainPosition, TerrainSetterMode mode) const;
  // heights[z][x]; the converted point, lowered by the offset, is tested and, when it passes, written raised by it.
  std::vector<std::vector<float>>& CheckTerrainHeightValue(std::vector<std::vector<float>>& heights,
                                                           engine::Vector3& worldPosition, float applyHighOffset,
                                                           TerrainSetterMode mode) const;
  static float CheckFacePoint(float heightValue, float tempValue, TerrainColliderDetectFace faceValue);
  void SetTerrainPlane();

 private:
  bool Ready() const;
  float GetTerrainHeight(int x, int y) const { return targetTerrain ? targetTerrain->GetHeight(x, y) : 0.0f; }
  bool IsAvailableCollider(const engine::RaycastHit& hit) const;
};
ENGINE_ENUM(TerrainPlaneSetter::TerrainSetterMode, TargetHeight, OnlyIncreaseHeight, OnlyDecreaseHeigh)
ENGINE_ENUM(TerrainPlaneSetter::TerrainColliderDetectFace, UpFace, DownFace)
