/*
 * Checks how the event system picks the object under a pointer and routes enter, press, release,
 * click and exit to it. Some tests ask Raycast directly what lies at a point. Others send input
 * through the fixture and compare the static PointerProbe log, in which the order of entries
 * matters. Canvas order, canvas groups, masks and missing raycasters change what can be hit, and
 * the last test destroys objects in the middle of a press. Pointer ids keep inputs apart: -1 is
 * the default mouse pointer, -2 the right button, and touches use 0 and up.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/PointerProbe.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

ENGINE_TEST_TYPE(PointerProbe)

// Destroys its own object (and with it the parent's child under the pointer) as soon as it is pressed.
class SelfDestroyer : public Behaviour, public PointerDownHandler {
  ENGINE_TYPE(SelfDestroyer, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  // The object is gone when this call returns, and this component with it, so nothing may touch a
  // member afterwards.
  void OnPointerDown(PointerEventData&) override { DestroyImmediate(gameObject()); }
};
ENGINE_TEST_TYPE(SelfDestroyer)

class EventSystemTest : public UiFixture {
 protected:
  // The log is static, so each test has to start by emptying it.
  EventSystemTest() { PointerProbe::Calls().clear(); }
  static PointerProbe* Probe(Component* on) { return on->gameObject()->AddComponent<PointerProbe>(); }
  static std::vector<std::string>& Calls() { return PointerProbe::Calls(); }
  using Strings = std::vector<std::string>;
};

TEST_F(EventSystemTest, PressReleaseAndClickGoToTheNearestHandlerAbove) {
  Image* panel = MakeImage("Panel", Root(), {300, 200});
  PointerProbe* probe = Probe(panel);
  Image* icon = MakeImage("Icon", panel->transform(), {50, 50});  // no handler of its own

  // The ray hits the icon, which handles nothing, so the events climb to the panel. The 1 px of
  // travel before release is still a click.
  Down(kCentre + Vector2(5, 5));
  Up(kCentre + Vector2(6, 5));
  EXPECT_EQ(Calls(), (Strings{"Panel:Enter", "Panel:Down", "Panel:Up", "Panel:Click"}));
  EXPECT_EQ(probe->last.pointerId, -1);
  EXPECT_EQ(probe->last.pressPosition, kCentre + Vector2(5, 5));
  EXPECT_EQ(probe->last.position, kCentre + Vector2(6, 5));
  // The ray cast result keeps the graphic that was hit, even though the panel handled the event.
  EXPECT_EQ(probe->last.pointerCurrentRaycast.gameObject.Get(), icon->gameObject());
  EXPECT_EQ(probe->last.clickCount, 1);

  // Releasing off the pressed object releases it without a click.
  Calls().clear();
  Down(kCentre);
  Up({10, 10});
  // There is no Enter because the pointer never left the panel after the first click. The release
  // is delivered before the hover is updated, so Up precedes Exit.
  EXPECT_EQ(Calls(), (Strings{"Panel:Down", "Panel:Up", "Panel:Exit"}));

  // The right button presses and clicks with its own id but does not hover.
  Calls().clear();
  Click(kCentre, -2);
  // The mouse was last at (10, 10), outside the panel, so a hover caused by this click would show
  // up as an Enter entry.
  EXPECT_EQ(Calls(), (Strings{"Panel:Down", "Panel:Up", "Panel:Click"}));
  EXPECT_EQ(probe->last.button, PointerEventData::InputButton::Right);
}

// Listens for releases only.
class ReleaseOnly : public Behaviour, public PointerUpHandler {
  ENGINE_TYPE(ReleaseOnly, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  void OnPointerUp(PointerEventData&) override { ++releases; }
  int releases = 0;
};
ENGINE_TEST_TYPE(ReleaseOnly)

TEST_F(EventSystemTest, AReleaseOnlyListenerGetsTheRelease) {
  Image* img = MakeImage("MoreGames", Root(), {100, 100});
  auto* listener = img->gameObject()->AddComponent<ReleaseOnly>();
  // The object handles neither press nor click, so the release must reach it without a press
  // handler having been found first.
  Click(kCentre);
  EXPECT_EQ(listener->releases, 1);
}

TEST_F(EventSystemTest, TheTopmostGraphicInDrawOrderTakesThePointer) {
  Image* first = MakeImage("First", Root(), {200, 200});
  // Measured from the centre, First covers x from -100 to 100 and Second from -50 to 150, so they
  // overlap between -50 and 100.
  Image* second = MakeImage("Second", Root(), {200, 200}, {50, 0});
  Probe(first);
  Probe(second);
  // A second canvas created later but sorted below the first one.
  GameObject* lowObject = GameObject::Create("LowCanvas");
  auto* low = lowObject->AddComponent<Canvas>();
  // A canvas takes part in ray casts only with a raycaster; without one, Low could not be hit at
  // all.
  lowObject->AddComponent<GraphicRaycaster>();
  low->sortingOrder = -5;
  Probe(MakeImage("Low", low->transform(), {1280, 720}));

  struct Case {
    Vector2 at;
    const char* hit;
  };
  const Case cases[] = {
      {kCentre + Vector2(-80, 0), "First"},   // only the first covers it
      {kCentre + Vector2(0, 0), "Second"},    // both: the later sibling draws on top
      {kCentre + Vector2(140, 0), "Second"},  // only the second
      {{20, 20}, "Low"},                      // outside both: the lower canvas
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Events().Raycast(c.at).gameObject->name(), c.hit) << c.at.x;
  }

  // Raising the second canvas's order above ours puts its full-screen image on top.
  low->sortingOrder = 5;
  EXPECT_EQ(Events().Raycast(kCentre).gameObject->name(), "Low");
}

TEST_F(EventSystemTest, CanvasGroupsDecideWhatBlocksAndWhatReacts) {
  struct Case {
    const char* name;
    float alpha;
    bool interactable, blocksRaycasts;
    const char* hit;  // what the ray cast finds at the centre
    int clicks;       // clicks the front button gets
  };
  const Case cases[] = {
      {"plain", 1, true, true, "Front", 1},
      {"transparent still blocks", 0, true, true, "Front", 1},
      {"not blocking lets the pointer through", 1, true, false, "Back", 0},
      {"not interactable blocks but does not click", 1, false, true, "Front", 0},
  };
  for (const auto& c : cases) {
    // Back is created before the group, so the group draws over it; Back can be hit only when the
    // group lets the pointer through.
    Image* back = MakeImage("Back", Root(), {400, 400});
    RectTransform* group = MakeRect("Group", Root(), {400, 400});
    auto* cg = group->gameObject()->AddComponent<CanvasGroup>();
    cg->alpha = c.alpha;
    cg->interactable = c.interactable;
    cg->blocksRaycasts = c.blocksRaycasts;
    Image* front = MakeImage("Front", group, {100, 100});
    auto* button = front->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    EXPECT_EQ(Events().Raycast(kCentre).gameObject->name(), c.hit) << c.name;
    Click(kCentre);
    EXPECT_EQ(clicks, c.clicks) << c.name;
    // Alpha multiplies down from the group (the disabled tint on top of it).
    EXPECT_FLOAT_EQ(front->FinalColor().a, c.alpha * front->tint.a) << c.name;
    // Both are removed at once, because leftovers would still lie at the centre when the next case
    // casts its ray.
    DestroyImmediate(back->gameObject());
    DestroyImmediate(group->gameObject());
  }
}

TEST_F(EventSystemTest, AGroupThatIgnoresItsParentsStartsAfresh) {
  RectTransform* outer = MakeRect("Outer", Root(), {400, 400});
  auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
  outerGroup->blocksRaycasts = false;
  outerGroup->alpha = 0.5f;
  RectTransform* inner = MakeRect("Inner", outer, {400, 400});
  // Had the parents counted, the outer group would make the image unhittable and halve its alpha.
  // The inner group's own defaults apply instead, so the ray hits and alpha is 1.
  inner->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  Image* img = MakeImage("Img", inner, {100, 100});
  EXPECT_EQ(Events().Raycast(kCentre).gameObject.Get(), img->gameObject());
  EXPECT_FLOAT_EQ(img->FinalColor().a, 1.0f);
}

TEST_F(EventSystemTest, EnterAndExitStopAtTheCommonParent) {
  Image* parent = MakeImage("Parent", Root(), {400, 200});
  Image* a = MakeImage("A", parent->transform(), {100, 100}, {-100, 0});
  Image* b = MakeImage("B", parent->transform(), {100, 100}, {100, 0});
  Probe(parent);
  Probe(a);
  Probe(b);

  Move(kCentre + Vector2(-100, 0));
  // Enter runs from the hit object outwards to its ancestors, and so does Exit below.
  EXPECT_EQ(Calls(), (Strings{"A:Enter", "Parent:Enter"}));
  Calls().clear();
  Move(kCentre + Vector2(100, 0));
  // Both children lie inside Parent, so the pointer has not left it and it gets neither Exit nor
  // Enter.
  EXPECT_EQ(Calls(), (Strings{"A:Exit", "B:Enter"}));
  EXPECT_TRUE(Events().IsPointerOverGameObject(-1));
  Calls().clear();
  Move({5, 5});
  EXPECT_EQ(Calls(), (Strings{"B:Exit", "Parent:Exit"}));
  EXPECT_FALSE(Events().IsPointerOverGameObject(-1));
}

TEST_F(EventSystemTest, TouchesAreTrackedApartAndLeaveOnRelease) {
  Image* left = MakeImage("Left", Root(), {100, 100}, {-200, 0});
  Image* right = MakeImage("Right", Root(), {100, 100}, {200, 0});
  Probe(left);
  Probe(right);
  Down(kCentre + Vector2(-200, 0), 0);
  Down(kCentre + Vector2(200, 0), 1);
  Up(kCentre + Vector2(-200, 0), 0);
  // A lifted finger no longer hovers, so Exit follows the click. A mouse pointer stays over the
  // object after its release and gets no such Exit.
  EXPECT_EQ(Calls(),
            (Strings{"Left:Enter", "Left:Down", "Right:Enter", "Right:Down", "Left:Up", "Left:Click", "Left:Exit"}));
  EXPECT_EQ(Events().GetPointerData(0), nullptr);
  // This has to be an ASSERT, since the next line follows the pointer. The second touch must keep
  // its press although the first has ended.
  ASSERT_NE(Events().GetPointerData(1), nullptr);
  EXPECT_EQ(Events().GetPointerData(1)->pointerPress.Get(), right->gameObject());
}

TEST_F(EventSystemTest, AMaskClipsWhatThePointerCanHit) {
  Image* window = MakeImage("Window", Root(), {100, 100});
  window->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  Image* wide = MakeImage("Wide", window->transform(), {400, 100});
  Rect clip;
  ASSERT_TRUE(wide->ClipRect(clip));
  // The clip is the window's rectangle in screen space: 100 x 100 around the centre (640, 360)
  // starts at (590, 310).
  ExpectRect(clip, {590, 310, 100, 100});
  EXPECT_EQ(Events().Raycast(kCentre + Vector2(30, 0)).gameObject.Get(), wide->gameObject());
  // Wide reaches 200 px to each side of the centre, so a point at 150 is on the image but outside
  // the mask, and nothing is hit.
  EXPECT_FALSE(Events().Raycast(kCentre + Vector2(150, 0)).isValid());
  // The hidden mask graphic still takes pointers but is not drawn.
  EXPECT_FALSE(window->IsDrawn());
  EXPECT_TRUE(wide->IsDrawn());
}

TEST_F(EventSystemTest, ACanvasWithoutRaycasterIgnoresPointers) {
  GameObject* g = GameObject::Create("Silent");
  auto* silent = g->AddComponent<Canvas>();
  // By order and size this canvas would win every point on the screen; only the absent raycaster
  // lets Below be hit.
  silent->sortingOrder = 10;
  MakeImage("Cover", silent->transform(), {1280, 720});
  Image* below = MakeImage("Below", Root(), {100, 100});
  EXPECT_EQ(Events().Raycast(kCentre).gameObject.Get(), below->gameObject());
}

TEST_F(EventSystemTest, ATargetDestroyedBetweenPressAndReleaseGetsNothingMore) {
  Image* img = MakeImage("Doomed", Root(), {100, 100});
  auto* button = img->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Down(kCentre);
  // The press is still held here, so the move and release that follow must cope with a pressed
  // object that no longer exists.
  DestroyImmediate(img->gameObject());
  Move(kCentre + Vector2(40, 0));
  Up(kCentre);
  EXPECT_EQ(clicks, 0);

  // A handler that destroys the pressed object at once, while the press is being handled.
  Image* parent = MakeImage("Parent", Root(), {200, 200});
  PointerProbe* probe = Probe(parent);
  Image* bomb = MakeImage("Bomb", parent->transform(), {100, 100});
  bomb->gameObject()->AddComponent<SelfDestroyer>();
  Calls().clear();
  // The drag goes on after the press has destroyed its target, with the parent's probe as a
  // possible receiver.
  DragPath(kCentre, kCentre + Vector2(50, 0));
  // No children left proves that the press reached the bomb; without this, the checks for an empty
  // log would prove little.
  EXPECT_EQ(probe->transform()->childCount(), 0);
  EXPECT_EQ(Log().Count(LogLevel::Error), 0);
  EXPECT_EQ(Log().Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace engine::testing
