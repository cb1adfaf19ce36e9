/*
 * Gathers mesh filters into filterList, adds up their triangles and passes the total to the
 * rename, which keeps a single count in the name however often it runs.
 */
#include "tools/editor/TriangleCounter.h"

#include "engine/object/GameObject.h"

void TriangleCounter::Reflect(engine::TypeInfo& t) {
  t.Field("includeChildrend", &TriangleCounter::includeChildrend)
      .Field("includeInactive", &TriangleCounter::includeInactive)
      .Field("filterList", &TriangleCounter::filterList)
      .Field("skinMesh", &TriangleCounter::skinMesh);
  t.Method("CountTriangle", &TriangleCounter::CountTriangle).Method("RenameWithCountNumber", &TriangleCounter::RenameWithCountNumber);
}

void TriangleCounter::CountTriangle() {
  filterList.clear();
  skinMesh.clear();
  if (includeChildrend) {
    for (engine::MeshFilter* f : GetComponentsInChildren<engine::MeshFilter>(includeInactive)) filterList.emplace_back(f);
  } else if (auto* f = GetComponent<engine::MeshFilter>()) {
    filterList.emplace_back(f);
  }
  int total = 0;
  // The index list holds three entries per triangle, so 36 entries count as 12. Filters without a
  // mesh add nothing.
  for (const auto& f : filterList)
    if (f && f->sharedMesh()) total += static_cast<int>(f->sharedMesh()->triangles().size() / 3);
  RenameWithCountNumber(total);
}

void TriangleCounter::RenameWithCountNumber(int num) {
  std::string name = gameObject()->name();
  // Cutting at the first colon drops an earlier count: "Rock:12" becomes "Rock", then "Rock:30".
  if (const size_t colon = name.find(':'); colon != std::string::npos) name.resize(colon);
  gameObject()->SetName(name + ":" + std::to_string(num));
}
