/*
 * Turns the UI's draw list into quads, fans and text calls on the GL renderer. Draw walks the list
 * in order, keeps the renderer's clip in step with each graphic's own, and picks the drawing
 * method by the graphic's dynamic type. Shapes are worked out in 0..1 coordinates of the graphic's
 * rectangle and go through its screen corners last, so one set of sums serves every size and
 * rotation. The renderer must already be in its 2D state, since nothing here sets that up.
 */
#include "engine/render/canvas/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

namespace {

// Maps 0..1 coordinates of a graphic's rectangle to the screen through its corners (rotation and scale included).
struct RectMap {
  std::array<Vector2, 4> c;  // bottom left, top left, top right, bottom right
  // Starts at the bottom left and adds shares of the bottom and left edges; the top right corner
  // is not read, so the shape is taken as a parallelogram. With corners (10,20), (10,70) and
  // (110,20), At(0.5, 0.2) is (60,30).
  Vector2 At(float u, float v) const { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; }
};

void QuadAt(gl::GlRenderer& r, const RectMap& m, const Rect& part, const Rect& uv, Color color,
            const std::shared_ptr<Texture>& texture) {
  const Vector2 corners[4] = {m.At(part.xMin(), part.yMin()), m.At(part.xMin(), part.yMax()),
                              m.At(part.xMax(), part.yMax()), m.At(part.xMax(), part.yMin())};
  r.Quad2D(corners, uv, color, texture);
}

// The picture and the part of it a UI texture stands for.
std::shared_ptr<Texture> Resolve(const std::shared_ptr<UITexture>& t, Rect& uv, const Sprite** sprite) {
  uv = Rect(0, 0, 1, 1);
  if (sprite) *sprite = nullptr;
  // A sprite stands for a part of its texture, any other texture for the whole. Null in gives null
  // out, which the renderer draws as plain white.
  if (auto s = std::dynamic_pointer_cast<Sprite>(t)) {
    uv = s->uvRect();
    if (sprite) *sprite = s.get();
    return std::static_pointer_cast<Texture>(s->texture());
  }
  return std::dynamic_pointer_cast<Texture>(t);
}

// Finds a part of a part: the right half of outer (0.5, 0, 0.5, 1), lower half only, is fraction
// (0.5, 0, 0.5, 0.5) and gives (0.75, 0, 0.25, 0.5).
Rect Sub(const Rect& outer, const Rect& fraction) {
  return Rect(outer.x + fraction.x * outer.width, outer.y + fraction.y * outer.height, fraction.width * outer.width,
              fraction.height * outer.height);
}

}  // namespace

void CanvasPainter::Draw(gl::GlRenderer& renderer) {
  std::optional<Rect> clip;
  // Puts the renderer and the local copy in the same state, so the comparison in the loop can be
  // trusted from the first item on.
  renderer.SetClip2D(clip);
  for (const UIDrawItem& item : UIDrawList::Build()) {
    Graphic* g = item.graphic;
    if (!g || !g->IsDrawn()) continue;
    Rect c;
    std::optional<Rect> want = g->ClipRect(c) ? std::optional<Rect>(c) : std::nullopt;
    // Setting a clip sends the waiting batch to the GPU, so it is done only when the rectangle
    // really changes.
    if (want.has_value() != clip.has_value() || (want && *want != *clip)) {
      clip = want;
      renderer.SetClip2D(clip);
    }
    // Tested after the clip is recorded: the next item must be compared with what the renderer now
    // has.
    if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
    if (auto* image = dynamic_cast<Image*>(g))
      DrawImage(renderer, *image);
    else if (auto* raw = dynamic_cast<RawImage*>(g))
      DrawRawImage(renderer, *raw);
    else if (auto* text = dynamic_cast<Text*>(g))
      DrawText(renderer, *text);
  }
  // Also sends what the last item left in the batch, while its own clip still holds.
  renderer.SetClip2D(std::nullopt);
}

