#pragma once
// The house-advert news panel: announces one new game of the publisher with a picture and a link pre-loaded by the
// advert facade, or, when nothing is pre-loaded, hands over to more games (the facade never pre-loads here, so a
// default button always opens more games). Hidden after its first frame unless it was opened before. Reports its
// opening and the tap on the game under "HouseAdNewsPanel".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "services/analytics/AnalyticsEvent.h"

class InterstitalHouseAdPanel : public AnalyticsEvent {
  ENGINE_TYPE(InterstitalHouseAdPanel, AnalyticsEvent)
 public:
  static void Reflect(engine::TypeInfo& t);
  static void ResetStatics() { instance = {}; }

  static inline engine::Ref<InterstitalHouseAdPanel> instance;
  engine::Ref<engine::GameObject> itemRoot;
  engine::Ref<engine::Image> newGamePanelImage;
  bool setNativeSize = true;
  std::shared_ptr<engine::UITexture> newGamePanelImageSprite;
  std::string newGamePanelGameLink;
  std::vector<engine::Ref<engine::GameObject>> newGameReadyItems;
  std::vector<engine::Ref<engine::GameObject>> newGameNoReadyItems;
  std::function<void()> onCloseCallback;

  void Awake() override { instance = engine::Ref<InterstitalHouseAdPanel>(this); }
  void Start() override;

  static void Show(const std::string& analyticsKeyWord, std::function<void()> actionAfterClose,
                   bool showMoreGamesWhileNoReady, bool showPublisherPage);
  void ShowNewGamesPanel(std::function<void()> actionAfterClose, bool showMoreGamesWhileNoReady,
                         bool showPublisherPage);
  void TogglePanel(bool flag);
  void OnClickNewGame();
  void CloseNewGamesPanel();
  static void ToggleOjectActive(engine::GameObject* item, bool flag);
  static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag);
  bool initHide() const { return initHide_; }

 private:
  bool initHide_ = true;
};
