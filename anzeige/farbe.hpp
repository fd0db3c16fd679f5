// A colour as the canvas and the display state both use it.
#pragma once
#include <cstdint>

namespace sigmora {

// 0x00BBGGRR, low byte red.
using Farbe = std::uint32_t;

// The raster canvas's pixels are laid out as the screen takes them without converting: on the
// desktop 0xFFRRGGBB (a 32-bit RGB image's), in the browser the bytes red, green, blue, alpha
// (0xFFBBGGRR, an ImageData's).
#ifdef SIGMORA_PIXEL_RGBA
inline constexpr bool pixel_rgba = true;
#else
inline constexpr bool pixel_rgba = false;
#endif

// Red and blue trade places, green stays, alpha is opaque.
constexpr std::uint32_t rot_blau_tauschen(std::uint32_t p)
{
    return 0xFF000000u | (p & 0xFFu) << 16 | (p & 0xFF00u) | (p >> 16 & 0xFFu);
}

// The same colour as a pixel of the raster canvas, opaque.
constexpr std::uint32_t als_pixel(Farbe f)
{
    return pixel_rgba ? 0xFF000000u | f : rot_blau_tauschen(f);
}

// A pixel of the raster canvas as 0xFFRRGGBB, the layout hashes and files use.
constexpr std::uint32_t als_xrgb(std::uint32_t p) { return pixel_rgba ? rot_blau_tauschen(p) : p; }

} // namespace sigmora
