/*
 * Builds a PNG byte stream from 24-bit pixels and can write it to a file. EncodePng writes the
 * signature, then an IHDR chunk, then one IDAT chunk holding the rows, then an empty IEND chunk.
 * In IDAT each row is prefixed with filter byte 0, and StoredZlib wraps the rows in stored deflate
 * blocks. Chunk frames every chunk with its length and a PngCrc checksum. WritePng only adds the
 * file write, and the only shared state is PngCrc's lookup table, which is built on its first
 * call.
 */
#include "tools/tsdriver/png.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>

namespace ts::driver {
namespace {

// Most significant byte first, as both PNG and zlib store 32-bit numbers.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The CRC covers the four type bytes and the data but not the length, which is why start is taken
// only after the length is written.
void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, PngCrc(out.data() + start, out.size() - start));
}

// The zlib stream of the filtered rows in stored blocks of at most 65535 bytes.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  // The bytes 0x78 0x01 name deflate with a 32K window, and 0x7801 = 30721 = 31 * 991, so the zlib
  // header check of a multiple of 31 holds.
  std::vector<uint8_t> z = {0x78, 0x01};
  size_t pos = 0;
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    const bool last = pos + n == raw.size();
    // The block header byte sets bit 0 (final) only on the last block, with block type 00
    // (stored); the length follows low byte first, then its ones' complement, e.g. n = 65535 gives
    // FF FF 00 00.
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n & 0xFF));
    z.push_back(static_cast<uint8_t>(n >> 8));
    z.push_back(static_cast<uint8_t>(~n & 0xFF));
    z.push_back(static_cast<uint8_t>((~n >> 8) & 0xFF));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  // Adler-32 of the uncompressed bytes, written high byte first after the last block as zlib
  // requires.
  uint32_t a = 1, b = 0;
  for (uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Put32(z, (b << 16) | a);
  return z;
}

}  // namespace

// The CRC is inverted on entry and exit, so a previous result passed back as crc continues the
// same checksum; 0xEDB88320 is the reflected CRC-32 polynomial.
uint32_t PngCrc(const uint8_t* data, size_t size, uint32_t crc) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::vector<uint8_t> EncodePng(int32_t width, int32_t height, const std::vector<uint8_t>& rgb) {
  // The sizes must be positive and rgb must be exactly width * height * 3 bytes, so a 2x2 image
  // needs 12 bytes.
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3)
    return {};
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(width));
  Put32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  Chunk(out, "IHDR", header);
  std::vector<uint8_t> raw;
  // Each row of 3 * width bytes gains one filter byte, so raw holds (3w + 1) * h bytes; for 300x90
  // that is 81090, which StoredZlib splits into blocks of 65535 and 15555.
  const size_t row = static_cast<size_t>(width) * 3;
  raw.reserve((row + 1) * static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    raw.push_back(0);  // filter: none
    const auto begin = rgb.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y));
    raw.insert(raw.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
  }
  Chunk(out, "IDAT", StoredZlib(raw));
  Chunk(out, "IEND", {});
  return out;
}

bool WritePng(const std::string& path, int32_t width, int32_t height, const std::vector<uint8_t>& rgb) {
  const std::vector<uint8_t> png = EncodePng(width, height, rgb);
  // False also when the stream fails to open or to write.
  if (png.empty()) return false;
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(f);
}

}  // namespace ts::driver
