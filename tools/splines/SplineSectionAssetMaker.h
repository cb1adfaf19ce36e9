/*
 * Declares the settings of the component and the two-stage build they feed: CreateSectionMesh
 * makes the profile and the static CreatePreviewMesh turns such a profile into a surface. The
 * spline, the sampling rule and the texture sizes come from SplineMeshMaker. The static helpers
 * work on their arguments alone, while CreateSectionMesh also reads uvRepeatDirection and the
 * object's transform.
 */
#pragma once
// A cross-section profile from a spline: the sampled points in order, each with a texture value along the profile;
// a hollow profile adds an inner copy scaled towards a pivot. What is stored is normally a preview, the profile
// extruded along the object's forward axis, since a bare profile has no surface to look at. A failed sampling
// leaves the stored mesh (and collider) as they were.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Transform.h"
#include "tools/splines/SplineMeshMaker.h"

// StretchingFill spreads the values over the whole profile whatever its length; FixLength makes
// them grow at a fixed rate per unit of length.
enum class SectionHorizontalUvMode { StretchingFill = 0, FixLength = 1, Custom = 2 };
ENGINE_ENUM(SectionHorizontalUvMode, StretchingFill, FixLength, Custom)
enum class SectionHorizontalUvAlign { Left = 0, Middle = 1, Right = 2 };
ENGINE_ENUM(SectionHorizontalUvAlign, Left, Middle, Right)

class SplineSectionAssetMaker : public SplineMeshMaker {
  ENGINE_TYPE(SplineSectionAssetMaker, SplineMeshMaker)
 public:
  static void Reflect(engine::TypeInfo& t);

  // The point the inner copy is scaled towards: the mean of the sampled points, the object's own
  // origin, or the world origin brought into local space.
  enum class HollowPivot { VertesCenter = 0, LocalPivot = 1, WorldPivot = 2 };

  UVRepeatDirection uvRepeatDirection = UVRepeatDirection::Horizontal;
  // Has an effect only when hollowShapePercent is non-zero, since an open profile is returned
  // before caps are built.
  bool hollowShapeCapFlag = false;
  // Scale of the inner copy per axis: 0.8 in each puts it four fifths of the way from the pivot to
  // the outline.
  engine::Vector3 hollowShapePercent{0, 0, 0};
  HollowPivot hollowPivot = HollowPivot::LocalPivot;
  bool mirrorX = false, mirrorY = false, mirrorZ = false;
  SectionHorizontalUvMode uvMode = SectionHorizontalUvMode::StretchingFill;
  // Input in Custom mode when long enough, otherwise overwritten with the computed values.
  std::vector<float> uvList;
  // Read only for FixLength.
  SectionHorizontalUvAlign uvAlign = SectionHorizontalUvAlign::Middle;
  // A negative value extrudes the other way; exactly 0 turns the preview off.
  float preViewDistance = 1;
  std::string meshInfo;
  // Holds the bare profile even when the stored mesh is a preview, and is replaced by an empty
  // mesh after a failed sampling.
  std::shared_ptr<engine::Mesh> sectionMesh;

  // These accessors keep no state of their own: they read and write components of the inherited
  // textureUnitSize and textureUVOffset.
  float uvUnitLength() const { return textureUnitSize.x; }
  void SetUvUnitLength(float v) { textureUnitSize.x = v; }
  float uvTileValue() const { return textureUnitSize.y; }
  void SetUvTileValue(float v) { textureUnitSize.y = v; }
  float uvOffset() const { return textureUVOffset.x; }
  void SetUvOffset(float v) { textureUVOffset.x = v; }
  bool preView() const { return preViewDistance != 0; }

  void UpdateMesh() override;
  std::shared_ptr<engine::Mesh> CreateSectionMesh(bool worldPosition, engine::Spline* spline, bool mx, bool my,
                                                  bool mz, std::vector<float>& uvs, SectionHorizontalUvAlign align,
                                                  SectionHorizontalUvMode mode, float unitLength, float tileValue,
                                                  float offset, engine::Vector3 percent, bool capFlag,
                                                  HollowPivot pivot, NormalDirection faces,
                                                  std::vector<float>& parameters, MeshSegmentExtrusion rule,
                                                  float ruleParameter, float from, float to);
  static std::shared_ptr<engine::Mesh> CreatePreviewMesh(const engine::Transform* transform,
                                                         const std::shared_ptr<engine::Mesh>& profile,
                                                         float distance, engine::Vector3 percent, bool capFlag,
                                                         UVRepeatDirection direction);
  static float CaculateUVValue(float distance, float totalLength, SectionHorizontalUvAlign align,
                               SectionHorizontalUvMode mode, float unitLength, float tileValue, float offset);
  static engine::Vector3 InverseValue(engine::Vector3 v, bool mx, bool my, bool mz);
  // The items followed by the same items backwards: a b c becomes a b c c b a.
  template <class T>
  static std::vector<T> GetDoubleWithAddReverse(const std::vector<T>& items) {
    std::vector<T> out(items.begin(), items.end());
    out.insert(out.end(), items.rbegin(), items.rend());
    return out;
  }

 private:
  // Set by each CreateSectionMesh call, so it tells of the latest one only.
  bool samplingFailed_ = false;
};
ENGINE_ENUM(SplineSectionAssetMaker::HollowPivot, VertesCenter, LocalPivot, WorldPivot)