// Sweeps a ray round the centre and notes where it meets the rectangle's edge; the points after
// the centre are the rim of a triangle fan.
std::vector<Vector2> CanvasPainter::RadialFill(int method, int origin, bool clockwise, float amount) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0) return {};
  // Centre, starting angle (degrees, y up) and span per method; clockwise turns to smaller angles.
  Vector2 centre{0.5f, 0.5f};
  float start = 0, span = 360;
  // Wraps the origin into 0..3 so that it can index the tables: 5 becomes 1.
  origin &= 3;
  if (method == static_cast<int>(Image::FillMethod::Radial90)) {
    const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    centre = corners[origin];
    // Origin 0, the bottom left corner, sweeps from 90 degrees (up) to 0 (right); each next corner
    // starts a quarter turn lower.
    start = 90.0f - 90.0f * origin;
    span = 90;
  } else if (method == static_cast<int>(Image::FillMethod::Radial180)) {
    const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    centre = edges[origin];
    start = 180.0f - 90.0f * origin;
    span = 180;
  } else {
    start = -90.0f - 90.0f * origin;
  }
  float from = start, to = start - span * amount;
  // The other direction grows from the far end of the same span. Half of a Radial90 fill at origin
  // 0 runs from 90 to 45 clockwise, and from 0 to 45 otherwise.
  if (!clockwise) {
    from = start - span;
    to = from + span * amount;
  }
  std::vector<Vector2> out{centre};
  // One step for every two degrees, at least two: a full circle takes 180 steps.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(to - from) / 2.0f)));
  for (int i = 0; i <= steps; ++i) {
    const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * Mathf::Deg2Rad;
    const Vector2 d(std::cos(a), std::sin(a));
    // Out from the centre to the rectangle's edge.
    float t = 1e9f;
    // The nearest side in the ray's direction ends it. From the middle, a ray to the right has t =
    // 0.5 and ends at (1, 0.5). Nearly zero components are skipped: they would divide by almost
    // nothing, or stop a ray that runs along an edge at its start.
    if (d.x > 1e-6f) t = std::min(t, (1 - centre.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - centre.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
    out.push_back(centre + d * std::max(0.0f, t));
  }
  return out;
}

void CanvasPainter::DrawImage(gl::GlRenderer& r, const Image& image) {
  const Color color = image.FinalColor();
  if (color.a <= 0) return;
  RectTransform* rt = image.rectTransform();
  if (!rt) return;
  const Rect local = rt->rect();
  if (local.width <= 0 || local.height <= 0) return;
  RectMap map{image.ScreenCorners()};
  Rect uv;
  const Sprite* sprite = nullptr;
  std::shared_ptr<Texture> texture = Resolve(image.activeSprite(), uv, &sprite);

  if (image.type == Image::Type::Filled && image.IsRadialFill()) {
    std::vector<Vector2> poly =
        RadialFill(static_cast<int>(image.fillMethod), image.fillOrigin, image.fillClockwise, image.fillAmount());
    if (poly.empty()) return;
    std::vector<Vector2> screen, uvs;
    for (const Vector2& p : poly) {
      screen.push_back(map.At(p.x, p.y));
      // The picture coordinates use the same 0..1 point as the position, so the fill uncovers the
      // picture without moving or stretching it.
      uvs.push_back({uv.x + p.x * uv.width, uv.y + p.y * uv.height});
    }
    r.Fan2D(screen, uvs, color, texture);
    return;
  }
  if (image.type == Image::Type::Filled) {
    const Rect part = image.FilledLocalRect();
    // From local units to a share of the rectangle: with local.x -50 and width 100, a part that
    // begins at 0 begins at 0.5.
    const Rect fraction((part.x - local.x) / local.width, (part.y - local.y) / local.height, part.width / local.width,
                        part.height / local.height);
    if (fraction.width <= 0 || fraction.height <= 0) return;
    QuadAt(r, map, fraction, Sub(uv, image.FilledUV()), color, texture);
    return;
  }
  if (image.type == Image::Type::Sliced && sprite) {
    const Vector4 b = sprite->border();  // left, bottom, right, top in sprite pixels
    const float sw = sprite->rect().width, sh = sprite->rect().height;
    // A sprite without borders has nothing to slice and falls through to the plain quad below.
    if ((b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0) && sw > 0 && sh > 0) {
      Canvas* canvas = image.canvas();
      const float scale = canvas ? canvas->scaleFactor() : 1.0f;
      // Lengths of the bottom and left edges on screen, which hold for a rotated rectangle too.
      const float screenW = (map.c[3] - map.c[0]).Magnitude(), screenH = (map.c[1] - map.c[0]).Magnitude();
      if (screenW <= 0 || screenH <= 0) return;
      // Border widths as fractions of the rectangle, shrunk together when they would overlap.
      float l = b.x * scale / screenW, rr = b.z * scale / screenW, bo = b.y * scale / screenH,
            t = b.w * scale / screenH;
      // Borders of 0.8 and 0.4 add up to 1.2 and become about 0.67 and 0.33, which leaves the
      // middle column no width.
      if (l + rr > 1) {
        const float k = 1 / (l + rr);
        l *= k, rr *= k;
      }
      if (bo + t > 1) {
        const float k = 1 / (bo + t);
        bo *= k, t *= k;
      }
      const float xs[4] = {0, l, 1 - rr, 1}, ys[4] = {0, bo, 1 - t, 1};
      // The cuts in the picture stay at the sprite's true borders even when the drawn ones were
      // shrunk: 10 of 40 pixels is 0.25.
      const float us[4] = {0, b.x / sw, 1 - b.z / sw, 1}, vs[4] = {0, b.y / sh, 1 - b.w / sh, 1};
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
          if (i == 1 && j == 1 && !image.fillCenter) continue;
          const Rect part = Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]);
          if (part.width <= 0 || part.height <= 0) continue;
          QuadAt(r, map, part, Sub(uv, Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1])), color, texture);
        }
      return;
    }
  }
  Rect part(0, 0, 1, 1);
  if (image.preserveAspect && image.activeSprite() && image.activeSprite()->height() > 0) {
    const float spriteAspect = image.activeSprite()->width() / image.activeSprite()->height();
    const float rectAspect = local.width / local.height;
    // A 2:1 sprite in a square gets the full width and half the height, as part (0, 0.25, 1, 0.5);
    // a narrower one is centred sideways instead.
    if (spriteAspect > rectAspect) {
      const float h = rectAspect / spriteAspect;
      part = Rect(0, (1 - h) / 2, 1, h);
    } else {
      const float w = spriteAspect / rectAspect;
      part = Rect((1 - w) / 2, 0, w, 1);
    }
  }
  QuadAt(r, map, part, uv, color, texture);
}

