// Filling pixels in one colour, for both raster canvases.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace sigmora {

// n pixels from p in colour c. On x86 a string store: for long runs the processor writes whole
// cache lines without reading them first, which a loop of vector stores does not.
inline void pixel_fuellen(std::uint32_t* p, std::size_t n, std::uint32_t c)
{
#if defined(__x86_64__)
    asm volatile("rep stosl" : "+D"(p), "+c"(n) : "a"(c) : "memory");
#else
    std::fill(p, p + n, c);
#endif
}

} // namespace sigmora
