/*
 * Decodes PNG and JPG bytes into RGBA pixels, bottom row first, and encodes them back, through
 * libpng's simplified API and libjpeg. Decode picks the decoder from the leading bytes; each
 * decoder checks the file size, reads the header, checks the dimensions against the limits, and
 * then allocates the pixels. The output picture is assigned after everything has succeeded.
 * Failures return false or an empty vector with a text in error. libjpeg failures arrive by
 * longjmp, which is why its calls sit in two helpers apart from the code that owns strings and
 * vectors.
 */
#include "engine/render/ImageCodec.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace engine {

ImageFormat ImageCodec::Sniff(std::span<const uint8_t> bytes) {
  static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The length is tested first, so a short input is not read past its end.
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), png, 8) == 0) return ImageFormat::Png;
  if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) return ImageFormat::Jpg;
  return ImageFormat::Unknown;
}

bool ImageCodec::Decode(std::span<const uint8_t> bytes, PixelImage& out, std::string& error,
                        const ImageLimits& limits) {
  switch (Sniff(bytes)) {
    case ImageFormat::Png: return DecodePng(bytes, out, error, limits);
    case ImageFormat::Jpg: return DecodeJpg(bytes, out, error, limits);
    default: error = bytes.empty() ? "empty file" : "not a PNG or JPG picture"; return false;
  }
}

bool ImageCodec::CheckSize(long long width, long long height, const ImageLimits& limits, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "picture has no pixels";
    return false;
  }
  // The product counts 4 bytes per pixel in 64 bits: 50000x50000 needs 10,000,000,000 bytes, which
  // would wrap in 32.
  if (width > limits.maxWidth || height > limits.maxHeight ||
      static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height) * 4 > limits.maxDecodedBytes) {
    error = "picture of " + std::to_string(width) + "x" + std::to_string(height) + " is larger than allowed";
    return false;
  }
  return true;
}

// ---- PNG: the simplified libpng API keeps its error handling (setjmp) inside the library ------------------------
bool ImageCodec::DecodePng(std::span<const uint8_t> bytes, PixelImage& out, std::string& error,
                           const ImageLimits& limits) {
  if (bytes.size() > limits.maxFileBytes) return error = "file is larger than allowed", false;
  png_image image;
  // libpng expects the struct zeroed, with the version set, before the first call.
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = std::string("damaged PNG: ") + image.message;
    png_image_free(&image);
    return false;
  }
  // So far just the header has been read, so an oversized picture is turned away before its pixels
  // are allocated. The image still holds read state here and has to be freed.
  if (!CheckSize(image.width, image.height, limits, error)) {
    png_image_free(&image);
    return false;
  }
  // Must be read before the next line, which replaces the file's format with one that has alpha
  // set.
  const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  std::vector<Color32> pixels(static_cast<size_t>(image.width) * image.height);
  const png_int_32 stride = -static_cast<png_int_32>(image.width * 4);  // negative: bottom row first
  if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
    error = std::string("damaged PNG: ") + image.message;
    png_image_free(&image);
    return false;
  }
  // Reached after a complete read, so a damaged file leaves the caller's picture as it was.
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.hasAlpha = alpha;
  out.pixels = std::move(pixels);
  return true;
}

std::vector<uint8_t> ImageCodec::EncodePng(const PixelImage& in, bool withAlpha, std::string& error) {
  // The encoder reads width x height pixels from the pointer, so the vector has to hold exactly
  // that many.
  if (in.width <= 0 || in.height <= 0 || in.pixels.size() != static_cast<size_t>(in.width) * in.height) {
    error = "nothing to encode";
    return {};
  }
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(in.width);
  image.height = static_cast<png_uint_32>(in.height);
  image.format = PNG_FORMAT_RGBA;
  // Declared outside the branch because source may point into it until the second write call.
  std::vector<uint8_t> rgb;
  const void* source = in.pixels.data();
  // The pixels start at the bottom row; the negative stride makes the encoder write the top row
  // first.
  png_int_32 stride = -static_cast<png_int_32>(in.width * 4);
  if (!withAlpha) {
    image.format = PNG_FORMAT_RGB;
    rgb.resize(in.pixels.size() * 3);
    for (size_t i = 0; i < in.pixels.size(); ++i) {
      rgb[i * 3] = in.pixels[i].r;
      rgb[i * 3 + 1] = in.pixels[i].g;
      rgb[i * 3 + 2] = in.pixels[i].b;
    }
    source = rgb.data();
    stride = -static_cast<png_int_32>(in.width * 3);
  }
  // The first call has no buffer and just works out the size; the second fills a buffer of that
  // size.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, source, stride, nullptr)) {
    error = std::string("PNG encoding failed: ") + image.message;
    return {};
  }
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, source, stride, nullptr)) {
    error = std::string("PNG encoding failed: ") + image.message;
    return {};
  }
  // Trims the buffer to the bytes reported by the second call.
  out.resize(size);
  return out;
}

// ---- JPG: libjpeg reports fatal errors through error_exit, which must not return; we jump back out -------------
namespace {

// mgr has to stay the first member: the callbacks receive a pointer to it and cast it back to the
// whole struct.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool warned;
};

// Formats the message while the library's state is still there, then jumps to the setjmp of the
// helper that is running.
void JpegErrorExit(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

// A warning means corrupt or missing data (a truncated download reads as grey otherwise): treated as failure.
void JpegMessage(j_common_ptr info, int level) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  // Levels below 0 are warnings, the rest trace output, which is dropped. The first warning is
  // kept, as later ones often follow from it.
  if (level < 0 && !err->warned) {
    err->warned = true;
    (*info->err->format_message)(info, err->message);
  }
}

