/*
 * Drives buttons, toggles, a scrollbar and an input field with simulated pointer, text and key
 * input, then checks the state and events that result. Each test builds its controls under the
 * fixture's Root(), sends input at positions mostly given as offsets from kCentre, and reads
 * values, tints or anchors back. Listeners append to local vectors or counters, so the
 * expectations pin how many events arrive and, for the vectors, in which order. Settings change
 * between inputs, so the order of statements is part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

class ControlsTest : public UiFixture {};

TEST_F(ControlsTest, AButtonCallsItsAuthoredTargetsAndCodeListenersOnlyWhileInteractable) {
  Image* img = MakeImage("Play", Root(), {100, 100});
  auto* button = img->gameObject()->AddComponent<Button>();
  auto* probe = GameObject::Create("Receiver")->AddComponent<CallbackProbe>();
  probe->recordFrames = false;
  CallbackProbe::Reset();
  // The argument 7 is stored with the authored call and handed to PingWith on each click, which is
  // why the probe logs "Ping7".
  button->onClick.Calls().push_back({Ref<Object>(probe), "PingWith", Value(7)});
  int codeClicks = 0;
  int id = button->onClick.AddListener([&] { ++codeClicks; });

  Click(kCentre);
  EXPECT_EQ(CallbackProbe::CallsWith("Ping"), (std::vector<std::string>{"Receiver:Ping7"}));
  EXPECT_EQ(codeClicks, 1);

  // Two clicks must be refused here, one with the button not interactable and one with the
  // component disabled. Each switch is restored before the next, so each is tested alone.
  button->SetInteractable(false);
  Click(kCentre);
  button->SetInteractable(true);
  button->SetEnabled(false);
  Click(kCentre);
  button->SetEnabled(true);
  button->onClick.RemoveListener(id);
  Click(kCentre);
  EXPECT_EQ(codeClicks, 1);
  // The second ping comes from the last click: removing the code listener must leave the authored
  // target connected.
  EXPECT_EQ(CallbackProbe::CallsWith("Ping").size(), 2u);
}

TEST_F(ControlsTest, SelectableTintFollowsThePointerAndTheCanvasGroup) {
  Image* img = MakeImage("Tinted", Root(), {100, 100});
  auto* button = img->gameObject()->AddComponent<Button>();
  button->colors.highlightedColor = Color(1, 0, 0, 1);
  button->colors.pressedColor = Color(0, 1, 0, 1);
  button->colors.disabledColor = Color(0, 0, 1, 0.5f);
  Move(kCentre);
  EXPECT_EQ(img->tint, Color(1, 0, 0, 1));
  Down(kCentre);
  EXPECT_EQ(img->tint, Color(0, 1, 0, 1));
  Up(kCentre);
  auto* group = img->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  // The group's flag is assigned directly, so a step runs before the button's state and tint are
  // read.
  Step();
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
  EXPECT_EQ(img->tint, Color(0, 0, 1, 0.5f));
}

TEST_F(ControlsTest, AToggleFlipsOnClickAndShowsItsCheckMark) {
  Image* box = MakeImage("Box", Root(), {50, 50});
  auto* toggle = box->gameObject()->AddComponent<Toggle>();
  Image* check = MakeImage("Check", box->transform(), {40, 40});
  // The mark lies over the middle of the box, where the clicks land; without this it would be the
  // graphic under the pointer.
  check->raycastTarget = false;
  toggle->graphic = check;
  // Fixes the starting state before the listener exists, so the first click must report true.
  toggle->SetIsOnWithoutNotify(false);
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

  Click(kCentre);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FLOAT_EQ(check->FinalColor().a, 1.0f);
  Click(kCentre);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FLOAT_EQ(check->FinalColor().a, 0.0f);
  toggle->SetIsOn(false);  // no change, no event
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, TogglesOfAGroupAreExclusive) {
  auto* group = GameObject::Create("Tabs")->AddComponent<ToggleGroup>();
  Toggle* tabs[3];
  for (int i = 0; i < 3; ++i) {
    Image* img = MakeImage("Tab" + std::to_string(i), Root(), {100, 50}, {-150.0f + 150.0f * static_cast<float>(i), 0});
    tabs[i] = img->gameObject()->AddComponent<Toggle>();
    // The starting state is set before the toggle joins the group, so only tab 0 is on when the
    // group starts to apply.
    tabs[i]->SetIsOnWithoutNotify(i == 0);
    tabs[i]->group = group;
  }
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i)
    tabs[i]->onValueChanged.AddListener([&seen, i](bool on) { seen.push_back(std::to_string(i) + (on ? "+" : "-")); });

  Click(kCentre + Vector2(150, 0));
  // One click gives two events, and the old tab reports off before the new one reports on.
  EXPECT_EQ(seen, (std::vector<std::string>{"0-", "2+"}));
  EXPECT_FALSE(tabs[0]->isOn());
  EXPECT_TRUE(tabs[2]->isOn());
  Click(kCentre + Vector2(150, 0));
  EXPECT_TRUE(tabs[2]->isOn()) << "the last one on stays on";
  group->allowSwitchOff = true;
  Click(kCentre + Vector2(150, 0));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, AScrollbarMovesItsHandleAndDrivesItsScrollView) {
  RectTransform* bar = MakeRect("Bar", Root(), {20, 300}, {300, 0});
  bar->gameObject()->AddComponent<Image>();
  auto* scrollbar = bar->gameObject()->AddComponent<Scrollbar>();
  scrollbar->direction = Scrollbar::Direction::BottomToTop;
  RectTransform* area = MakeRect("Sliding Area", bar, {0, 0});
  area->SetAnchorMin({0, 0});
  area->SetAnchorMax({1, 1});
  RectTransform* handle = MakeRect("Handle", area, {0, 0});
  handle->gameObject()->AddComponent<Image>();
  scrollbar->handleRect = handle;
  scrollbar->SetSize(0.25f);
  scrollbar->SetValue(1.0f);
  // The handle spans value * (1 - size) to that plus size: 1 * 0.75 = 0.75 up to 1.0.
  EXPECT_FLOAT_EQ(handle->anchorMin().y, 0.75f);
  EXPECT_FLOAT_EQ(handle->anchorMax().y, 1.0f);

  RectTransform* view = MakeRect("View", Root(), {200, 200});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  RectTransform* content = MakeRect("Content", view, {200, 800}, {}, {0.5f, 1});
  content->SetPivot({0.5f, 1});
  scroll->content = content;
  scroll->horizontal = false;
  scroll->verticalScrollbar = scrollbar;
  // The content and bar were assigned after the component was added, so it is switched off and on
  // to pick them up.
  scroll->SetEnabled(false);
  scroll->SetEnabled(true);  // links the bar
  Step();
  // The scroll view now sets the bar's size to the visible share of the content, 200 / 800 = 0.25.
  EXPECT_NEAR(scrollbar->size(), 0.25f, 1e-4f);
  EXPECT_NEAR(scrollbar->value(), 1.0f, 1e-4f);

  // Drag the handle from its middle down by half of the free travel (225 px).
  Vector2 grab = kCentre + Vector2(300, 150 - 37.5f);
  DragPath(grab, grab + Vector2(0, -112.5f));
  EXPECT_NEAR(scrollbar->value(), 0.5f, 1e-3f);
  // The content hides 800 - 200 = 600 px, so a value of 0.5 puts it 300 px up.
  EXPECT_NEAR(content->anchoredPosition().y, 300, 0.5f);

  // Pressing the bar below the handle steps one handle size down.
  Click(kCentre + Vector2(300, -140));
  // The handle now spans -37.5 to 37.5 around the centre, so a press at -140 is on the free track
  // and takes 0.5 to 0.5 - 0.25.
  EXPECT_NEAR(scrollbar->value(), 0.25f, 1e-3f);
}

TEST_F(ControlsTest, AnInputFieldTakesTextWhileFocusedAndReportsTheEndOfEditing) {
  Image* box = MakeImage("Field", Root(), {200, 40});
  auto* field = box->gameObject()->AddComponent<InputField>();
  RectTransform* label = MakeRect("Text", box->transform(), {200, 40});
  field->textComponent = label->gameObject()->AddComponent<Text>();
  field->contentType = InputField::ContentType::IntegerNumber;
  field->characterLimit = 4;
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });

  Events().InjectText("12");  // not focused yet
  EXPECT_EQ(field->text(), "");
  Click(kCentre);
  EXPECT_TRUE(field->isFocused());
  // The letter and the point are dropped, leaving -12345; the limit of 4 counts the minus sign, so
  // -123 remains.
  Events().InjectText("-1a2.345");
  EXPECT_EQ(field->text(), "-123") << "filtered and cut at the limit";
  Events().InjectKey(InputField::Key::Backspace);
  EXPECT_EQ(field->textComponent->text, "-12");
  Events().InjectKey(InputField::Key::Return);
  EXPECT_FALSE(field->isFocused());
  Click(kCentre);
  Click({5, 5});  // pressing elsewhere ends editing too
  // The second entry shows that focusing again keeps the text and that ending an edit is reported
  // even when nothing was typed.
  EXPECT_EQ(ended, (std::vector<std::string>{"-12", "-12"}));
}

}  // namespace
}  // namespace engine::testing
