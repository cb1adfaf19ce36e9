/*
 * Edits a UTF-8 string at its end while the field has focus. Typed text and keys build a complete
 * new value and hand it to SetText, which filters and stores it, refreshes the display and raises
 * onValueChanged on a real change. Return, Escape, deselection and disabling end the edit through
 * DeactivateInputField, which raises onEndEdit once per focus.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::Reflect(TypeInfo& t) {
  t.Field("text", &InputField::text_);
  t.Field("textComponent", &InputField::textComponent);
  t.Field("placeholder", &InputField::placeholder);
  t.Field("contentType", &InputField::contentType);
  t.Field("lineType", &InputField::lineType);
  t.Field("characterLimit", &InputField::characterLimit);
  t.Field("readOnly", &InputField::readOnly);
  t.Field("onValueChanged", &InputField::onValueChanged);
  t.Field("onEndEdit", &InputField::onEndEdit);
}

namespace {

size_t CodePoints(std::string_view s) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped, so the bytes C3 A9 count as one
  // character.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string InputField::Filter(std::string_view value) const {
  std::string out;
  for (size_t i = 0; i < value.size();) {
    size_t n = 1;
    while (i + n < value.size() && (static_cast<unsigned char>(value[i + n]) & 0xC0) == 0x80) ++n;
    std::string_view ch = value.substr(i, n);
    i += n;
    unsigned char c = static_cast<unsigned char>(ch[0]);
    bool ok = true;
    // The cases below only narrow this result, so a refused line break stays refused.
    if (ch == "\n" || ch == "\r") ok = lineType == LineType::MultiLineNewline;
    switch (contentType) {
      // A minus is judged against what was accepted so far, not its place in the input: "-5-3"
      // becomes "-53".
      case ContentType::IntegerNumber: ok = ok && (std::isdigit(c) || (c == '-' && out.empty())); break;
      case ContentType::DecimalNumber:
        ok = ok && (std::isdigit(c) || (c == '-' && out.empty()) || (c == '.' && out.find('.') == std::string::npos));
        break;
      case ContentType::Pin: ok = ok && std::isdigit(c); break;
      case ContentType::Alphanumeric: ok = ok && n == 1 && std::isalnum(c); break;
      case ContentType::Standard:
      case ContentType::Password: break;
    }
    if (!ok) continue;
    // Refused characters use up none of the limit: a Pin field with limit 2 turns "a1b2c3" into
    // "12".
    if (characterLimit > 0 && CodePoints(out) >= static_cast<size_t>(characterLimit)) break;
    out.append(ch);
  }
  return out;
}

void InputField::SetTextWithoutNotify(std::string_view value) {
  text_ = Filter(value);
  Show();
}

void InputField::SetText(std::string_view value) {
  std::string old = text_;
  SetTextWithoutNotify(value);
  // Compares after filtering, so a letter typed into a number field raises nothing.
  if (old != text_) onValueChanged.Invoke(text_);
}

void InputField::Show() {
  if (Text* t = textComponent.Get()) {
    bool hide = contentType == ContentType::Password || contentType == ContentType::Pin;
    t->text = hide ? std::string(CodePoints(text_), '*') : text_;
  }
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable() || readOnly) return;
  focused_ = true;
  if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject())
    es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again does not raise it
  // twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::ProcessText(std::string_view utf8) {
  if (!focused_) return;
  SetText(text_ + std::string(utf8));
}

void InputField::ProcessKey(Key key) {
  if (!focused_) return;
  switch (key) {
    case Key::Backspace: {
      if (text_.empty()) return;
      // Steps back to the lead byte so a whole code point goes: for 61 C3 A9 the cut moves from 2
      // to 1 and leaves 61.
      size_t cut = text_.size() - 1;
      while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
      SetText(text_.substr(0, cut));
      break;
    }
    case Key::Return:
      if (lineType == LineType::MultiLineNewline) {
        SetText(text_ + "\n");
        return;
      }
      DeactivateInputField();
      break;
    case Key::Escape: DeactivateInputField(); break;
  }
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
  DeactivateInputField();
  Selectable::OnDeselect(e);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // Reflection fills text_ directly, so the filter is applied here, without raising
  // onValueChanged.
  text_ = Filter(text_);
  Show();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace engine
