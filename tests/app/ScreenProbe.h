#pragma once
// What a person sees at a place of the level: a world point projected through the play camera, and the picture
// of the last frame around it. Level tests use it to check that the next target shows where it stands.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderSystem.h"

namespace worksite::testing {

struct ScreenSpot {
  bool visible = false;  // in front of the camera and inside the picture
  int x = 0, y = 0;      // pixels, rows from the bottom
  std::vector<engine::Color32> pixels;  // the square of the picture around it
};

// The last frame's picture around `world`, `radius` pixels each way (the frame is drawn now if it was skipped).
inline ScreenSpot LookAt(const engine::Vector3& world, int radius) {
  ScreenSpot spot;
  // The main camera, or else the screen's camera drawn last (on top): what the player sees.
  engine::Camera* camera = engine::Camera::main();
  if (!camera)
    for (engine::Camera* c : engine::Camera::allCameras())
      if (!c->targetTexture && (!camera || c->depth > camera->depth)) camera = c;
  auto& render = engine::RenderSystem::Get();
  render.EnsureFrameDrawn();
  engine::PixelImage image;
  if (!camera || !render.ReadScreen(image) || image.width <= 0) return spot;
  // With SCREEN_PROBE_SAVE=<file prefix>, each picture looked at is saved too, to see what the test saw.
  if (const char* prefix = std::getenv("SCREEN_PROBE_SAVE")) {
    static int saved = 0;
    std::string error;
    const auto png = engine::ImageCodec::EncodePng(image, false, error);
    std::ofstream(std::string(prefix) + std::to_string(saved++) + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  const engine::Vector3 p = camera->WorldToScreenPoint(world);
  spot.x = static_cast<int>(p.x);
  spot.y = static_cast<int>(p.y);
  spot.visible = p.z > 0 && spot.x >= 0 && spot.y >= 0 && spot.x < image.width && spot.y < image.height;
  if (!spot.visible) return spot;
  for (int y = spot.y - radius; y <= spot.y + radius; ++y)
    for (int x = spot.x - radius; x <= spot.x + radius; ++x)
      if (x >= 0 && y >= 0 && x < image.width && y < image.height)
        spot.pixels.push_back(image.pixels[static_cast<size_t>(y * image.width + x)]);
  return spot;
}

// The share of the spot's pixels whose colour leans the way `colour` does from grey: its strongest channel leads
// the weakest by at least `margin`, as the colour's does.
inline float ShareOfColour(const ScreenSpot& spot, engine::Color32 colour, int margin = 30) {
  if (spot.pixels.empty()) return 0;
  auto lean = [](engine::Color32 c) {
    const int v[3] = {c.r, c.g, c.b};
    int hi = 0, lo = 0;
    for (int i = 1; i < 3; ++i) {
      if (v[i] > v[hi]) hi = i;
      if (v[i] < v[lo]) lo = i;
    }
    return std::pair{hi, lo};
  };
  const auto want = lean(colour);
  int hits = 0;
  for (const auto& p : spot.pixels) {
    const int v[3] = {p.r, p.g, p.b};
    hits += lean(p) == want && v[want.first] - v[want.second] >= margin;
  }
  return static_cast<float>(hits) / static_cast<float>(spot.pixels.size());
}

// The share of the spot's pixels of about the hue of `colour` (within `degrees`) and clearly coloured (saturation
// at least `saturation`): steadier than the channels' order under a tinted sky, which turns a green towards yellow.
inline float ShareOfHue(const ScreenSpot& spot, engine::Color32 colour, float degrees = 40, float saturation = 0.55f) {
  if (spot.pixels.empty()) return 0;
  // Hue in degrees and saturation, as the engine's colour reckons them.
  auto hue = [](engine::Color32 c, float& sat) {
    float h = 0, v = 0;
    engine::Color::RGBToHSV(c, h, sat, v);
    return h * 360;
  };
  float wantSat = 0;
  const float want = hue(colour, wantSat);
  int hits = 0;
  for (const auto& p : spot.pixels) {
    float sat = 0;
    const float off = std::fabs(hue(p, sat) - want);
    hits += std::min(off, 360 - off) <= degrees && sat >= saturation;
  }
  return static_cast<float>(hits) / static_cast<float>(spot.pixels.size());
}

}  // namespace worksite::testing
