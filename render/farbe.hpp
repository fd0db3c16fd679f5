// A colour as the canvas and the display state both use it.
#pragma once
#include <cstdint>

namespace sigmora {

// 0x00BBGGRR, low byte red.
using Farbe = std::uint32_t;

// The same colour as a pixel of the raster canvas: 0xFFRRGGBB, opaque (a 32-bit RGB image's).
constexpr std::uint32_t als_pixel(Farbe f)
{
    return 0xFF000000u | (f & 0xFFu) << 16 | (f & 0xFF00u) | (f >> 16 & 0xFFu);
}

} // namespace sigmora
