#pragma once
// A one-line (or multi-line) text entry: a click focuses it, typed text and editing keys arrive through the event
// system, the content type filters characters, and onEndEdit fires when editing ends.
#include <string>
#include <string_view>

#include "engine/object/AuthoredEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public PointerClickHandler {
  ENGINE_TYPE(InputField, Selectable)
 public:
  enum class ContentType {
    Standard = 0,
    IntegerNumber = 1,
    DecimalNumber = 2,
    Alphanumeric = 3,
    Password = 4,
    Pin = 5
  };
  ENGINE_NESTED_ENUM(ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, Pin)
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
  ENGINE_NESTED_ENUM(LineType, SingleLine, MultiLineSubmit, MultiLineNewline)
  enum class Key { Backspace, Return, Escape };

  static void Reflect(TypeInfo& t);

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;  // shown while the text is empty
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  int characterLimit = 0;  // 0: none
  bool readOnly = false;
  AuthoredEvent<std::string> onValueChanged;
  AuthoredEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Filtered by the content type and cut at the limit; raises onValueChanged when it changes.
  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);
  bool isFocused() const { return focused_; }

  void ActivateInputField();
  void DeactivateInputField();
  void ProcessText(std::string_view utf8);
  void ProcessKey(Key key);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string Filter(std::string_view value) const;
  void Show();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