void CanvasPainter::DrawRawImage(gl::GlRenderer& r, const RawImage& image) {
  const Color color = image.FinalColor();
  if (color.a <= 0) return;
  RectMap map{image.ScreenCorners()};
  Rect uv;
  std::shared_ptr<Texture> texture = Resolve(image.texture, uv, nullptr);
  // The image's own rectangle counts within the resolved part, so for a sprite it selects inside
  // the sprite and not inside its whole texture.
  QuadAt(r, map, Rect(0, 0, 1, 1), Sub(uv, image.uvRect), color, texture);
}

void CanvasPainter::DrawText(gl::GlRenderer& r, const Text& text) {
  RectTransform* rt = text.rectTransform();
  if (!rt) return;
  const Rect local = rt->rect();
  if (local.width <= 0 || local.height <= 0) return;
  RectMap map{text.ScreenCorners()};
  // Screen pixels per local unit, taken from the left edge: 100 pixels for 50 units is 2. Font
  // sizes and line widths are scaled by it.
  const float pixelsPerUnit = (map.c[1] - map.c[0]).Magnitude() / local.height;
  // A text scaled to nothing (a hidden dialog button) shows nothing: the font would still raster its smallest size.
  if (!(pixelsPerUnit * static_cast<float>(text.fontSize) >= 1.0f)) return;
  const Color tint = text.tint;
  const float groupAlpha = CanvasGroup::Combined(text.gameObject()).alpha;
  const int textStyle = static_cast<int>(text.fontStyle);  // bold 1, italic 2, both 3
  // Styles are joined by OR, so a run can add bold or italic to the text's own style but not take
  // it away.
  auto styleOf = [textStyle](const TextRun& run) { return textStyle | (run.bold ? 1 : 0) | (run.italic ? 2 : 0); };
  const float align = HorizontalFraction(text.alignment);
  const std::string font = text.font ? text.font->path : std::string();
  for (const TextLine& line : text.Lines()) {
    // The UI placed the line with its own glyph widths; the real ones are aligned inside it the same way.
    float realWidth = 0;
    // The whole line is measured before any of it is drawn, because its start depends on the total
    // width.
    for (const TextRun& run : line.runs)
      realWidth += r.MeasureText(run.text, static_cast<float>(run.size > 0 ? run.size : text.fontSize) * pixelsPerUnit,
                                 styleOf(run), font);
    const Vector2 topLeft = map.At((line.x - local.x) / local.width, (line.top - local.y) / local.height);
    // The spare width is shared out by the alignment: 200 pixels for 180 of glyphs at 0.5 starts
    // 10 pixels in.
    float x = topLeft.x + (line.width * pixelsPerUnit - realWidth) * align;
    for (const TextRun& run : line.runs) {
      const float size = static_cast<float>(run.size > 0 ? run.size : text.fontSize) * pixelsPerUnit;
      Color c{run.color.r * tint.r, run.color.g * tint.g, run.color.b * tint.b, run.color.a * tint.a * groupAlpha};
      const float lineHeight = line.height * pixelsPerUnit;
      // Centred in the line's height.
      const float top = topLeft.y - std::max(0.0f, (lineHeight - size) / 2);
      r.Text2D(run.text, size, styleOf(run), x, top, c, font);
      // Measured with the same size, style and font as drawn, so the next run begins where this
      // one ends.
      x += r.MeasureText(run.text, size, styleOf(run), font);
    }
  }
}

}  // namespace engine
