#pragma once
// Base of the spline mesh makers: samples a range of a spline into cross-section parameters, gives positions at a
// parameter, joins meshes and stores a built mesh in the object's mesh filter (and, with `meshColliderFlag`, in a
// mesh collider). Meshes are built by the authoring command "UpdateMesh" and stored with the scene; at run time a
// maker builds on its first frame only into an empty mesh filter, then switches its spline off.
//
// Sampling never hangs: a step that does not move the parameter on ends it with the range error, as a bad range
// or a step that is not positive does.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/spline/Spline.h"
#include "tools/splines/SplineMeshEnums.h"

class SplineMeshMaker : public engine::Behaviour {
  ENGINE_TYPE(SplineMeshMaker, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::MeshFilter> targetMeshFilter;
  bool useWorldPosition = false;
  engine::Ref<engine::Spline> targetSpline;
  NormalDirection normalDirection = NormalDirection::Front;
  PointDirectionType pointDirectionType = PointDirectionType::PointDirection;
  engine::Vector2 textureUnitSize{1, 1};
  engine::Vector2 textureUVOffset{0, 0};
  bool autoInEditRefresh = false;  // an authoring option; the game never reads it
  bool meshColliderFlag = true;
  float FromTF = 0;
  float ToTF = 1;
  MeshSegmentExtrusion Extrusion = MeshSegmentExtrusion::SegmentPoint;
  float ExtrusionParameter = 1;
  std::vector<float> meshSegmentPointTfs;

  engine::Vector3 worldUpDirection() const;
  engine::Vector3 worldRightDirection() const;

  // Authoring set-up (when the component is added): picks the object's own mesh filter and spline.
  virtual void Reset();
  virtual void GetRequireComponent();
  virtual void OnFirstFrame();
  virtual void OnEveryFrame() {}
  virtual void SetMesh(std::shared_ptr<engine::Mesh> mesh);
  virtual void UpdateMesh() {}

  void Start() override { OnFirstFrame(); }

  void CheckInEditAndUpdate() {}
  bool CheckInEdit() { return false; }
  void SetTOSplineTransformInfo();

  engine::Vector3 GetPosition(const engine::Spline* spline, const engine::Transform* transform) const;
  engine::Vector3 GetWorldPosition(const engine::Spline* spline, engine::Vector3 point) const;
  engine::Vector3 GetWorldDirection(const engine::Spline* spline, engine::Vector3 direction) const;
  engine::Vector3 GetLocalPosition(const engine::Spline* spline, engine::Vector3 point) const;
  engine::Vector3 GetLocalDirection(const engine::Spline* spline, engine::Vector3 direction) const;
  engine::Vector3 Interpolate(const engine::Spline* spline, float tf, bool worldPosition) const;
  static engine::Vector3 GetTangent(const engine::Spline* spline, float tf);

  // Refreshes and samples; true when the build must stop (the errors are logged).
  bool GetSegmentPointTfWithCheckError(engine::Spline* spline, std::vector<float>& tfs, MeshSegmentExtrusion rule,
                                       float parameter, float from, float to);
  std::vector<float> GetSegmentPointTf(const engine::Spline* spline, MeshSegmentExtrusion rule, float parameter,
                                       float from, float to) const;

  static void CheckUvRepeation(std::vector<engine::Vector2>& uv, UVRepeatDirection target, UVRepeatDirection old);
  static void SwapUv(std::vector<engine::Vector2>& uv);
  static std::shared_ptr<engine::Mesh> CombineMesh(const std::shared_ptr<engine::Mesh>& a,
                                                   const std::shared_ptr<engine::Mesh>& b);
  static std::shared_ptr<engine::Mesh> CombineMesh(const std::vector<std::shared_ptr<engine::Mesh>>& meshes);

 protected:
  // The check line a build writes after storing its mesh.
  void LogBuilt(const engine::Mesh& mesh) const;

 private:
  engine::Vector3 MoveByAngle(const engine::Spline* spline, float& tf, int& direction, float angle,
                              float stepSize) const;
};
