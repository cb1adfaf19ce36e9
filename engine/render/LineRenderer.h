#pragma once
// A line through a list of points, drawn as a flat strip of the given width with colours blended from start to
// end. It builds its strip into a MeshFilter and MeshRenderer on its own object (added when missing), facing the
// main camera (View) or lying flat across the object's up axis (TransformZ), rebuilt only when something changed.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/TypeInfo.h"

namespace engine {

class Mesh;

enum class LineAlignment { View = 0, TransformZ = 1 };
ENGINE_ENUM(LineAlignment, View, TransformZ)

class LineRenderer : public Behaviour {
  ENGINE_TYPE(LineRenderer, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  bool useWorldSpace = true;  // points in world space, else in this object's space
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::White(), endColor = Color::White();
  LineAlignment alignment = LineAlignment::View;
  bool loop = false;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count);
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions);
  const std::vector<Vector3>& positions() const { return positions_; }
  // The strip as last built (local to this object), for tests and tools.
  const std::shared_ptr<Mesh>& StripMesh() const { return mesh_; }
  // Builds the strip now (otherwise done in LateUpdate when needed).
  void Rebuild();

  void Awake() override;
  void LateUpdate() override;

 private:
  std::vector<Vector3> positions_;
  std::shared_ptr<Mesh> mesh_;
  bool dirty_ = true;
  Vector3 lastEye_;
  Matrix4x4 lastPose_;
};

}  // namespace engine
