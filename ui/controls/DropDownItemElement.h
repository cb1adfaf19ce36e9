#pragma once
// One element of a drop-down's menu (and its value field): a label and a tick shown while it is on.
#include <string>

#include "engine/core/Vector2.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class DropDownItemElement : public engine::Behaviour {
  ENGINE_TYPE(DropDownItemElement, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::AuthoredEvent<> toggleEvent;

  std::string text() const;
  // Also names the element's object after the text.
  void SetText(const std::string& value);
  engine::Vector2 size();
  engine::RectTransform* elementRect();
  bool isOn() const { return _isOn; }
  void SetIsOn(bool value);
  void SetToggleWithoutEvent(bool targetFlag);
  void Toggle() { ToggleWithEvents(!_isOn); }
  void Toggle(bool flag) { SetIsOn(flag); }
  bool Equals(const std::string& value) const { return text() == value; }
  bool Equals(const DropDownItemElement* value) const { return value && Equals(value->text()); }

  engine::Ref<engine::Image> checkImage;
  engine::Ref<engine::Text> elementText;

 private:
  void ToggleWithEvents(bool state);
  void ShowState();
  engine::Ref<engine::RectTransform> _elementRect;
  bool _isOn = true;
};
