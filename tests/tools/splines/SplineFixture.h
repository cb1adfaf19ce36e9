#pragma once
// Splines and maker objects for the spline tool tests.
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/spline/Spline.h"
#include "engine/testing/RuntimeFixture.h"

namespace splines_test {

class SplineFixture : public engine::testing::RuntimeFixture {
 protected:
  engine::Spline* MakeSpline(const std::vector<engine::Vector3>& points,
                             engine::SplineInterpolation kind = engine::SplineInterpolation::Linear,
                             const char* name = "spline") {
    engine::GameObject* g = engine::GameObject::Create(name);
    auto* s = g->AddComponent<engine::Spline>();
    s->interpolation = kind;
    s->Add(points);
    return s;
  }
  // A maker on the spline's own object, with a mesh filter, set up as when it is added.
  template <class Maker>
  Maker* MakeMaker(engine::Spline* spline) {
    engine::GameObject* g = spline->gameObject();
    g->AddComponent<engine::MeshFilter>();
    auto* maker = g->AddComponent<Maker>();
    maker->Reset();
    return maker;
  }
  std::shared_ptr<engine::Mesh> Built(engine::Component* maker) {
    return maker->GetComponent<engine::MeshFilter>()->sharedMesh();
  }
};

}  // namespace splines_test
