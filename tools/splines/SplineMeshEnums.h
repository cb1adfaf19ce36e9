#pragma once
// The settings the spline mesh makers share, with the values stored in scene files.
#include "engine/object/Enum.h"

// Which faces get triangles: bit 1 front faces, bit 2 back faces (the same triangles wound the other way).
enum class NormalDirection { None = 0, Front = 1, Back = 2, Both = 3 };
ENGINE_ENUM(NormalDirection, None, Front, Back, Both)

// How a cross-section's up and right directions are taken.
enum class PointDirectionType { PointDirection = 0, CaculateDirection = 1, TangentDirection = 2 };
ENGINE_ENUM(PointDirectionType, PointDirection, CaculateDirection, TangentDirection)

// The sampling rule of a build.
enum class MeshSegmentExtrusion { FixedF = 0, FixedDistance = 1, Adaptive = 2, SegmentPoint = 3 };
ENGINE_ENUM(MeshSegmentExtrusion, FixedF, FixedDistance, Adaptive, SegmentPoint)

// Which texture axis runs along the spline.
enum class UVRepeatDirection { Horizontal = 0, Vertical = 1 };
ENGINE_ENUM(UVRepeatDirection, Horizontal, Vertical)

// How u runs on from one section of a tube to the next.
enum class SectionVerticalUvMode { VerticsPostion = 0, ControlPointPosition = 1, VerticsAndControlPointPosition = 2 };
ENGINE_ENUM(SectionVerticalUvMode, VerticsPostion, ControlPointPosition, VerticsAndControlPointPosition)

inline bool HasFrontFaces(NormalDirection d) { return (static_cast<int>(d) & 1) != 0; }
inline bool HasBackFaces(NormalDirection d) { return (static_cast<int>(d) & 2) != 0; }
