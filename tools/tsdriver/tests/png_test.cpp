/*
 * Tests the PNG encoder by decoding its output by hand. The encoding test walks the chunks, checks
 * every CRC and the IHDR size, and joins the IDAT data. InflateStored then undoes the stored zlib
 * blocks and verifies Adler-32, and each row is compared with the input pixels. Other tests check
 * PngCrc against the standard CRC-32 check value and that wrong sizes give an empty result.
 */
#include "tools/tsdriver/png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>


namespace ts::driver {
namespace {

// Reads four bytes most significant first, so at + 3 must lie inside v.
uint32_t Get32(const std::vector<uint8_t>& v, size_t at) {
  return (uint32_t{v[at]} << 24) | (uint32_t{v[at + 1]} << 16) | (uint32_t{v[at + 2]} << 8) | v[at + 3];
}

// Reads a zlib stream of stored blocks (all the encoder writes) and checks
// its Adler-32; false on anything else.
bool InflateStored(const std::vector<uint8_t>& z, std::vector<uint8_t>& out) {
  // 0x78 is deflate with a 32K window, and the first two bytes read as one number must be a
  // multiple of 31.
  if (z.size() < 6 || z[0] != 0x78 || (z[0] * 256 + z[1]) % 31 != 0) return false;
  size_t at = 2;
  for (bool last = false; !last;) {
    // Bits 1-2 of a block header are its type, and anything other than 00 (stored) is refused;
    // each header takes five bytes.
    if (at + 5 > z.size() || (z[at] & 6) != 0) return false;
    last = z[at] & 1;
    const size_t n = z[at + 1] | (z[at + 2] << 8);
    // LEN XOR NLEN equals 0xFFFF only when NLEN is LEN's ones' complement.
    if ((n ^ (z[at + 3] | (z[at + 4] << 8))) != 0xFFFF || at + 5 + n > z.size()) return false;
    out.insert(out.end(), z.begin() + static_cast<long>(at + 5), z.begin() + static_cast<long>(at + 5 + n));
    at += 5 + n;
  }
  uint32_t a = 1, b = 0;
  for (uint8_t c : out) a = (a + c) % 65521, b = (b + a) % 65521;
  // Exactly four bytes must remain after the last block, holding the Adler-32 of the inflated
  // data.
  return at + 4 == z.size() && Get32(z, at) == ((b << 16) | a);
}

TEST(PngCrc, KnownValue) {
  const uint8_t text[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  // 0xCBF43926 is the standard CRC-32 check value for "123456789".
  EXPECT_EQ(PngCrc(text, sizeof text), 0xCBF43926u);
}

// A picture larger than one stored block decodes back to its pixels through
// zlib, and every chunk's CRC holds.
TEST(EncodePng, DecodesBackToThePixels) {
  // Rows of 900 bytes plus a filter byte give 81090 bytes, more than one 65535-byte stored block.
  const int32_t w = 300, h = 90;
  std::vector<uint8_t> rgb(static_cast<size_t>(w * h * 3));
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 7 + i / 301);
  const std::vector<uint8_t> png = EncodePng(w, h, rgb);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  std::vector<uint8_t> idat;
  // Chunks start after the 8-byte signature, and each takes 4 length + 4 type + len data + 4 CRC
  // bytes, hence the step of 12 + len.
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t len = Get32(png, at);
    const std::string type(png.begin() + static_cast<long>(at + 4), png.begin() + static_cast<long>(at + 8));
    EXPECT_EQ(PngCrc(png.data() + at + 4, len + 4), Get32(png, at + 8 + len)) << type;
    if (type == "IHDR") {
      EXPECT_EQ(Get32(png, at + 8), static_cast<uint32_t>(w));
      EXPECT_EQ(Get32(png, at + 12), static_cast<uint32_t>(h));
    }
    if (type == "IDAT") idat.insert(idat.end(), png.begin() + static_cast<long>(at + 8), png.begin() + static_cast<long>(at + 8 + len));
    at += 12 + len;
  }
  std::vector<uint8_t> raw;
  ASSERT_TRUE(InflateStored(idat, raw));
  ASSERT_EQ(raw.size(), static_cast<size_t>((w * 3 + 1) * h));
  for (int32_t y = 0; y < h; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(w * 3 + 1);
    EXPECT_EQ(raw[row], 0);
    EXPECT_TRUE(std::equal(raw.begin() + static_cast<long>(row + 1), raw.begin() + static_cast<long>(row + 1 + w * 3),
                           rgb.begin() + static_cast<long>(static_cast<size_t>(y * w * 3))))
        << "row " << y;
  }
}

TEST(EncodePng, RefusesPixelsOfTheWrongSize) {
  // A 2x2 image needs 12 bytes, so 11 is refused; zero width is refused before any size check.
  EXPECT_TRUE(EncodePng(2, 2, std::vector<uint8_t>(11)).empty());
  EXPECT_TRUE(EncodePng(0, 2, {}).empty());
}

}  // namespace
}  // namespace ts::driver
