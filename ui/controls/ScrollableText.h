#pragma once
// An on-screen log in a text label inside a scroll view: each message is split into lines that fit the label's
// width, each line wrapped in a colour tag, and the label grows one line height per line.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

class ScrollableText : public engine::Behaviour {
  ENGINE_TYPE(ScrollableText, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<std::string> messages;
  std::vector<std::string> nowMessage;
  int pageCount = 10;
  engine::Ref<engine::Text> textCompoment;
  int heightLineCountLimit = 2;
  // Below 1 (before the first frame, or a label narrower than a character) lines are not cut.
  int widthCharLimit = 0;
  engine::Vector2 fontSizeScale{1, 1};
  engine::Vector2 rectSize{};
  engine::Ref<engine::Scrollbar> scrollbar;
  std::string colorFormat = "<color={0}>{1}</color>";

  void Start() override { ClearMessage(); }
  void Update() override { CaculateLimitValues(); }

  void CaculateLimitValues();
  void ClearMessage();
  void Append(const std::string& message) { Append(message, engine::Color::White()); }
  void Append(const std::string& messageStr, const engine::Color& targetColor);
  float GetTargetHeight(int count) const;
  std::string GetAddShowMessage() const;
  static std::string GetColorHexString(engine::Color32 targetColor);
  static std::string TenToHex(std::uint8_t target);

 private:
  void splitMessage(const std::string& message, const engine::Color& color);
  void SetHeight(float height);
};
