#pragma once
// A more-games panel hook kept for authored scenes; its two operations do nothing.
#include "engine/object/Component.h"

class MoreGames_ShowPanel : public engine::Behaviour {
  ENGINE_TYPE(MoreGames_ShowPanel, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Field("showPublisherPage", &MoreGames_ShowPanel::showPublisherPage);
    t.Method("ShowRateme", &MoreGames_ShowPanel::ShowRateme).Method("ShowMoreGames", &MoreGames_ShowPanel::ShowMoreGames);
  }
  bool showPublisherPage = false;
  void ShowRateme() {}
  void ShowMoreGames() {}
};
