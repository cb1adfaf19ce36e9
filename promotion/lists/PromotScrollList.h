#pragma once
// A scrolling list of game entries in the promotion windows: keeps the game records, fills a pool of item views
// from them (the pool never destroys: surplus items are switched off and reused), sizes the scroll content to its
// layout (at once and again 0.5 s of real time later, once the layout has settled), shows status objects (empty,
// loading, more to load, all loaded) and scrolls by real-time tweens. The two subclasses fetch their records from
// the promotion manager.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "promotion/library/GetGameInfoRequest.h"
#include "promotion/library/PromotDetailFillItem.h"
#include "promotion/library/PromotResponseBody.h"

namespace engine {
class LayoutElement;
class LayoutGroup;
class ScrollRect;
class Scrollbar;
}  // namespace engine

namespace Vorbel {

// Which scrollbar value is the start of the list.
enum class ScrollbarValueType { ZeroToOne = 0, OneToZero = 1 };
ENGINE_ENUM(ScrollbarValueType, ZeroToOne, OneToZero)

class PromotScrollList : public engine::Behaviour {
  ENGINE_TYPE(PromotScrollList, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  using Axis = engine::RectTransform::Axis;

  engine::Ref<engine::ScrollRect> scrollRect;
  ScrollbarValueType scrollbarValueType = ScrollbarValueType::OneToZero;
  engine::Ref<engine::RectTransform> itemParent;
  engine::Ref<engine::LayoutGroup> layoutGroup;
  engine::Ref<PromotDetailFillItem> itemPrefab;
  int maxCountLimit = -1;
  bool showDebugLog = false;
  bool limitMinShowAreaSize = false;
  engine::Ref<engine::LayoutElement> layoutElementPreset;
  PromotGameList infos;
  std::vector<engine::Ref<PromotDetailFillItem>> items;
  std::vector<engine::Ref<engine::GameObject>> emptyItemFlags;
  std::vector<engine::Ref<engine::GameObject>> hasItemsFlags;
  std::vector<engine::Ref<engine::GameObject>> loadingMoreContentFlags;
  bool hasLoadAllContent = false;
  std::vector<engine::Ref<engine::GameObject>> dragToLoadMoreContentFlags;
  std::vector<engine::Ref<engine::GameObject>> hasLoadAllContentFlags;
  std::vector<engine::Ref<engine::LayoutElement>> additionElements;
  // A blank record until the first request: nothing is running.
  GetGameInfoRequestPtr request = BlankRequest();

  void Start() override { Init(); }

  virtual void Init();
  virtual void LoadNextPage();
  void SetInfos(const PromotGameList* list);
  void AddInfos(const PromotGameList* list);
  void FillInfos(int startIndex, int endIndex);
  // The pool: at least `count` entries (copies of `prefab` appended when short), the first `count` on.
  static std::vector<engine::Ref<PromotDetailFillItem>>& MakeItems(std::vector<engine::Ref<PromotDetailFillItem>>& list,
                                                                   PromotDetailFillItem* prefab, int count);
  void UpdateScrollSizeState();
  void CaculateScrollContentSize();
  float CaculateAdditionLayoutSize(Axis axis);
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  static float GetMinLayoutSize(int count, float elementSize, float space, float padding);
  static int GetMaxElementCount(float layoutSize, float elementSize, float space, float padding);
  engine::Scrollbar* scrollbar() const;
  void ScrollToStart();
  void ScrollToEnd();
  void ScrollPageOffset(int pageStep);
  void ScrollToPosition(float scrollbarValue);
  void GetItems();
  bool RequestRunning() const { return request && request->InRequesting(); }

 protected:
  static GetGameInfoRequestPtr BlankRequest();
  // The manager's callbacks, dropped once this list is gone.
  GetGameInfoRequest::Callback SetInfosCallback();
  GetGameInfoRequest::Callback AddInfosCallback();
};

// Every promoted game at once, requested on the first frame.
class PromotScrollList_PromotGames : public PromotScrollList {
  ENGINE_TYPE(PromotScrollList_PromotGames, PromotScrollList)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void Init() override;
};

// The publisher's other games, page by page: page 0 on the first frame, each further page on LoadNextPage.
class PromotScrollList_UnPromotGames : public PromotScrollList {
  ENGINE_TYPE(PromotScrollList_UnPromotGames, PromotScrollList)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void Init() override;
  void LoadNextPage() override;
};

}  // namespace Vorbel
