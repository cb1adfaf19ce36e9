#pragma once
// What a tween can be named by, so that it can be found and killed later: a text or an engine object.
#include <string>
#include <string_view>

#include "engine/object/Object.h"

namespace engine {

class TweenId {
 public:
  TweenId() = default;
  TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}  // NOLINT(google-explicit-constructor)
  TweenId(const char* text) : TweenId(std::string(text ? text : "")) {}     // NOLINT(google-explicit-constructor)
  TweenId(std::string_view text) : TweenId(std::string(text)) {}            // NOLINT(google-explicit-constructor)
  // An object id keeps naming the object after it is destroyed (by its handle), so a kill by it still matches.
  TweenId(const Object* object)  // NOLINT(google-explicit-constructor)
      : kind_(object ? Kind::Object : Kind::None), object_(object ? object->GetHandle() : ObjectRegistry::Handle{}) {}

  bool IsSet() const { return kind_ != Kind::None; }
  bool IsText() const { return kind_ == Kind::Text; }
  const std::string& text() const { return text_; }

  friend bool operator==(const TweenId& a, const TweenId& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
      case Kind::Text: return a.text_ == b.text_;
      case Kind::Object: return a.object_ == b.object_;
      default: return true;
    }
  }

 private:
  enum class Kind { None, Text, Object };
  Kind kind_ = Kind::None;
  std::string text_;
  ObjectRegistry::Handle object_{};
};

}  // namespace engine
