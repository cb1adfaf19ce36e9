#pragma once
// The screen (window or off-screen target) size and density. The render back end keeps it current; headless runs
// use the size set here (1280 x 720 unless changed).
namespace engine {

struct ScreenState {
  int width = 1280;
  int height = 720;
  float dpi = 96.0f;
  bool fullScreen = false;
  int sleepTimeout = -2;
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static bool fullScreen();
  // Requests a size; the back end applies it (headless: at once).
  static void SetResolution(int width, int height, bool fullScreen);
  static ScreenState& State();
};

}  // namespace engine
