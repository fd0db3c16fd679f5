// Memory for pixels: aligned to cache lines, and from 1 MiB on in 2 MiB pages where the
// system gives them (Linux).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace sigmora {

struct Speicherfreigabe {
    void operator()(std::uint32_t* p) const { std::free(p); }
};
using Pixelspeicher = std::unique_ptr<std::uint32_t[], Speicherfreigabe>;

Pixelspeicher pixelspeicher(std::size_t pixel);

} // namespace sigmora
