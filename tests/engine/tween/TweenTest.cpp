/*
 * Plays tweens, sequences and shakes frame by frame and compares the animated values, the
 * callbacks and the number of live tweens with figures worked out by hand. Tests on the TweenTest
 * fixture run with a live runtime: they create tweens, then call Step(n), and with the usual frame
 * of 0.1 s that is n tenths of a second of unscaled time. Eases and curves depend only on their
 * input and are tested without a runtime. Many tests step a frame or two past a tween's duration,
 * which leaves room for the rounding of summed frame times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// Covers the rounding of summed 0.1f frames, yet is far below what one frame moves: a linear tween
// from 0 to 1 in a second advances by 0.1 each frame.
constexpr float kTol = 1e-4f;

// Compares axis by axis, so the message shows which one is off. A failure is reported at these
// lines, not at the caller's, which matters when a test calls this several times.
void ExpectNear(Vector3 a, Vector3 b, float tol = kTol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Frames of 0.1 s keep the arithmetic of the expectations simple.
class TweenTest : public testing::RuntimeFixture {
 protected:
  // Set in the constructor, so it holds before a test body runs; a test that needs finer frames
  // sets its own time first, as the shake test does.
  TweenTest() { SetFrameTime(0.1f); }
  Transform* NewTransform(const char* name = "t") { return GameObject::Create(name)->transform(); }
};

// ---- eases
// -----------------------------------------------------------------------------------------------------------

TEST(EasingTest, KnownPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Worked by hand: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, OutQuint at 0.5 is 1 - 0.5^5 =
  // 0.96875, InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2 and InOutExpo at 0.25 is half of 2^-5, or
  // 0.015625. An Out ease mirrors its In ease, Out(t) = 1 - In(1 - t), so the bounce pair at 0.5
  // adds up to 1, and so does the back pair.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 0.5f, 1 - std::cos(Mathf::PI / 4)},
      {Ease::OutSine, 0.5f, std::sin(Mathf::PI / 4)},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutCirc, 0.4f, 0.8f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutElastic, 0.075f, 1.0f},
      {Ease::Unset, 0.5f, 0.75f},  // the default ease is OutQuad
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f) << EnumName(c.ease) << " at " << c.t;
}

TEST(EasingTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (Ease e : EnumValues<Ease>()) {
    // Exact on purpose of the contract, not within a tolerance: the plain formula 2^(10(t - 1)) of
    // an exponential ease gives about 0.001 at 0, so the ends have to be pinned. NaN counts as the
    // start.
    EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f) << EnumName(e);
    EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f) << EnumName(e);
    EXPECT_EQ(Easing::Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.0f) << EnumName(e);
    // Only the back and elastic eases may leave 0..1 on the way.
    const std::string name = EnumName(e);
    // The exemption goes by the enum name. A new ease that overshoots needs one of these words in
    // its name or its own exemption here, or the range check below fails for it.
    if (name.find("Back") != std::string::npos || name.find("Elastic") != std::string::npos) continue;
    for (float t = 0.05f; t < 1; t += 0.05f) {
      const float v = Easing::Evaluate(e, t);
      EXPECT_GE(v, -1e-6f) << name << " at " << t;
      EXPECT_LE(v, 1 + 1e-6f) << name << " at " << t;
    }
  }
}

TEST(EasingTest, CurveIsReadOverItsKeyRange) {
  // A curve authored from 0 to 2 seconds: the middle of the tween reads the curve at 1.
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_NEAR(Easing::Evaluate(curve, 0.5f), 2.0f, 1e-5f);
  // Only the time axis is scaled to the tween. The value comes out as authored, so the end reads 4
  // and not 1.
  EXPECT_NEAR(Easing::Evaluate(curve, 1.0f), 4.0f, 1e-5f);
  // A curve without keys has no range to read over and gives 0.
  EXPECT_EQ(Easing::Evaluate(AnimationCurve(), 0.5f), 0.0f);
}

// ---- animation curves
// ------------------------------------------------------------------------------------------------

TEST(AnimationCurveTest, HermiteSegmentsAndWrapModes) {
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3 with flat tangents
  // Outside the keys the default wrap modes hold the nearest end: the first value before time 0,
  // the last one after time 1.
  EXPECT_EQ(ease.Evaluate(-3), 0.0f);
  EXPECT_EQ(ease.Evaluate(7), 1.0f);

  AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 2);
  // The line has the value 2t. Loop takes 1.25 to 0.25 and reads 0.5; ping-pong reflects it to
  // 0.75 and reads 1.5. Before the first key, -0.25 reflects to 0.25 and reads 0.5. The two ends
  // have separate modes.
  line.postWrapMode = CurveWrapMode::Loop;
  EXPECT_NEAR(line.Evaluate(1.25f), 0.5f, 1e-5f);
  line.postWrapMode = CurveWrapMode::PingPong;
  EXPECT_NEAR(line.Evaluate(1.25f), 1.5f, 1e-5f);
  line.preWrapMode = CurveWrapMode::PingPong;
  EXPECT_NEAR(line.Evaluate(-0.25f), 0.5f, 1e-5f);

  // An infinite tangent holds the value until the next key (a step).
  AnimationCurve step({Keyframe(0, 1, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 5)});
  // Just before the second key the first value still holds; exactly at its time the new value
  // applies, with no blend between them.
  EXPECT_EQ(step.Evaluate(0.9f), 1.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

// AddKey returns the key's index in time order, or -1 when it refuses a key. The key at time 1 is
// added first but moves to index 1 once the key at time 0 exists. A NaN time has no place in that
// order and is refused.
TEST(AnimationCurveTest, KeysStaySortedAndUnique) {
  AnimationCurve c;
  EXPECT_EQ(c.Evaluate(1), 0.0f);  // empty
  c.AddKey(1, 10);
  EXPECT_EQ(c.Evaluate(-5), 10.0f);  // one key answers everywhere
  c.AddKey(0, 0);
  EXPECT_EQ(c.AddKey(1, 20), 1);  // replaces the key at the same time
  ASSERT_EQ(c.length(), 2);
  EXPECT_EQ(c.keys()[0].time, 0.0f);
  EXPECT_EQ(c.keys()[1].value, 20.0f);
  EXPECT_EQ(c.AddKey(std::numeric_limits<float>::quiet_NaN(), 3), -1);
  // An index past the end is ignored, so only the next call removes a key, the one at time 0.
  c.RemoveKey(7);
  c.RemoveKey(0);
  EXPECT_EQ(c.length(), 1);
}

// ---- end values
// ------------------------------------------------------------------------------------------------------

TEST_F(TweenTest, ShortcutsReachTheirEndValues) {
  Transform* parent = NewTransform("parent");
  // The offset tells world from local coordinates: MoveY leaves the world x at the parent's 10,
  // while LocalMoveZ leaves the local x at 0.
  parent->SetPosition({10, 0, 0});
  struct Case {
    const char* name;
    std::function<TweenPtr(Transform*)> start;
    std::function<Vector3(Transform*)> read;
    Vector3 expected;
  };
  const std::vector<Case> cases = {
      {"Move",
       [](Transform* t) {
         return TransformTween::Move(t, {1, 2, 3}, 1);
       },
       [](Transform* t) { return t->position(); },
       {1, 2, 3}},
      {"MoveY",
       [](Transform* t) { return TransformTween::MoveY(t, 5, 1); },
       [](Transform* t) { return t->position(); },
       {10, 5, 0}},
      {"LocalMove",
       [](Transform* t) {
         return TransformTween::LocalMove(t, {1, 2, 3}, 1);
       },
       [](Transform* t) { return t->localPosition(); },
       {1, 2, 3}},
      {"LocalMoveZ",
       [](Transform* t) { return TransformTween::LocalMoveZ(t, -4, 1); },
       [](Transform* t) { return t->localPosition(); },
       {0, 0, -4}},
      {"Scale",
       [](Transform* t) { return TransformTween::Scale(t, 2.5f, 1); },
       [](Transform* t) { return t->localScale(); },
       {2.5f, 2.5f, 2.5f}},
      {"LocalRotate",
       [](Transform* t) {
         // Rotations are compared by where they send the forward vector, since different Euler
         // angles can describe the same rotation. A yaw of 90 degrees takes +z to +x.
         return TransformTween::LocalRotate(t, {0, 90, 0}, 1);
       },
       [](Transform* t) { return t->localRotation() * Vector3::Forward(); },
       {1, 0, 0}},
      {"Rotate",
       [](Transform* t) {
         // A negative turn about x tips the forward upwards, so -90 degrees takes +z to +y.
         return TransformTween::Rotate(t, {-90, 0, 0}, 1);
       },
       [](Transform* t) { return t->rotation() * Vector3::Forward(); },
       {0, 1, 0}},
  };
  for (const Case& c : cases) {
    Transform* t = NewTransform(c.name);
    // With false the child keeps its local position of zero and so starts at the parent's place,
    // which the x of 10 in the MoveY case relies on.
    t->SetParent(parent, false);
    // OutBack runs past the target before it settles, so the check also shows that the last write
    // is the end value itself and not an overshoot. Twelve frames cover the one second.
    c.start(t)->SetEase(Ease::OutBack);
    Step(12);
    ExpectNear(c.read(t), c.expected);
    // A finished tween must be gone from its target, not merely stand still.
    EXPECT_FALSE(Tween::IsTweening(t)) << c.name;
  }
}

TEST_F(TweenTest, GetterSetterTweensOfEachValueKind) {
  // The getters and setters below refer to these locals, so the tweens have to be over before the
  // test returns; eleven frames cover the longest one.
  float f = 1;
  Vector2 v2{0, 0};
  Color c = Color::Black();
  auto ft = Tween::To<float>([&] { return f; }, [&](float x) { f = x; }, 3.0f, 1.0f);
  ft->SetEase(Ease::Linear);
  // Half a second long, so it is at its end when the first check comes and its ease plays no part
  // there.
  Tween::To<Vector2>([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2(4, -2), 0.5f);
  Tween::To<Color>([&] { return c; }, [&](Color x) { c = x; }, Color(1, 0.5f, 0, 0), 1.0f);
  Step(5);
  EXPECT_NEAR(f, 2.0f, kTol);  // halfway, linear
  EXPECT_NEAR(v2.x, 4, kTol);
  EXPECT_NEAR(v2.y, -2, kTol);
  Step(6);
  EXPECT_NEAR(f, 3.0f, kTol);
  EXPECT_EQ(c, Color(1, 0.5f, 0, 0));
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelayAndRelativeEndsAreOffsets) {
  Transform* t = NewTransform();
  TransformTween::LocalMoveX(t, 2, 1)->SetDelay(0.5f)->SetRelative();
  Step(2);
  t->SetLocalPosition({5, 0, 0});  // moved during the delay: the tween starts from here
  // Three more frames of delay and ten of movement, with some to spare. The end is 5 + 2 = 7; a
  // start read when the tween was created would have given 2.
  Step(20);
  EXPECT_NEAR(t->localPosition().x, 7, kTol);
  TransformTween::LocalMoveX(t, 2, 1)->SetRelative();
  Step(11);
  EXPECT_NEAR(t->localPosition().x, 9, kTol);  // showing twice moves twice as far
}

// ---- loops
// -----------------------------------------------------------------------------------------------------------

TEST_F(TweenTest, LoopTypes) {
  struct Case {
    LoopType type;
    int loops;
    float at15, at25, end;  // values after 1.5 s, 2.5 s and once finished
  };
  // Each pass runs linearly from 0 to 10 in one second. At 1.5 s the second pass is half done:
  // Restart and Yoyo both read 5, one going up and the other coming down. Incremental starts each
  // pass where the last one ended, so it reads 10 + 5 = 15, then 20 + 5 = 25, and ends at 30.
  const Case cases[] = {
      {LoopType::Restart, 3, 5, 5, 10},
      {LoopType::Yoyo, 3, 5, 5, 10},
      {LoopType::Yoyo, 2, 5, 0, 0},  // an even number of yoyo passes ends where it began
      {LoopType::Incremental, 3, 15, 25, 30},
  };
  for (const Case& c : cases) {
    float v = 0;
    auto tw = Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f);
    tw->SetEase(Ease::Linear)->SetLoops(c.loops, c.type);
    int completions = 0;
    tw->OnComplete([&] { ++completions; });
    Step(15);
    EXPECT_NEAR(v, c.at15, kTol) << EnumName(c.type) << " x" << c.loops;
    Step(10);
    // With two passes the tween is already over at 2.5 s; its resting value is checked further
    // down.
    if (c.loops >= 3) {
      EXPECT_NEAR(v, c.at25, kTol) << EnumName(c.type) << " x" << c.loops;
    }
    Step(10);
    EXPECT_NEAR(v, c.end, kTol) << EnumName(c.type) << " x" << c.loops;
    // Completion belongs to the whole tween, so it is reported once and not for each pass.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tw->IsActive());
  }
}

TEST_F(TweenTest, EndlessYoyoNeverCompletes) {
  Transform* t = NewTransform();
  bool completed = false;
  TransformTween::LocalRotate(t, {0, 0, 84}, 0.5f)
      ->SetEase(Ease::Linear)
      ->SetLoops(-1, LoopType::Yoyo)
      ->OnComplete([&] { completed = true; });
  Step(25);  // 2.5 s = five passes: on the way back, at the far end
  EXPECT_NEAR(t->localEulerAngles().z, 84, 1e-2f);
  Step(5);  // six passes: back at the start
  // The angle may read as slightly below 360 instead of slightly above 0. DeltaAngle measures the
  // way round the circle, so both count as near the start.
  EXPECT_NEAR(Mathf::DeltaAngle(t->localEulerAngles().z, 0), 0, 1e-2f);
  // Another 60 s, or 120 passes of half a second, without completion.
  Step(600);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(Tween::IsTweening(t));
}

// ---- rotate modes
// ----------------------------------------------------------------------------------------------------

TEST_F(TweenTest, RotateModes) {
  struct Case {
    RotateMode mode;
    // The meaning of the end depends on the mode: an orientation to reach for the first two cases,
    // a turn to add to the start for the last two.
    Vector3 startEuler, end;
    Vector3 halfwayForward;  // the object's forward after half the tween
    Vector3 endForward;
  };
  // The sine and cosine of 45 degrees, which is half of the 90-degree turns below.
  const float s = std::sqrt(0.5f);
  const Case cases[] = {
      // The short way from 350 to 80 degrees about y passes through 35.
      {RotateMode::Fast,
       {0, 350, 0},
       {0, 80, 0},
       {std::sin(35 * Mathf::Deg2Rad), 0, std::cos(35 * Mathf::Deg2Rad)},
       {std::sin(80 * Mathf::Deg2Rad), 0, std::cos(80 * Mathf::Deg2Rad)}},
      // The numeric difference: from 0 to -360 is a whole turn, halfway faces backwards.
      {RotateMode::FastBeyond360, {0, 0, 0}, {0, -360, 0}, {0, 0, -1}, {0, 0, 1}},
      // A turn added about the parent's y axis, and about the object's own y axis: rolled 90 degrees first, that
      // axis points along -x, so the turn tips the forward up instead.
      {RotateMode::WorldAxisAdd, {0, 0, 90}, {0, 90, 0}, {s, 0, s}, {1, 0, 0}},
      {RotateMode::LocalAxisAdd, {0, 0, 90}, {0, 90, 0}, {0, s, s}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    Transform* t = NewTransform();
    t->SetLocalEulerAngles(c.startEuler);
    // Linear, so that half the time is also half the angle; under the default OutQuad the turn
    // would be three quarters done by then.
    TransformTween::LocalRotate(t, c.end, 1, c.mode)->SetEase(Ease::Linear);
    Step(5);
    ExpectNear(t->localRotation() * Vector3::Forward(), c.halfwayForward, 1e-3f);
    Step(6);
    ExpectNear(t->localRotation() * Vector3::Forward(), c.endForward, 1e-3f);
  }
}

// A full turn in ten frames is -36 degrees a frame. Where a pass ends at -360 and the next starts
// at 0 the object faces the same way, so the step across that seam has to be -36 as well, with no
// pause or jump. Twenty frames take in the seam after the tenth.
TEST_F(TweenTest, BeyondThreeSixtyEndlessRestartSpinsSteadily) {
  Transform* t = NewTransform();
  TransformTween::LocalRotate(t, {0, 0, -360}, 1, RotateMode::FastBeyond360)
      ->SetEase(Ease::Linear)
      ->SetLoops(-1, LoopType::Restart);
  std::vector<float> angles;
  for (int i = 0; i < 20; ++i) {
    Step();
    angles.push_back(t->localEulerAngles().z);
  }
  for (size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(Mathf::DeltaAngle(angles[i - 1], angles[i]), -36, 1e-2f);
}

// ---- time
// ------------------------------------------------------------------------------------------------------------

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
  Time::SetTimeScale(0);
  Transform* scaled = NewTransform("scaled");
  Transform* real = NewTransform("real");
  TransformTween::LocalMoveX(scaled, 1, 1)->SetEase(Ease::Linear);
  TransformTween::LocalMoveX(real, 1, 1)->SetEase(Ease::Linear)->SetIgnoreTimeScale();
  int scaledCalls = 0, realCalls = 0;
  // The last argument decides which clock the delay follows: false for game time, which stands
  // still here, true for real time.
  Tween::DelayedCall(
      0.5f, [&] { ++scaledCalls; }, false);
  Tween::DelayedCall(
      0.5f, [&] { ++realCalls; }, true);
  // Six real frames are 0.6 s, enough for the unscaled half-second call and for 0.6 of the
  // unscaled move.
  Step(6);
  EXPECT_EQ(scaled->localPosition().x, 0.0f);
  EXPECT_NEAR(real->localPosition().x, 0.6f, kTol);
  EXPECT_EQ(scaledCalls, 0);
  EXPECT_EQ(realCalls, 1);
  Time::SetTimeScale(0.5f);
  // Ten frames at half speed add up to the 0.5 s that the scaled call waits for and put the scaled
  // move halfway. The count of the real call stays at 1, so it fires once only.
  Step(10);  // 0.5 s of game time
  EXPECT_NEAR(scaled->localPosition().x, 0.5f, kTol);
  EXPECT_EQ(scaledCalls, 1);
  EXPECT_EQ(realCalls, 1);
}

// ---- kill and complete
// -----------------------------------------------------------------------------------------------

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
  struct Case {
    const char* name;
    std::function<int(Transform*)> kill;
    int expectedCount;
    float expectedX;
    int completions;
  };
  // Two tweens run on the transform, but only the move has the id "x", hence a count of 2 by
  // target and 1 by id. After five of ten frames the move stands at 0.5; completing takes it to 1
  // and runs OnComplete, while a plain kill leaves it there and doesn't.
  const std::vector<Case> cases = {
      {"by target", [](Transform* t) { return Tween::Kill(t); }, 2, 0.5f, 0},
      {"by target, completing", [](Transform* t) { return Tween::Kill(t, true); }, 2, 1.0f, 2},
      {"by id", [](Transform*) { return Tween::KillById("x"); }, 1, 0.5f, 0},
      {"by id, completing", [](Transform*) { return Tween::KillById("x", true); }, 1, 1.0f, 1},
      {"complete by target", [](Transform* t) { return Tween::CompleteTarget(t); }, 2, 1.0f, 2},
      {"all", [](Transform*) { return Tween::KillAll(); }, 2, 0.5f, 0},
  };
  for (const Case& c : cases) {
    Transform* t = NewTransform(c.name);
    int completions = 0, kills = 0;
    TransformTween::LocalMoveX(t, 1, 1)
        ->SetEase(Ease::Linear)
        ->SetId("x")
        ->OnComplete([&] { ++completions; })
        ->OnKill([&] { ++kills; });
    TransformTween::Scale(t, 2, 1)->OnComplete([&] { ++completions; })->OnKill([&] { ++kills; });
    Step(5);
    EXPECT_EQ(c.kill(t), c.expectedCount) << c.name;
    EXPECT_NEAR(t->localPosition().x, c.expectedX, kTol) << c.name;
    EXPECT_EQ(completions, c.completions) << c.name;
    // OnKill runs for every tween the call ended, with or without completion, so the returned
    // count serves as the expected number of kills too.
    EXPECT_EQ(kills, c.expectedCount) << c.name;
    Step(10);
    EXPECT_NEAR(t->localPosition().x, c.expectedX, kTol) << c.name << ": killed tweens stay where they stood";
    // The callbacks refer to counters of this round, so no tween may outlive it; a leftover would
    // also upset the count in the "all" case.
    Tween::KillAll();
  }
}

TEST_F(TweenTest, IdsOfTextAndObjects) {
  Transform* t = NewTransform();
  GameObject* owner = GameObject::Create("owner");
  float v = 0;
  // Tagged with an object but given no target. The pair of checks below shows that lookups by id
  // and by target are kept apart.
  Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)->SetId(owner);
  Tween::DelayedCall(
      1, [] {}, true)
      ->SetId("DelayCounter");
  TransformTween::LocalMoveX(t, 1, 1);
  EXPECT_TRUE(Tween::IsTweeningById(owner));
  EXPECT_FALSE(Tween::IsTweening(owner));  // an id is not a target
  EXPECT_EQ(Tween::KillById("DelayCounter"), 1);
  // The first call already removed it, so a second one finds nothing and returns 0.
  EXPECT_EQ(Tween::KillById("DelayCounter"), 0);
  EXPECT_EQ(Tween::KillById(owner), 1);
  // The call and the tagged tween are gone; only the move, which has no id, is left.
  EXPECT_EQ(Tween::ActiveCount(), 1);
}

TEST_F(TweenTest, CompleteNowOnASingleTween) {
  Transform* t = NewTransform();
  int completions = 0;
  auto tw = TransformTween::LocalMove(t, {3, 0, 0}, 2)->SetDelay(5)->OnComplete([&] { ++completions; });
  tw->Complete();  // before it even started: the start is read, then the end applied
  ExpectNear(t->localPosition(), {3, 0, 0});
  EXPECT_EQ(completions, 1);
  // On a finished tween both calls do nothing, so the callback count stays at 1.
  tw->Complete();
  tw->Kill(true);
  EXPECT_EQ(completions, 1);
  // An endless tween completes at the end of the loop it is in.
  auto endless = TransformTween::LocalMoveY(t, 1, 1)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
  Step(13);  // in the second pass, coming back
  // After 1.3 s the yoyo is in its second pass, which runs from 1 back to 0. Completing goes to
  // the end of that pass, so y lands on 0 and not on 1.
  endless->Complete();
  EXPECT_NEAR(t->localPosition().y, 0, kTol);
  EXPECT_FALSE(endless->IsActive());
}

TEST_F(TweenTest, DestroyedTargetIsDroppedWithoutCallingIntoIt) {
  for (bool immediate : {true, false}) {
    GameObject* g = GameObject::Create("doomed");
    int sets = 0, callbacks = 0;
    // The first argument ties the tween to the object's life. The getter and setter never touch
    // the object, so the counters alone show whether the tween still ran. OnKill is counted too:
    // losing the target must not call even that.
    Tween::To<float>(
        g, [] { return 0.0f; }, [&](float) { ++sets; }, 1.0f, 1.0f)
        ->OnUpdate([&] { ++callbacks; })
        ->OnComplete([&] { ++callbacks; })
        ->OnKill([&] { ++callbacks; });
    TransformTween::Move(g->transform(), {1, 1, 1}, 1);
    Step(2);
    int setsBefore = sets;
    int callbacksBefore = callbacks;
    if (immediate) {
      // Gone at once, so the counts taken just before are final.
      DestroyImmediate(g);
    } else {
      Destroy(g);  // deferred: the object answers until the end of this frame
      Step();
      // The frame in which the object was still alive may have called the setter and OnUpdate once
      // more, so the counts are taken again after it.
      setsBefore = sets;
      callbacksBefore = callbacks;
    }
    Step(20);
    EXPECT_EQ(sets, setsBefore) << immediate;
    EXPECT_EQ(callbacks, callbacksBefore) << immediate;
    // The move on the object's transform has to be dropped as well, not only the tween that named
    // the object.
    EXPECT_EQ(Tween::ActiveCount(), 0) << immediate;
  }
}

TEST_F(TweenTest, SequencePlaysOnWhenANestedTargetDies) {
  GameObject* doomed = GameObject::Create("doomed");
  Transform* kept = NewTransform("kept");
  int sets = 0;
  bool done = false;
  auto seq = Tween::NewSequence();
  // Both tweens start at 0 and the longer one sets the length of 1 s. The object dies at 0.2 s,
  // while both are running; the other move must still reach its end and the sequence must still
  // complete.
  seq->Append(Tween::To<float>(
                  doomed, [] { return 0.0f; }, [&](float) { ++sets; }, 1.0f, 0.5f))
      ->Join(TransformTween::LocalMoveX(kept, 1, 1)->SetEase(Ease::Linear));
  seq->OnComplete([&] { done = true; });
  Step(2);
  const int setsBefore = sets;
  DestroyImmediate(doomed);
  Step(10);
  EXPECT_EQ(sets, setsBefore);
  EXPECT_NEAR(kept->localPosition().x, 1, kTol);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  Transform* t = NewTransform();
  std::vector<std::string> order;
  // The callback runs while tweens are being updated, so it tests both a kill and a new start at
  // that moment. The order inside matters: the kill comes first, or it would end the new tween on
  // the same target.
  TransformTween::LocalMoveX(t, 1, 0.2f)->OnComplete([&, t] {
    order.push_back("first done");
    Tween::Kill(t);  // the finishing tween itself is already out of reach
    TransformTween::LocalMoveX(t, 2, 0.2f)->OnComplete([&] { order.push_back("second done"); });
  });
  Step(2);
  EXPECT_EQ(order, std::vector<std::string>{"first done"});
  // Still 1: the tween started by the callback has not moved anything in the frame that created
  // it.
  EXPECT_NEAR(t->localPosition().x, 1, kTol);
  // Two frames of movement for the 0.2 s, plus one to spare.
  Step(3);
  EXPECT_EQ(order, (std::vector<std::string>{"first done", "second done"}));
  EXPECT_NEAR(t->localPosition().x, 2, kTol);
}

// ---- sequences
// -------------------------------------------------------------------------------------------------------

TEST_F(TweenTest, SequenceTiming) {
  Transform* a = NewTransform("a");
  Transform* b = NewTransform("b");
  std::vector<std::string> log;
  auto note = [&](const char* what) {
    // Each callback logs its label with the frame it ran in, such as "middle@15", so one
    // comparison covers both order and timing. The label is copied, because the parameter is gone
    // once this function has returned.
    return [&log, what] { log.push_back(what + std::string("@") + std::to_string(Time::frameCount())); };
  };
  auto seq = Tween::NewSequence();
  seq->AppendCallback(note("begin"))
      ->Append(TransformTween::LocalMoveX(a, 1, 1)->SetEase(Ease::Linear))            // 0 .. 1
      ->Join(TransformTween::LocalMoveY(b, 1, 0.5f)->SetEase(Ease::Linear))           // 0 .. 0.5
      ->AppendInterval(0.5f)                                                          // 1 .. 1.5
      ->AppendCallback(note("middle"))                                                // 1.5
      ->Append(TransformTween::LocalMoveX(a, 0, 1)->SetEase(Ease::Linear))            // 1.5 .. 2.5
      ->Insert(0.2f, TransformTween::LocalMoveZ(b, 3, 0.3f)->SetEase(Ease::Linear));  // 0.2 .. 0.5
  seq->OnComplete(note("end"));
  // The appended parts add up, 1 + 0.5 + 1. The joined and inserted moves end at 0.5 s, inside
  // that span, and add nothing.
  EXPECT_NEAR(seq->Duration(), 2.5f, kTol);
  const int f0 = Time::frameCount();
  Step(3);  // 0.3 s
  EXPECT_NEAR(a->localPosition().x, 0.3f, kTol);
  // At 0.3 s y has done 0.3 of its 0.5 s, which is 0.6. The inserted z started at 0.2 s and has
  // done 0.1 of its 0.3 s, a third of the way to 3.
  EXPECT_NEAR(b->localPosition().y, 0.6f, kTol);
  EXPECT_NEAR(b->localPosition().z, 1.0f, kTol);
  Step(9);  // 1.2 s: the first move is done, the interval runs
  EXPECT_NEAR(a->localPosition().x, 1.0f, kTol);
  ExpectNear(b->localPosition(), {0, 1, 3});
  Step(8);  // 2.0 s: halfway back
  EXPECT_NEAR(a->localPosition().x, 0.5f, kTol);
  Step(6);
  EXPECT_NEAR(a->localPosition().x, 0.0f, kTol);
  EXPECT_FALSE(seq->IsActive());
  // The entry at time 0 runs in the first frame after creation, the one at 1.5 s in the fifteenth
  // and the end at 2.5 s in the twenty-fifth.
  EXPECT_EQ(log, (std::vector<std::string>{"begin@" + std::to_string(f0 + 1), "middle@" + std::to_string(f0 + 15),
                                           "end@" + std::to_string(f0 + 25)}));
  // Nested tweens belong to the sequence, not to the manager.
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceLoops) {
  Transform* t = NewTransform();
  int begins = 0;
  auto seq = Tween::NewSequence();
  // Placed at time 0 of the sequence, so it runs once at the start of each pass and counts the
  // passes begun.
  seq->AppendCallback([&] { ++begins; })
      ->Append(TransformTween::LocalMoveX(t, 1, 0.5f)->SetEase(Ease::Linear))
      ->Append(TransformTween::LocalMoveY(t, 1, 0.5f)->SetEase(Ease::Linear));
  seq->SetLoops(3, LoopType::Restart);
  Step(13);  // 1.3 s: the second pass has restarted from the beginning
  // The second pass is 0.3 s old: x has done 0.3 of 0.5 s, or 0.6, and y, which had reached 1, is
  // back at 0 until its turn comes.
  ExpectNear(t->localPosition(), {0.6f, 0, 0});
  EXPECT_EQ(begins, 2);
  Step(20);
  ExpectNear(t->localPosition(), {1, 1, 0});
  EXPECT_EQ(begins, 3);

  Transform* y = NewTransform("yoyo");
  auto yoyo = Tween::NewSequence();
  yoyo->Append(TransformTween::LocalMoveX(y, 1, 0.5f)->SetEase(Ease::Linear))
      ->Append(TransformTween::LocalMoveY(y, 1, 0.5f)->SetEase(Ease::Linear));
  yoyo->SetLoops(-1, LoopType::Yoyo);
  Step(13);  // on the way back: y undone first, then x
  // A backward pass reads the timeline mirrored: 1.3 s stands for 2 - 1.3 = 0.7 s, where x is done
  // and y is at 0.2 / 0.5 = 0.4. Likewise 1.8 s and the later 2.2 s both stand for 0.2 s, so x is
  // 0.4 in both.
  ExpectNear(y->localPosition(), {1, 0.4f, 0});
  Step(5);  // 1.8 s
  ExpectNear(y->localPosition(), {0.4f, 0, 0});
  Step(4);  // 2.2 s: forwards again
  ExpectNear(y->localPosition(), {0.4f, 0, 0});
}

TEST_F(TweenTest, SequenceInsideARestartingSequence) {
  Transform* t = NewTransform();
  int innerCalls = 0;
  auto inner = Tween::NewSequence();
  // The callback sits at the very end of the inner sequence. It has to run once per outer pass, so
  // rewinding the inner sequence must not call it again.
  inner->Append(TransformTween::LocalMoveX(t, 1, 0.5f)->SetEase(Ease::Linear))->AppendCallback([&] { ++innerCalls; });
  auto outer = Tween::NewSequence();
  outer->AppendInterval(0.2f)->Append(inner)->Append(TransformTween::LocalMoveY(t, 1, 0.3f)->SetEase(Ease::Linear));
  outer->SetLoops(2, LoopType::Restart);
  // A nested sequence takes up its own length: 0.2 + 0.5 + 0.3.
  EXPECT_NEAR(outer->Duration(), 1.0f, 1e-5f);
  Step(9);  // 0.9 s: the inner sequence is done, y is on its way
  // The y move begins at 0.7 s, so at 0.9 s it has done 0.2 of its 0.3 s, two thirds.
  ExpectNear(t->localPosition(), {1, 0.6666667f, 0}, 1e-3f);
  EXPECT_EQ(innerCalls, 1);
  Step(2);  // 1.1 s: second pass, back in the interval with everything rewound
  ExpectNear(t->localPosition(), {0, 0, 0}, 1e-3f);
  Step(5);  // 1.6 s
  // At 0.6 s of the second pass the inner move, which begins at 0.2 s, has done 0.4 of its 0.5 s.
  ExpectNear(t->localPosition(), {0.8f, 0, 0}, 1e-3f);
  Step(10);
  ExpectNear(t->localPosition(), {1, 1, 0}, 1e-3f);
  EXPECT_EQ(innerCalls, 2);
  EXPECT_FALSE(outer->IsActive());
}

// ---- shakes
// ----------------------------------------------------------------------------------------------------------

TEST_F(TweenTest, ShakeStaysWithinStrengthAndEndsAtTheOrigin) {
  SetFrameTime(1.0f / 60);
  Transform* t = NewTransform();
  t->SetLocalPosition({5, 5, 5});
  bool done = false;
  TransformTween::ShakePosition(t, 1, 10, 30, 90, false)->OnComplete([&] { done = true; });
  float largest = 0;
  bool moved = false;
  // 59 frames of 1/60 s stop just short of the one second, so every offset measured here belongs
  // to a running shake.
  for (int i = 0; i < 59; ++i) {
    Step();
    const Vector3 off = t->localPosition() - Vector3(5, 5, 5);
    // The strength limits each axis by itself, not the length of the offset, which may be larger.
    // Hence the largest single component is kept.
    largest = std::max({largest, std::fabs(off.x), std::fabs(off.y), std::fabs(off.z)});
    // The squared length is compared, so 0.01 stands for a distance of 0.1.
    moved |= off.SqrMagnitude() > 0.01f;
  }
  EXPECT_TRUE(moved);
  EXPECT_LE(largest, 10.0f + 1e-3f);
  Step(3);
  EXPECT_TRUE(done);
  ExpectNear(t->localPosition(), {5, 5, 5});

  Transform* snapped = NewTransform("snapped");
  // The start is not a whole number. Rounding only the offset would leave a fraction of 0.25, so
  // the checks below need the resulting position itself to be rounded. They run for half of the
  // shake's second.
  snapped->SetLocalPosition({0.25f, 0, 0});
  TransformTween::ShakePosition(snapped, 1, 3, 10, 90, true);
  for (int i = 0; i < 30; ++i) {
    Step();
    const Vector3 p = snapped->localPosition();
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }

  Transform* r = NewTransform("rotated");
  TransformTween::ShakeRotation(r, 0.5f, 20);
  // Ten frames are about a sixth of a second, well inside the half second of the shake; the thirty
  // after that take it past its end, where the rotation must be back at the start.
  Step(10);
  EXPECT_GT(Quaternion::Angle(r->localRotation(), Quaternion::Identity()), 0.01f);
  Step(30);
  EXPECT_LT(Quaternion::Angle(r->localRotation(), Quaternion::Identity()), 1e-2f);
}

// ---- bad input
// -------------------------------------------------------------------------------------------------------

TEST_F(TweenTest, BadInputNeverCrashesOrSpreadsNaN) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<TweenPtr(Transform*, float&)> start;
    float expected;  // the value after a few frames
  };
  // The tween keeps a reference to the caller's float, so it has to be finished or killed before
  // that variable goes; the loop below does so at the end of each case.
  auto floatTween = [](float& v, float end, float duration) {
    return Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
  };
  // A duration of zero, below zero or NaN brings the value to its end within the frames stepped,
  // and so does a NaN delay. Endless loops of no length have to finish as well, since they could
  // otherwise repeat forever inside one frame. Five yoyo passes are an odd number and end at 4,
  // where an even number would end at 0. Zero loops still play one pass.
  const std::vector<Case> cases = {
      {"zero duration", [&](Transform*, float& v) { return floatTween(v, 4, 0); }, 4},
      {"negative duration", [&](Transform*, float& v) { return floatTween(v, 4, -1); }, 4},
      {"NaN duration", [&](Transform*, float& v) { return floatTween(v, 4, nan); }, 4},
      {"NaN delay", [&](Transform*, float& v) { return floatTween(v, 4, 0.1f)->SetDelay(nan); }, 4},
      {"zero duration, endless", [&](Transform*, float& v) { return floatTween(v, 4, 0)->SetLoops(-1); }, 4},
      {"zero duration, yoyo", [&](Transform*, float& v) { return floatTween(v, 4, 0)->SetLoops(5, LoopType::Yoyo); },
       4},
      {"zero loops", [&](Transform*, float& v) { return floatTween(v, 4, 0.1f)->SetLoops(0); }, 4},
      {"missing target",
       [&](Transform*, float& v) {
         // An explicit null target, unlike leaving the target out, means there is nothing to
         // animate: the setter is never called and the value stays 0.
         return Tween::To<float>(
             nullptr, [&v] { return v; }, [&v](float x) { v = x; }, 4.0f, 0.1f);
       },
       0},
      {"null transform",
       [](Transform*, float&) {
         return TransformTween::LocalMove(nullptr, {1, 1, 1}, 0.1f);
       },
       0},
      {"null transform shake", [](Transform*, float&) { return TransformTween::ShakePosition(nullptr, 1); }, 0},
      {"null rotation",
       [](Transform*, float&) {
         return TransformTween::LocalRotate(nullptr, {1, 1, 1}, 1);
       },
       0},
      {"zero-length shake", [](Transform* t, float&) { return TransformTween::ShakePosition(t, 0, 5); }, 0},
      {"NaN shake strength", [](Transform* t, float&) { return TransformTween::ShakeRotation(t, 0.2f, nan, -3, nan); },
       0},
      {"empty sequence", [](Transform*, float&) { return Tween::NewSequence(); }, 0},
      {"empty endless sequence", [](Transform*, float&) { return Tween::NewSequence()->SetLoops(-1); }, 0},
      {"sequence of a zero tween",
       [&](Transform*, float& v) {
         auto s = Tween::NewSequence();
         // A null tween, a null callback, a NaN interval and the sequence joined to itself must
         // all be harmless. The last would otherwise make it its own child. The one usable part
         // still brings the value to 4.
         s->Append(floatTween(v, 4, 0))->Append(nullptr)->Join(s)->AppendInterval(nan)->AppendCallback(nullptr);
         return s->SetLoops(3);
       },
       4},
      {"zero delayed call",
       [&](Transform*, float& v) {
         return Tween::DelayedCall(
             0, [&v] { v = 4; }, false);
       },
       4},
      {"delayed call without callback", [](Transform*, float&) { return Tween::DelayedCall(nan, nullptr, true); }, 0},
  };
  for (const Case& c : cases) {
    Transform* t = NewTransform(c.name);
    float v = 0;
    TweenPtr tw = c.start(t, v);
    // Even a refused request returns a tween object instead of null, so callers can chain settings
    // on the result without a check.
    ASSERT_TRUE(tw) << c.name;
    Step(3);
    EXPECT_EQ(v, c.expected) << c.name;
    // The longest case lasts 0.2 s and three frames have passed, so a tween still active here is
    // stuck.
    EXPECT_FALSE(tw->IsActive()) << c.name;
    const Vector3 p = t->localPosition();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << c.name;
    EXPECT_TRUE(std::isfinite(t->localRotation().w)) << c.name;
    EXPECT_EQ(Tween::Kill(nullptr), 0);
    EXPECT_EQ(Tween::KillById(TweenId()), 0);
    Tween::KillAll();
  }
  // Such input is handled silently: no case may leave a warning or an error in the log.
  EXPECT_EQ(Log().Count(LogLevel::Warning) + Log().Count(LogLevel::Error), 0);
}

// A plain test without the fixture, so no runtime exists to drive a tween. The call still returns
// an object, but it is inactive from the start, and Complete must not reach the setter either.
TEST(TweenWithoutRuntimeTest, DoesNothing) {
  float v = 0;
  auto t = Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(Tween::KillAll(), 0);
  t->Complete();
  EXPECT_EQ(v, 0.0f);
}

}  // namespace
}  // namespace engine
