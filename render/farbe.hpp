// A colour as the canvas and the display state both use it.
#pragma once
#include <cstdint>

namespace sigmora {

// 0x00BBGGRR, low byte red.
using Farbe = std::uint32_t;

} // namespace sigmora
