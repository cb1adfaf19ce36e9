#pragma once
// Base of everything a canvas draws. It exposes what the renderer needs: the rectangle's corners on screen, the
// final colour (tint and canvas-group alpha applied), the clip rectangle of the masks above it, and whether the
// pointer can hit it.
#include <array>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/object/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour, public LayoutSource {
  ENGINE_TYPE(Graphic, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  Color color = Color::White();
  bool raycastTarget = true;
  bool maskable = true;
  // Multiplies the colour; set by selectable transitions and toggles (the renderer's vertex tint).
  Color tint = Color::White();

  RectTransform* rectTransform() const;
  // The nearest enabled canvas at or above this object.
  Canvas* canvas() const;

  // Bottom-left, top-left, top-right, bottom-right in screen pixels.
  std::array<Vector2, 4> ScreenCorners() const;
  Rect ScreenRect() const;
  Color FinalColor() const { return FinalColor(color); }
  // Any colour of this graphic (a text run's) with the tint and the canvas groups' alpha applied.
  Color FinalColor(const Color& base) const;
  // The intersection of the masks above this graphic, in screen pixels; false when no mask clips it.
  bool ClipRect(Rect& out) const;
  // Drawn at all: active, enabled, not hidden by a mask that does not show its own graphic.
  bool IsDrawn() const;
  // The screen point falls on this graphic and inside its clip.
  virtual bool ContainsScreenPoint(const Vector2& screenPoint) const;

  // Changes take effect at once; the duration is accepted for callers that fade.
  void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  virtual void SetNativeSize() {}
};

}  // namespace engine
