/*
 * Converts gradients to JSON and back through the codec registered for their type. A gradient
 * written out must read back equal, hand-written forms must be accepted, and malformed input must
 * give an error and leave the target field untouched. The codec works on untyped addresses, with a
 * context that would resolve references if there were any.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/object/GradientField.h"

namespace engine {
namespace {

// A gradient refers to no objects or assets, so the context can answer every lookup with nothing.
struct NoContext : SerializeContext {
  Object* ResolveLocal(long long) override { return nullptr; }
  long long LocalIdOf(const Object*) override { return -1; }
  std::shared_ptr<Asset> LoadAsset(const std::string&, std::type_index) override { return nullptr; }
};

TEST(GradientFieldTest, RoundTripAuthoredFormsAndBadInput) {
  NoContext ctx;
  const FieldCodec& codec = CodecFor<Gradient>();
  EXPECT_EQ(codec.typeName, "Gradient");

  Gradient g({{Color{1, 0, 0, 1}, 0}, {Color{0, 1, 0, 1}, 1}}, {{0.5f, 0.2f}}, GradientMode::Fixed);
  Gradient back;
  std::string err;
  nlohmann::json j;
  codec.toJson(&g, j, ctx);
  ASSERT_TRUE(codec.fromJson(&back, j, ctx, err)) << err;
  EXPECT_TRUE(back == g);

  // An HTML colour, keys out of order, alpha keys left to the default.
  ASSERT_TRUE(codec.fromJson(
      &back,
      nlohmann::json::parse(R"({"colorKeys": [{"color": "#0000FF", "time": 1}, {"color": [1, 1, 1, 1], "time": 0}]})"),
      ctx, err))
      << err;
  // The blue key is written first but has time 1, so it must end up second.
  ASSERT_EQ(back.colorKeys().size(), 2u);
  EXPECT_EQ(back.colorKeys()[1].color, (Color{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(back.Evaluate(1).a, 1.0f);

  // In turn: not an object, keys that are not a list, a key without a colour, a time beyond 1, and
  // an unknown mode.
  const char* bad[] = {R"([1, 2])", R"({"colorKeys": 3})", R"({"colorKeys": [{"time": 0}]})",
                       R"({"alphaKeys": [{"alpha": 1, "time": 2}]})", R"({"mode": "Smooth"})"};
  for (const char* text : bad) {
    err.clear();
    Gradient kept = g;
    EXPECT_FALSE(codec.fromJson(&kept, nlohmann::json::parse(text), ctx, err)) << text;
    EXPECT_FALSE(err.empty()) << text;
    EXPECT_TRUE(kept == g) << "bad input leaves the field as it was: " << text;
  }
}

}  // namespace
}  // namespace engine
