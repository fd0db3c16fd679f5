// The rules of drawing every canvas keeps, in layout pixels: which rows a pen covers across a
// line, the dots of a dotted line, and the text cell. The raster canvas draws them pixel by
// pixel, the scaled canvas maps them onto the device.
#pragma once

namespace sigmora {

// The rows (or columns) a pen of width w covers across a line at 0: von..bis - 1. GDI centres
// odd widths and puts the extra row of even widths before the line.
struct Quer {
    int von, bis;
};
constexpr Quer stift_quer(int breite) { return {-(breite / 2), (breite - 1) / 2 + 1}; }

// Dotted lines: three pixels on, three off along the main direction, counted from the start
// point; the gaps take the brush colour.
inline constexpr int punkt_an = 3, punkt_periode = 2 * punkt_an;
// Whether step i (from 0) of a dotted line falls in a gap.
constexpr bool punkt_luecke(int i) { return i % punkt_periode >= punkt_an; }

// The text cell of text_out: width, height and baseline below the cell top.
inline constexpr int zellbreite = 8;
inline constexpr int zellhoehe = 15;
inline constexpr int zellgrundlinie = 11;
// Pixel size of the font that fills such a cell.
inline constexpr int schriftpixel = 13;

} // namespace sigmora
