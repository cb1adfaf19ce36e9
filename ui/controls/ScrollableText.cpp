/*
 * Append splits a message into coloured lines in nowMessage, adds them to messages, resizes the
 * label and extends its text. nowMessage holds only the latest message, so the text grows by that
 * part instead of being rebuilt. The wrapping width comes from CaculateLimitValues, which Update
 * repeats each frame, so a changed label size affects later messages but not lines already split.
 */
#include "ui/controls/ScrollableText.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

void ScrollableText::Reflect(engine::TypeInfo& t) {
  t.Field("pageCount", &ScrollableText::pageCount)
      .Field("textCompoment", &ScrollableText::textCompoment)
      .Field("heightLineCountLimit", &ScrollableText::heightLineCountLimit)
      .Field("widthCharLimit", &ScrollableText::widthCharLimit)
      .Field("fontSizeScale", &ScrollableText::fontSizeScale)
      .Field("scrollbar", &ScrollableText::scrollbar)
      .Field("colorFormat", &ScrollableText::colorFormat);
  t.Method("ClearMessage", &ScrollableText::ClearMessage)
      .Method("Append", static_cast<void (ScrollableText::*)(const std::string&)>(&ScrollableText::Append));
}

void ScrollableText::CaculateLimitValues() {
  if (!textCompoment) return;
  const engine::Rect r = textCompoment->rectTransform()->rect();
  rectSize = {r.width, r.height};
  const float size = static_cast<float>(textCompoment->fontSize);
  const float charWidth = fontSizeScale.x * size, lineHeight = fontSizeScale.y * size;
  // A label 200 wide with font size 20 and a width scale of 0.5 holds 200 / 10 = 20 characters;
  // fractions are dropped.
  widthCharLimit = charWidth > 0 ? static_cast<int>(rectSize.x / charWidth) : 0;
  heightLineCountLimit = lineHeight > 0 ? static_cast<int>(rectSize.y / lineHeight) : 0;
}

float ScrollableText::GetTargetHeight(int count) const {
  const float size = textCompoment ? static_cast<float>(textCompoment->fontSize) : 0.0f;
  return fontSizeScale.y * size * static_cast<float>(count);
}

void ScrollableText::SetHeight(float height) {
  if (textCompoment)
    textCompoment->rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void ScrollableText::ClearMessage() {
  if (scrollbar) scrollbar->SetValue(1);
  messages.clear();
  nowMessage.clear();
  if (textCompoment) textCompoment->text = "";
  // Even an empty log keeps the height of pageCount lines.
  SetHeight(GetTargetHeight(pageCount));
}

void ScrollableText::Append(const std::string& messageStr, const engine::Color& targetColor) {
  splitMessage(messageStr, targetColor);
  messages.insert(messages.end(), nowMessage.begin(), nowMessage.end());
  // The height follows the stored lines once they outnumber pageCount: 14 lines at font size 20
  // and scale 1 give 280.
  SetHeight(GetTargetHeight(std::max(pageCount, static_cast<int>(messages.size()))));
  if (textCompoment) textCompoment->text += GetAddShowMessage();
}

std::string ScrollableText::GetAddShowMessage() const {
  // The leading break separates the new lines from the text already in the label.
  std::string out = "\n";
  for (size_t i = 0; i < nowMessage.size(); ++i) {
    if (i) out += "\n";
    out += nowMessage[i];
  }
  return out;
}

void ScrollableText::splitMessage(const std::string& message, const engine::Color& color) {
  nowMessage.clear();
  if (message.empty()) return;
  std::vector<std::string> lines;
  size_t start = 0;
  // Equality lets the piece after a final line break be handled too; its start then moves past the
  // end and the loop stops.
  while (start <= message.size()) {
    size_t end = message.find('\n', start);
    if (end == std::string::npos) end = message.size();
    // Trailing blanks are cut before wrapping, so they cannot cause an extra line. A piece that
    // ends up empty is dropped.
    std::string piece = message.substr(start, end - start);
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t' || piece.back() == '\r')) piece.pop_back();
    bool first = true;
    // Continuation lines are indented, and the indent comes on top of the limit: 25 characters at
    // limit 10 become 10, 4 + 10 and 4 + 5.
    auto add = [&](std::string line) {
      lines.push_back(first ? std::move(line) : "    " + line);
      first = false;
    };
    // A limit of zero must not enter the loop, which would cut off nothing and never end.
    if (widthCharLimit >= 1) {
      const size_t limit = static_cast<size_t>(widthCharLimit);
      while (piece.size() > limit) {
        add(piece.substr(0, limit));
        piece = piece.substr(limit);
      }
    }
    if (!piece.empty()) add(piece);
    start = end + 1;
  }
  if (lines.empty()) return;
  const std::string hex = GetColorHexString(engine::Color32(color));
  // Each line gets its own complete tag, so no colour runs across a line break.
  for (const std::string& line : lines) nowMessage.push_back(engine::Strings::Format(colorFormat, hex, line));
}

std::string ScrollableText::TenToHex(std::uint8_t target) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // The high digit comes first: 10 becomes 0A and 255 becomes FF.
  return {kDigits[target / 16], kDigits[target % 16]};
}

std::string ScrollableText::GetColorHexString(engine::Color32 c) {
  return "#" + TenToHex(c.r) + TenToHex(c.g) + TenToHex(c.b) + TenToHex(c.a);
}
