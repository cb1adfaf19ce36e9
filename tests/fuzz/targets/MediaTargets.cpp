// Pictures and sounds, decoded from their bytes as the loaders and the network code decode them.
#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/render/ImageCodec.h"
#include "tests/fuzz/targets/FuzzTarget.h"

void fuzz::FuzzPng(fuzz::Bytes bytes) {
  engine::PixelImage image;
  std::string error;
  engine::ImageCodec::DecodePng(bytes, image, error);
}

void fuzz::FuzzJpg(fuzz::Bytes bytes) {
  engine::PixelImage image;
  std::string error;
  engine::ImageCodec::DecodeJpg(bytes, image, error);
}

void fuzz::FuzzWav(fuzz::Bytes bytes) {
  engine::PcmData pcm;
  std::string error;
  engine::WavDecoder::Decode(fuzz::ToVector(bytes), pcm, error);
}

void fuzz::FuzzOgg(fuzz::Bytes bytes) {
  engine::PcmData pcm;
  std::string error;
  engine::OggDecoder::Decode(fuzz::ToVector(bytes), pcm, error);
}
