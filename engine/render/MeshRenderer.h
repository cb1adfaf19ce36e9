#pragma once
// Draws the mesh of the object's MeshFilter, sub-mesh i with material i (the last material for the rest).
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class MeshFilter;

class MeshRenderer : public Renderer {
  ENGINE_TYPE(MeshRenderer, Renderer)
 public:
  static void Reflect(TypeInfo&) {}
  Bounds localBounds() const override;
  // The mesh drawn (the MeshFilter's), or null.
  std::shared_ptr<Mesh> DrawnMesh() const;

 private:
  // The object's filter as last found, kept while its component list stands still (every frame asks).
  MeshFilter* Filter() const;
  mutable MeshFilter* filter_ = nullptr;
  mutable uint32_t filterComponents_ = 0;
  mutable bool filterKnown_ = false;
};

}  // namespace engine
