// Pictures and sounds, decoded from their bytes as the loaders and the network code decode them.
#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/render/ImageCodec.h"
#include "tests/fuzz/targets/FuzzTarget.h"

FUZZ_TARGET(png) {
  engine::PixelImage image;
  std::string error;
  engine::ImageCodec::DecodePng(bytes, image, error);
}

FUZZ_TARGET(jpg) {
  engine::PixelImage image;
  std::string error;
  engine::ImageCodec::DecodeJpg(bytes, image, error);
}

FUZZ_TARGET(wav) {
  engine::PcmData pcm;
  std::string error;
  engine::WavDecoder::Decode(fuzz::ToVector(bytes), pcm, error);
}

FUZZ_TARGET(ogg) {
  engine::PcmData pcm;
  std::string error;
  engine::OggDecoder::Decode(fuzz::ToVector(bytes), pcm, error);
}
