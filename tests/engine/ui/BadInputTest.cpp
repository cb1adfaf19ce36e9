/*
 * Gives UI widgets destroyed references, zero sizes, zero-length frames, null arguments and empty
 * text, and expects steady, finite results with no error or warning logged. The cases are named
 * lambdas in one table, run in order on the same fixture; after each one the log is checked and
 * the root's children are destroyed. Other state, such as the frame time and the canvas settings,
 * carries over from case to case. The case that deactivates the canvas therefore has to stay last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

class BadInputTest : public UiFixture {};

TEST_F(BadInputTest, DeadTargetsZeroSizesZeroDurationsAndEmptyListsDoNothingAndLogNothing) {
  // The name goes into the failure message, since all cases share the same two log checks.
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"slider whose fill and handle were destroyed",
       [&] {
         auto* s = MakeImage("S", Root(), {100, 20})->gameObject()->AddComponent<Slider>();
         RectTransform* fill = MakeRect("Fill", Root(), {1, 1});
         // Fill and handle share one object, so a single destroy leaves both references dead.
         s->fillRect = fill;
         s->handleRect = fill;
         DestroyImmediate(fill->gameObject());
         s->SetValue(0.5f);
         // The press lands on the slider's own image, but no live rectangle is left to turn the
         // pointer position into a value, so 0.5 stays.
         DragPath(kCentre, kCentre + Vector2(30, 0));
         EXPECT_FLOAT_EQ(s->value(), 0.5f);
       }},
      {"slider with an empty range",
       [&] {
         auto* s = MakeRect("S", Root(), {100, 20})->gameObject()->AddComponent<Slider>();
         // The range now runs from 0 to 0, and normalising a value would divide by its length.
         // Both readings are expected to be 0 instead of NaN.
         s->SetMaxValue(0.0f);
         s->SetNormalizedValue(0.7f);
         EXPECT_FLOAT_EQ(s->value(), 0.0f);
         EXPECT_FLOAT_EQ(s->normalizedValue(), 0.0f);
       }},
      {"slider in a zero-size area",
       [&] {
         auto* s = MakeImage("S", Root(), {100, 20})->gameObject()->AddComponent<Slider>();
         // A handle area without width gives the click nothing to measure a fraction against, so
         // the value has to remain 0.
         RectTransform* area = MakeRect("Area", s->transform(), {0, 0});
         s->handleRect = MakeRect("Handle", area, {0, 0});
         Click(kCentre);
         EXPECT_FLOAT_EQ(s->value(), 0.0f);
       }},
      {"scrollbar whose handle fills the bar",
       [&] {
         auto* b = MakeImage("B", Root(), {200, 20})->gameObject()->AddComponent<Scrollbar>();
         RectTransform* area = MakeRect("Area", b->transform(), {200, 20});
         RectTransform* handle = MakeRect("Handle", area, {0, 0});
         handle->SetAnchorMin({0, 0});
         handle->SetAnchorMax({1, 1});
         b->handleRect = handle;
         // At size 1 the handle covers the whole bar and has no room to travel. A 50 px drag would
         // be divided by that zero distance, so the value must keep its 0.3.
         b->SetSize(1.0f);
         b->SetValue(0.3f);
         DragPath(kCentre, kCentre + Vector2(50, 0));
         EXPECT_FLOAT_EQ(b->value(), 0.3f);
       }},
      {"scroll view without content, with a zero-size view",
       [&] {
         auto* sr = MakeImage("SR", Root(), {0, 0})->gameObject()->AddComponent<ScrollRect>();
         // Called by hand to run the per-frame update while there is no content to scroll.
         sr->LateUpdate();
         sr->SetNormalizedPosition({0.5f, 0.5f});
         EXPECT_EQ(sr->normalizedPosition(), Vector2(0, 0));
         // The overshoot is 50 but the view size is 0, which must give 0 and not a division by
         // zero.
         EXPECT_FLOAT_EQ(ScrollRect::RubberDelta(50, 0), 0.0f);
       }},
      {"scroll view with zero elasticity, zero deceleration and dead scrollbars",
       [&] {
         RectTransform* view = MakeRect("View", Root(), {100, 100});
         view->gameObject()->AddComponent<Image>();
         auto* sr = view->gameObject()->AddComponent<ScrollRect>();
         sr->content = MakeRect("Content", view, {100, 300});
         sr->elasticity = 0;
         sr->decelerationRate = 0;
         auto* bar = MakeRect("Bar", Root(), {10, 10})->gameObject()->AddComponent<Scrollbar>();
         sr->verticalScrollbar = bar;
         // The scroll view still refers to the bar, so its later updates meet a dead scrollbar.
         DestroyImmediate(bar->gameObject());
         // The content is 200 units taller than the view, so dragging 400 pulls it past its edge,
         // and the frames after the release have to settle it with both settings at zero.
         DragPath(kCentre, kCentre + Vector2(0, 400));
         Step(3);
       }},
      {"frames of zero length while a view is dragged and springs back",
       [&] {
         RectTransform* view = MakeRect("View", Root(), {100, 100});
         view->gameObject()->AddComponent<Image>();
         auto* sr = view->gameObject()->AddComponent<ScrollRect>();
         sr->content = MakeRect("Content", view, {100, 300});
         // A speed computed as distance over frame time would be infinite or NaN here, both while
         // dragging and while springing back.
         SetFrameTime(0.0f);
         Down(kCentre);
         Move(kCentre + Vector2(0, 500));
         Step(2);
         Up(kCentre + Vector2(0, 500));
         Step(2);
         // Normal frames follow to show that no bad number was stored during the zero-length ones.
         // This also gives the later cases a usual frame time again.
         SetFrameTime(1.0f / 60.0f);
         Step(2);
         EXPECT_TRUE(std::isfinite(sr->velocity().y));
         EXPECT_TRUE(std::isfinite(sr->content->anchoredPosition().y));
       }},
      {"toggle and button whose graphics were destroyed",
       [&] {
         Image* img = MakeImage("T", Root(), {50, 50});
         auto* t = img->gameObject()->AddComponent<Toggle>();
         Image* check = MakeImage("Check", Root(), {1, 1});
         t->graphic = check;
         // The toggle's own image survives, so the click below still reaches it and it has to
         // update a check mark that is gone.
         DestroyImmediate(check->gameObject());
         Click(kCentre);
         auto* b = MakeImage("B", Root(), {1, 1})->gameObject()->AddComponent<Button>();
         // Without a target graphic there is nothing to tint when the button becomes
         // non-interactable.
         b->targetGraphic = nullptr;
         b->SetInteractable(false);
         b->Press();
       }},
      {"input field whose text and placeholder were destroyed",
       [&] {
         auto* f = MakeImage("F", Root(), {50, 50})->gameObject()->AddComponent<InputField>();
         Image* label = MakeImage("Label", Root(), {1, 1});
         f->placeholder = label;
         DestroyImmediate(label->gameObject());
         // The click selects the field, which is what lets the injected text and key reach it.
         // "abc" less one Backspace leaves "ab", even though no label is there to show it.
         Click(kCentre);
         Events().InjectText("abc");
         Events().InjectKey(InputField::Key::Backspace);
         EXPECT_EQ(f->text(), "ab");
       }},
      {"layout groups with no children, zero cells and a zero constraint",
       [&] {
         MakeRect("H", Root(), {100, 100})->gameObject()->AddComponent<HorizontalLayoutGroup>()->Rebuild();
         RectTransform* box = MakeRect("G", Root(), {0, 0});
         auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
         grid->Rebuild();
         // Cell size and column count are natural divisors when a grid works out its columns and
         // rows, so both are zero here. The grid is rebuilt before and after switching to a fixed
         // column count to cover both ways of counting.
         grid->cellSize = {0, 0};
         grid->constraintCount = 0;
         MakeRect("c1", box, {1, 1});
         MakeRect("c2", box, {1, 1});
         grid->Rebuild();
         grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
         grid->Rebuild();
         LayoutGroup::ForceRebuildLayoutImmediate(nullptr);
       }},
      {"text with no width, no size and no characters",
       [&] {
         auto* t = MakeRect("T", Root(), {0, 0})->gameObject()->AddComponent<Text>();
         t->text = "word";
         EXPECT_EQ(t->Lines().size(), 0u) << "nothing fits a zero height";
         // With the height limit lifted only the width breaks lines, so the four letters of "word"
         // give four lines.
         t->verticalOverflow = Text::VerticalWrapMode::Overflow;
         EXPECT_EQ(t->Lines().size(), 4u) << "one glyph per line at zero width";
         t->fontSize = 0;
         EXPECT_FLOAT_EQ(t->preferredWidth(), 0.0f);
         t->text.clear();
         EXPECT_TRUE(t->Lines().empty());
       }},
      {"graphics on plain transforms and zero-size rectangles",
       [&] {
         // This object is not a child of the root, so the clean-up after each case does not remove
         // it.
         auto* loose = GameObject::Create("Loose")->AddComponent<Image>();
         loose->SetNativeSize();
         EXPECT_FALSE(loose->ContainsScreenPoint(kCentre));
         Image* dot = MakeImage("Dot", Root(), {0, 0});
         // Even a ray through the exact centre of a zero-size image finds nothing.
         EXPECT_FALSE(Events().Raycast(kCentre).isValid());
         dot->CrossFadeColor(Color::Red(), 0.0f, true, true);
         dot->CrossFadeAlpha(0.5f, 0.0f, true);
         EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(nullptr, kCentre, nullptr));
         Vector2 local;
         EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, kCentre, nullptr, local));
       }},
      {"canvas scale zero and a zero-size screen",
       [&] {
         canvas->SetScaleFactor(0.0f);
         // A factor of 0 would collapse the canvas, so it reads back as 1.
         EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
         auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
         scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
         EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(0, 0, 0), 1.0f);
         scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPhysicalSize;
         // In the physical-size mode a last argument of 0 gives 1 even for a valid screen size.
         EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(1280, 720, 0), 1.0f);
       }},
      {"pointers over an empty screen and selection of nothing",
       [&] {
         // With the only canvas inactive, the pointer events below have no graphic to land on.
         canvas->gameObject()->SetActive(false);
         Click(kCentre);
         DragPath(kCentre, {0, 0});
         PointerInput wheel;
         wheel.phase = PointerInput::Phase::Scroll;
         wheel.scrollDelta = {0, 1};
         Events().ProcessPointer(wheel);
         PointerInput cancel;
         // Pointer 3 was never pressed, so its cancel has no press to end.
         cancel.pointerId = 3;
         cancel.phase = PointerInput::Phase::Cancel;
         Events().ProcessPointer(cancel);
         Events().SetSelectedGameObject(nullptr);
         Events().InjectText("x");
         Step();
       }},
  };
  // Nothing in the loop clears the log, so one message also fails the cases after it; the first
  // name reported is the one to look at. The clean-up walks a copy of the child list because
  // destroying a child changes the list itself.
  for (const auto& c : cases) {
    c.run();
    EXPECT_EQ(Log().Count(LogLevel::Error), 0) << c.name;
    EXPECT_EQ(Log().Count(LogLevel::Warning), 0) << c.name;
    // Each case starts over an empty canvas.
    for (Transform* t : std::vector<Transform*>(Root()->Children())) DestroyImmediate(t->gameObject());
  }
}

}  // namespace
}  // namespace engine::testing