// Only plain C data lives in this frame, so jumping out of the library back to here skips no destructor.
bool DecodeJpgInto(const uint8_t* data, size_t size, const ImageLimits& limits, std::vector<Color32>& pixels,
                   int& width, int& height, char* message, bool& tooLarge) {
  jpeg_decompress_struct info;
  JpegError err;
  std::memset(&err, 0, sizeof(err));
  // jpeg_std_error fills in the whole table, so the two overrides have to come after it.
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegErrorExit;
  err.mgr.emit_message = JpegMessage;
  // Set before the decompressor is created, since that call can already fail through error_exit.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    std::memcpy(message, err.message, JMSG_LENGTH_MAX);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  const long long w = info.image_width, h = info.image_height;
  // Tested between the header and the pixel allocation. tooLarge tells the caller that this is no
  // damage, as message stays empty here.
  if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight ||
      static_cast<unsigned long long>(w * h * 4) > limits.maxDecodedBytes) {
    width = static_cast<int>(w > 0x7fffffff ? 0x7fffffff : w);
    height = static_cast<int>(h > 0x7fffffff ? 0x7fffffff : h);
    tooLarge = true;
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Four bytes per pixel, so that scanlines can be written straight into the Color32 rows.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  // The output size is filled in by jpeg_start_decompress, so it is read after that call.
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  pixels.resize(static_cast<size_t>(width) * height);
  // With height 3, scanline 0 goes to row 2 and scanline 2 to row 0.
  while (info.output_scanline < info.output_height) {
    // Bottom row first.
    JSAMPROW row = reinterpret_cast<JSAMPROW>(&pixels[static_cast<size_t>(height - 1 - info.output_scanline) * width]);
    jpeg_read_scanlines(&info, &row, 1);
    // A warning sets a flag and does not jump, so the loop has to look for it.
    if (err.warned) break;
  }
  // Finishing with scanlines still unread is itself a fatal error in libjpeg, so a stopped read
  // goes straight to destroy.
  if (!err.warned) jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  // Tested again after finishing, because reading the rest of the file can warn too.
  if (err.warned) {
    std::memcpy(message, err.message, JMSG_LENGTH_MAX);
    return false;
  }
  return true;
}

// buffer and size belong to the caller, so it can still free the memory after a failure has jumped
// out of here.
bool EncodeJpgInto(const uint8_t* rgb, int width, int height, int quality, unsigned char** buffer, unsigned long* size,
                   char* message) {
  jpeg_compress_struct info;
  JpegError err;
  std::memset(&err, 0, sizeof(err));
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegErrorExit;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    std::memcpy(message, err.message, JMSG_LENGTH_MAX);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, buffer, size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // TRUE holds the quantisation tables to the 8-bit range of baseline JPEG, which matters at low
  // quality.
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // Mirrors the decoder: with height 3, scanline 0 is read from row 2. The cast is there because
    // the library's row type is not const.
    JSAMPROW row = const_cast<JSAMPROW>(rgb + static_cast<size_t>(height - 1 - info.next_scanline) * width * 3);
    jpeg_write_scanlines(&info, &row, 1);
  }
  // Writes out the remaining data and sets the caller's buffer and size.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

bool ImageCodec::DecodeJpg(std::span<const uint8_t> bytes, PixelImage& out, std::string& error,
                           const ImageLimits& limits) {
  if (bytes.size() > limits.maxFileBytes) return error = "file is larger than allowed", false;
  if (bytes.empty()) return error = "empty file", false;
  std::vector<Color32> pixels;
  int width = 0, height = 0;
  bool tooLarge = false;
  char message[JMSG_LENGTH_MAX] = {};
  if (!DecodeJpgInto(bytes.data(), bytes.size(), limits, pixels, width, height, message, tooLarge)) {
    if (tooLarge) {
      // Called for its error text; the picture has already been refused.
      CheckSize(width, height, limits, error);
    } else {
      error = std::string("damaged JPG: ") + message;
    }
    return false;
  }
  out.width = width;
  out.height = height;
  out.hasAlpha = false;
  out.pixels = std::move(pixels);
  return true;
}

std::vector<uint8_t> ImageCodec::EncodeJpg(const PixelImage& in, int quality, std::string& error) {
  if (in.width <= 0 || in.height <= 0 || in.pixels.size() != static_cast<size_t>(in.width) * in.height) {
    error = "nothing to encode";
    return {};
  }
  // JPG has no alpha, so the pixels are packed to three bytes and alpha is dropped.
  std::vector<uint8_t> rgb(in.pixels.size() * 3);
  for (size_t i = 0; i < in.pixels.size(); ++i) {
    rgb[i * 3] = in.pixels[i].r;
    rgb[i * 3 + 1] = in.pixels[i].g;
    rgb[i * 3 + 2] = in.pixels[i].b;
  }
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  char message[JMSG_LENGTH_MAX] = {};
  const int q = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
  if (!EncodeJpgInto(rgb.data(), in.width, in.height, q, &buffer, &size, message)) {
    // libjpeg allocates this buffer with malloc, and a failure can leave it allocated or still
    // null; free accepts both.
    std::free(buffer);
    error = std::string("JPG encoding failed: ") + message;
    return {};
  }
  std::vector<uint8_t> out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

}  // namespace engine
