#pragma once
// Encodes a short test clip: `frames` pictures of one solid colour each (ColorOf(i)), at `fps`, lossless, with an
// optional mono sound track of a tone, in a Matroska file.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine::testing {

struct ClipSpec {
  int width = 32, height = 24;
  int frames = 10;
  int fps = 10;
  bool sound = false;
  int soundFrequency = 8000;
  bool raw = false;  // uncompressed pictures in an AVI file instead of ffv1 in Matroska
};

Color32 ColorOf(int frame);
// An empty text when written, otherwise what failed.
std::string WriteClip(const std::filesystem::path& file, const ClipSpec& spec);
// Where each picture of the file's video stream lies: byte offset and size, in file order.
struct PacketSpan {
  long long offset = 0, size = 0;
};
std::vector<PacketSpan> VideoPackets(const std::filesystem::path& file);

}  // namespace engine::testing
