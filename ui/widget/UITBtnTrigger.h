/*
 * Receives all three pointer events and lets the type field decide which one of them calls
 * Trigger; the other two do nothing.
 */
#pragma once
// Shows or hides named tweens on a pointer click, release or press.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/ui/EventHandlers.h"

class UITBtnTrigger : public engine::Behaviour,
                      public engine::PointerClickHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerDownHandler {
  ENGINE_TYPE(UITBtnTrigger, engine::Behaviour)
 public:
  enum class UITweenButtonEventType { OnClick = 0, OnUp = 1, OnDown = 2 };
  ENGINE_NESTED_ENUM(UITweenButtonEventType, OnClick, OnUp, OnDown)
  static void Reflect(engine::TypeInfo& t);

  // Compared at each event, so a change at run time takes effect with the next one.
  UITweenButtonEventType type = UITweenButtonEventType::OnClick;
  bool useShow = true;
  // Tween names, handled in list order; one name can match several tweens.
  std::vector<std::string> ids{""};

  void OnPointerClick(engine::PointerEventData&) override {
    if (type == UITweenButtonEventType::OnClick) Trigger();
  }
  void OnPointerUp(engine::PointerEventData&) override {
    if (type == UITweenButtonEventType::OnUp) Trigger();
  }
  void OnPointerDown(engine::PointerEventData&) override {
    if (type == UITweenButtonEventType::OnDown) Trigger();
  }
  void Trigger();
};
