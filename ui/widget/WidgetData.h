#pragma once
// A registry row (which template a widget id is made from, and how it is kept) and a push request stored as data.
#include <string>

#include "engine/object/TypeInfo.h"
#include "ui/widget/WidgetName.h"

class Widget;

struct WidgetData {
  ENGINE_RECORD(WidgetData)
  static void Reflect(engine::TypeInfo& t) {
    t.Field("Id", &WidgetData::Id)
        .Field("perfabPath", &WidgetData::perfabPath)
        .Field("PoolOnLoad", &WidgetData::PoolOnLoad)
        .Field("dialogWidget", &WidgetData::dialogWidget);
  }
  WidgetName Id = WidgetName::None;
  std::string perfabPath;
  bool PoolOnLoad = false;
  bool dialogWidget = false;
};

struct WidgetPushData {
  ENGINE_RECORD(WidgetPushData)
  static void Reflect(engine::TypeInfo& t) {
    t.Field("compositieId", &WidgetPushData::compositieId)
        .Field("id", &WidgetPushData::id)
        .Field("isPlayHideTween", &WidgetPushData::isPlayHideTween)
        .Field("lastActive", &WidgetPushData::lastActive)
        .Field("lastInteractive", &WidgetPushData::lastInteractive)
        .Field("firstChild", &WidgetPushData::firstChild)
        .Field("isPlayShowTween", &WidgetPushData::isPlayShowTween);
  }
  WidgetPushData() = default;
  WidgetPushData(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive, bool firstChild,
                 bool isPlayShowTween)
      : id(id),
        isPlayHideTween(isPlayHideTween),
        lastActive(lastActive),
        lastInteractive(lastInteractive),
        firstChild(firstChild),
        isPlayShowTween(isPlayShowTween) {}

  WidgetName compositieId = WidgetName::None;
  WidgetName id = WidgetName::None;
  bool isPlayHideTween = true;
  bool lastActive = false;
  bool lastInteractive = false;
  bool firstChild = false;
  bool isPlayShowTween = true;

  // Pushes the request on the scene's widget stack; null without a manager.
  Widget* Push() const;
  std::string ToString() const;
};
