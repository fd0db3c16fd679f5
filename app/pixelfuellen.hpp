// Filling pixels in one colour, for both raster canvases.
#pragma once
#include <QRgb>
#include <algorithm>
#include <cstddef>

namespace sigmora {

// n pixels from p in colour c. On x86 a string store: for long runs the processor writes whole
// cache lines without reading them first, which a loop of vector stores does not.
inline void pixel_fuellen(QRgb* p, std::size_t n, QRgb c)
{
#if defined(__x86_64__)
    asm volatile("rep stosl" : "+D"(p), "+c"(n) : "a"(c) : "memory");
#else
    std::fill(p, p + n, c);
#endif
}

} // namespace sigmora
