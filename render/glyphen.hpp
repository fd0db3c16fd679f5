// The text cells of the 13-pixel Courier (Liberation Mono, full hinting), as coverage per
// pixel of the cell: a table made at build time by sigmora_glyphen from the font as the
// desktop rasterises it, and the one blend that puts a cell in colours.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "render/leinwandregeln.hpp"

namespace sigmora {

// Coverage 0..255 of each pixel of a cell, row by row from the cell top.
using Deckung = std::array<std::uint8_t, zellbreite * zellhoehe>;

struct Glyphe {
    char32_t zeichen;
    Deckung deckung;
};

// The generated table, sorted by character, and the cell of a character the font lacks.
extern const Glyphe glyphentabelle[];
extern const std::size_t glyphenzahl;
extern const Deckung glyphe_ersatz;

// Where the table holds a character's cell; glyphenzahl for a character it lacks.
std::size_t glyphe_suchen(char32_t zeichen);
inline bool in_glyphentabelle(char32_t zeichen) { return glyphe_suchen(zeichen) < glyphenzahl; }
// The cell at a place of the table, and at glyphenzahl the font's missing-glyph cell.
inline const Deckung& deckung_an(std::size_t index)
{
    return index < glyphenzahl ? glyphentabelle[index].deckung : glyphe_ersatz;
}
// The cell of a character: one the table lacks shows as a character the font lacks does.
inline const Deckung& deckung_von(char32_t zeichen) { return deckung_an(glyphe_suchen(zeichen)); }

// One channel (0..255) of a pixel with coverage d of foreground v over background h, rounded
// as the painter of the desktop rounds: each product to the nearest 255th, then summed.
constexpr std::uint32_t kanal_mischen(std::uint32_t v, std::uint32_t h, std::uint32_t d)
{
    const auto mal = [](std::uint32_t x, std::uint32_t a) {
        const std::uint32_t t = x * a;
        return (t + (t >> 8) + 0x80) >> 8;
    };
    return mal(v, d) + mal(h, 255 - d);
}

// An opaque pixel of foreground v over background h at coverage d, channel by channel (either
// layout of als_pixel).
constexpr std::uint32_t pixel_mischen(std::uint32_t v, std::uint32_t h, std::uint32_t d)
{
    std::uint32_t p = 0xFF000000u;
    for (int s : {0, 8, 16}) p |= kanal_mischen(v >> s & 0xFF, h >> s & 0xFF, d) << s;
    return p;
}

} // namespace sigmora
