#pragma once
// A PNG file from 24-bit pixels, without a compression library: the image
// data goes into stored (uncompressed) deflate blocks, which every reader
// takes. Enough for a screenshot of the test desktop.
#include <cstdint>
#include <string>
#include <vector>

namespace ts::driver {

// rgb: width * height pixels, rows top to bottom, 3 bytes each (red, green,
// blue). Empty when the size does not match.
std::vector<uint8_t> EncodePng(int32_t width, int32_t height, const std::vector<uint8_t>& rgb);

bool WritePng(const std::string& path, int32_t width, int32_t height, const std::vector<uint8_t>& rgb);

// CRC-32 as PNG chunks use it.
uint32_t PngCrc(const uint8_t* data, size_t size, uint32_t crc = 0);

}  // namespace ts::driver
