#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarvok {

// From pixels of four bytes, red first, the top row first.
std::string EncodePng(int width, int height, const uint8_t* pixels);
// From the bytes of a picture file, which is decoded in full. Throws std::runtime_error with the reason.
std::string ConvertToPng(std::string_view picture);

}  // namespace Tarvok
