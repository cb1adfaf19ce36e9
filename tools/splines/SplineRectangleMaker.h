#pragma once
// A rectangular tube along a spline: six vertices a section (the four corners and two edge middles, where the
// texture is mirrored), solid or hollow, open or closed at both ends.
#include <memory>

#include "engine/core/Vector2.h"
#include "tools/splines/SplineMeshMaker.h"

class SplineRectangleMaker : public SplineMeshMaker {
  ENGINE_TYPE(SplineRectangleMaker, SplineMeshMaker)
 public:
  static void Reflect(engine::TypeInfo& t);

  // Where the two extra vertices sit: top and bottom middles, or right and left middles.
  enum class MirrorDirection { Horizontal = 0, Vertical = 1 };

  UVRepeatDirection uvRepeatDirection = UVRepeatDirection::Horizontal;
  bool hollowShapeCapFlag = false;
  engine::Vector2 hollowShapePercent{0, 0};
  engine::Vector2 rectangeSize{1, 1};
  MirrorDirection mirrorDirection = MirrorDirection::Horizontal;
  SectionVerticalUvMode uvMode = SectionVerticalUvMode::ControlPointPosition;

  void UpdateMesh() override;
  void UpdateMeshUv(engine::Mesh& mesh, int verticesPerSection) const;

 private:
  std::shared_ptr<engine::Mesh> CreateRectangleMesh(int verticesPerSection, engine::Vector2 sizeFractions,
                                                    NormalDirection faces) const;
  void SectionFrame(float tf, engine::Vector3& up, engine::Vector3& right) const;
  bool Hollow() const;
};
ENGINE_ENUM(SplineRectangleMaker::MirrorDirection, Horizontal, Vertical)
