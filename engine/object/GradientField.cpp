/*
 * Turns gradients into JSON and back. Reading fills a fresh Gradient, swaps its default key lists
 * for those the JSON carries, and moves it into the caller's value only at the end, so a refused
 * read leaves that value untouched. Writing emits both key lists and the mode's name, in the shape
 * the reader expects.
 */
#include "engine/object/GradientField.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
bool TimeFrom(const nlohmann::json& e, float& out) {
  if (!e.contains("time") || !e["time"].is_number()) return false;
  out = e["time"].get<float>();
  return out >= 0 && out <= 1;
}
}  // namespace

bool FieldTraits<Gradient>::FromJson(Gradient& v, const nlohmann::json& j, SerializeContext& ctx, std::string& err) {
  // The comma operator assigns first and then yields the bool, here and in the error returns
  // below; null resets to a default gradient and succeeds.
  if (j.is_null()) return v = Gradient(), true;
  if (!j.is_object()) return err = "expected {\"colorKeys\": [...], \"alphaKeys\": [...]}", false;
  Gradient g;
  std::vector<GradientColorKey> colors = g.colorKeys();
  std::vector<GradientAlphaKey> alphas = g.alphaKeys();
  if (j.contains("colorKeys")) {
    const auto& keys = j["colorKeys"];
    if (!keys.is_array()) return err = "colorKeys: expected a list", false;
    // A list that is present replaces the default keys whole, so an empty one passes no colour
    // keys to SetKeys.
    colors.clear();
    for (size_t i = 0; i < keys.size(); ++i) {
      GradientColorKey k;
      const auto& e = keys[i];
      std::string inner;
      // Order matters: operator[] on a const json needs the key to exist, so each contains test
      // comes before its read.
      if (!e.is_object() || !e.contains("color") || !TimeFrom(e, k.time) ||
          !FieldTraits<Color>::FromJson(k.color, e["color"], ctx, inner))
        return err = "colorKeys[" + std::to_string(i) + "]: expected {\"color\", \"time\" in 0..1}", false;
      colors.push_back(k);
    }
  }
  if (j.contains("alphaKeys")) {
    const auto& keys = j["alphaKeys"];
    if (!keys.is_array()) return err = "alphaKeys: expected a list", false;
    alphas.clear();
    for (size_t i = 0; i < keys.size(); ++i) {
      GradientAlphaKey k;
      const auto& e = keys[i];
      if (!e.is_object() || !e.contains("alpha") || !e["alpha"].is_number() || !TimeFrom(e, k.time))
        return err = "alphaKeys[" + std::to_string(i) + "]: expected {\"alpha\", \"time\" in 0..1}", false;
      k.alpha = e["alpha"].get<float>();
      alphas.push_back(k);
    }
  }
  if (j.contains("mode")) {
    const auto& m = j["mode"];
    // Numbers compare by value in nlohmann, so 1.0 reads as Fixed just as 1 does.
    if (m == "Blend" || m == 0)
      g.mode = GradientMode::Blend;
    else if (m == "Fixed" || m == 1)
      g.mode = GradientMode::Fixed;
    else
      return err = "mode: expected Blend or Fixed", false;
  }
  g.SetKeys(std::move(colors), std::move(alphas));
  v = std::move(g);
  return true;
}

void FieldTraits<Gradient>::ToJson(const Gradient& v, nlohmann::json& out, SerializeContext&) {
  nlohmann::json colors = nlohmann::json::array(), alphas = nlohmann::json::array();
  for (const auto& k : v.colorKeys())
    colors.push_back({{"color", {k.color.r, k.color.g, k.color.b, k.color.a}}, {"time", k.time}});
  for (const auto& k : v.alphaKeys()) alphas.push_back({{"alpha", k.alpha}, {"time", k.time}});
  out = {{"colorKeys", colors}, {"alphaKeys", alphas}, {"mode", v.mode == GradientMode::Fixed ? "Fixed" : "Blend"}};
}

}  // namespace engine
