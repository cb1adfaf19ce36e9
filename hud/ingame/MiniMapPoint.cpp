/*
 * Keeps one shared list of marked objects and their colours. Each access first drops entries whose
 * object is gone, so readers meet live objects only.
 */
#include "hud/ingame/MiniMapPoint.h"

#include <algorithm>

void MiniMapPoint::Reflect(engine::TypeInfo& t) { t.Field("uiColor", &MiniMapPoint::uiColor); }

std::vector<MiniMapPoint::Mark>& MiniMapPoint::Marks() {
  static std::vector<Mark> marks;
  std::erase_if(marks, [](const Mark& m) { return !m.object; });
  return marks;
}

void MiniMapPoint::OnEnable() {
  // Removing first keeps an object enabled twice at a single entry.
  RemoveMapPoint();
  Marks().push_back({engine::Ref<engine::GameObject>(gameObject()), uiColor});
}

void MiniMapPoint::RemoveMapPoint() {
  std::erase_if(Marks(), [this](const Mark& m) { return m.object.Get() == gameObject(); });
}
