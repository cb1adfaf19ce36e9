/*
 * Sends an animation curve through its JSON codec and back, then reads shorthand, null and
 * malformed input, where a refusal must give an error text and leave the target alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <string>

#include "engine/object/AnimationCurveField.h"

namespace engine {
namespace {

// The codec calls require a context; this one resolves no object and loads no asset.
struct NoContext : SerializeContext {
  Object* ResolveLocal(long long) override { return nullptr; }
  long long LocalIdOf(const Object*) override { return -1; }
  std::shared_ptr<Asset> LoadAsset(const std::string&, std::type_index) override { return nullptr; }
};

TEST(AnimationCurveFieldTest, RoundTripAndBadInput) {
  NoContext ctx;
  const FieldCodec& codec = CodecFor<AnimationCurve>();
  EXPECT_EQ(codec.typeName, "AnimationCurve");

  // One tangent is infinite, which JSON text can't express as a number.
  AnimationCurve curve(
      {Keyframe(0, 0, 0, 2), Keyframe(0.5f, 1, std::numeric_limits<float>::infinity(), 0), Keyframe(1, 0.25f)});
  curve.postWrapMode = CurveWrapMode::PingPong;
  nlohmann::json j;
  codec.toJson(&curve, j, ctx);
  AnimationCurve back;
  std::string err;
  ASSERT_TRUE(codec.fromJson(&back, j, ctx, err)) << err;
  EXPECT_TRUE(back == curve);

  // Keys as arrays, out of order, without tangents.
  ASSERT_TRUE(
      codec.fromJson(&back, nlohmann::json::parse(R"({"keys": [[1, 3], [0, 1]], "preWrapMode": "Loop"})"), ctx, err))
      << err;
  EXPECT_EQ(back.length(), 2);
  // The key at time 0 was listed second; reading sorts by time, so its value 1 comes first.
  EXPECT_EQ(back.keys()[0].value, 1.0f);
  EXPECT_EQ(back.preWrapMode, CurveWrapMode::Loop);
  // Null is valid input and empties the curve.
  ASSERT_TRUE(codec.fromJson(&back, nullptr, ctx, err));
  EXPECT_EQ(back.length(), 0);

  // In order: not an object, a key without a time, a one-element key, an unknown wrap mode, an
  // infinite time.
  const char* bad[] = {R"("curve")", R"({"keys": [{"value": 1}]})", R"({"keys": [[1]]})",
                       R"({"keys": [], "postWrapMode": "Sideways"})", R"({"keys": [["Infinity", 1]]})"};
  for (const char* text : bad) {
    AnimationCurve kept = curve;
    err.clear();
    EXPECT_FALSE(codec.fromJson(&kept, nlohmann::json::parse(text), ctx, err)) << text;
    EXPECT_FALSE(err.empty()) << text;
    EXPECT_TRUE(kept == curve) << "a failed read leaves the field as it was: " << text;
  }
}

}  // namespace
}  // namespace engine
