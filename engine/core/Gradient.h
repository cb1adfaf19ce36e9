#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, evaluated apart and joined, either blended between the
// neighbouring keys or held at the next key (fixed). Authored on components that colour a graphic by a position.
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct GradientColorKey {
  Color color = Color::White();
  float time = 0;  // 0..1
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;  // 0..1
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
 public:
  // White and opaque from 0 to 1.
  Gradient();
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
           GradientMode mode = GradientMode::Blend);

  // `time` is held to 0..1. Before the first key the first key's value, after the last the last's; no keys at all
  // give white (colour) and 1 (alpha).
  Color Evaluate(float time) const;

  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  // Keys are kept sorted by time (stable for equal times).
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

  GradientMode mode = GradientMode::Blend;

  friend bool operator==(const Gradient& a, const Gradient& b);

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
