/*
 * Clones a list-entry template and its page backgrounds, then positions the clones by arithmetic
 * on their index or from saved positions. MakeList does the whole build, from Awake or at a
 * caller's request, and leaves the clones in `list`, which the placement methods and SavePositions
 * then walk by index. The build ends by destroying the templates, so the fields must be set before
 * it runs.
 */
#include "ui/controls/LevelListMaker.h"

#include "engine/object/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

void LevelListMaker::Reflect(engine::TypeInfo& t) {
  t.Field("copyLevel", &LevelListMaker::copyLevel)
      .Field("pagebg", &LevelListMaker::pagebg)
      .Field("tileX", &LevelListMaker::tileX)
      .Field("tileY", &LevelListMaker::tileY)
      .Field("tileXDistance", &LevelListMaker::tileXDistance)
      .Field("tileYDistance", &LevelListMaker::tileYDistance)
      .Field("pageDistance", &LevelListMaker::pageDistance)
      .Field("makeNumber", &LevelListMaker::makeNumber)
      .Field("positionOffset", &LevelListMaker::positionOffset)
      .Field("useYDir", &LevelListMaker::useYDir)
      .Field("autoMaker", &LevelListMaker::autoMaker)
      .Field("freashPosition", &LevelListMaker::freashPosition)
      .Field("FreashPosition_ByHand", &LevelListMaker::FreashPosition_ByHand)
      .Field("LevelPosition", &LevelListMaker::LevelPosition);
  t.Method("SavePositions", &LevelListMaker::SavePositions);
}

namespace {

engine::GameObject* CopyUnder(engine::GameObject* original, const std::string& name) {
  engine::Transform* parent = original->transform()->parent();
  engine::GameObject* copy = engine::Instantiate(original, parent, true);
  copy->transform()->SetLocalScale(original->transform()->localScale());
  copy->SetName(name);
  return copy;
}

void Place(engine::GameObject* g, engine::Vector2 p) {
  if (!g) return;
  if (auto* rect = g->GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition(p);
  else
    g->transform()->SetLocalPosition({p.x, p.y, g->transform()->localPosition().z});
}

}  // namespace

void LevelListMaker::Awake() {
  if (autoMaker) MakeList(makeNumber);
}

void LevelListMaker::Update() {
  if (!list.empty() && freashPosition) PlaceOnGrid();
}

std::vector<engine::Ref<engine::GameObject>>& LevelListMaker::MakeList(int number) {
  list.clear();
  if (!copyLevel) return list;
  const int pageSize = GetPageCountPer();
  int backgrounds = 0;
  constexpr int kMost = 1000000;
  for (int k = 0;; ++k) {
    list.emplace_back(CopyUnder(copyLevel.Get(), copyLevel->name() + "_" + std::to_string(k)));
    if (k + 1 >= number) break;
    if (k + 1 >= kMost) return list;  // placement and templates are left as they are
    // With 10 entries per page, copies 1, 10 and 20 each bring in the next background, so it
    // exists by the time its page's second entry is made. The break above comes first, so a build
    // of exactly 20 makes no third one.
    if (pagebg && pageSize >= 1 && (k + 1) / pageSize == backgrounds) {
      engine::GameObject* bg = CopyUnder(pagebg.Get(), pagebg->name() + "_" + std::to_string(backgrounds));
      const float along = pageDistance * static_cast<float>(backgrounds);
      Place(bg, useYDir ? engine::Vector2{0, along} : engine::Vector2{along, 0});
      // Siblings draw in order, so first place puts the background behind the entries under the
      // same parent.
      bg->transform()->SetAsFirstSibling();
      ++backgrounds;
    }
  }
  if (FreashPosition_ByHand)
    PlaceByHand();
  else
    PlaceOnGrid();
  engine::Destroy(copyLevel.Get());
  if (pagebg) engine::Destroy(pagebg.Get());
  return list;
}

int LevelListMaker::GetLevelPage(int nowlevel) const {
  const int pageSize = GetPageCountPer();
  // Levels count from 1 here: with 10 per page, level 10 gives page 0 and level 11 gives page 1.
  return pageSize < 1 ? 0 : (nowlevel - 1) / pageSize;
}

void LevelListMaker::PlaceOnGrid() {
  if (tileX <= 0 || tileY <= 0) return;
  const size_t pageSize = static_cast<size_t>(tileX) * static_cast<size_t>(tileY);
  for (size_t i = 0; i < list.size(); ++i) {
    // Entry 17 on pages of 5 by 2: page 17 / 10 = 1, row 7 / 5 = 1, column 17 % 5 = 2. With the
    // default distances it lands at x 1280 + 20 and y 10, before the offset is added.
    const size_t p = i / pageSize, r = (i % pageSize) / static_cast<size_t>(tileX), c = i % static_cast<size_t>(tileX);
    const float page = pageDistance * static_cast<float>(p), x = tileXDistance * static_cast<float>(c),
                y = tileYDistance * static_cast<float>(r);
    Place(list[i].Get(), (useYDir ? engine::Vector2{x, page + y} : engine::Vector2{page + x, y}) + positionOffset);
  }
}

void LevelListMaker::PlaceByHand() {
  // A saved list shorter than the build places what it can; the rest keep the template's place.
  for (size_t i = 0; i < list.size() && i < LevelPosition.size(); ++i)
    Place(list[i].Get(), {LevelPosition[i].x, LevelPosition[i].y});
}

void LevelListMaker::SavePositions() {
  LevelPosition.clear();
  for (const auto& g : list) {
    auto* rect = g ? g->GetComponent<engine::RectTransform>() : nullptr;
    // An entry that is gone or has no RectTransform is saved as zero, which keeps the later
    // positions at their own index for PlaceByHand.
    const engine::Vector2 p = rect ? rect->anchoredPosition() : engine::Vector2{};
    LevelPosition.push_back({p.x, p.y, 0});
  }
}
