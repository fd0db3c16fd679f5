// The parts of the bitmap export without the file system: the numbered names and the BMP
// encoding, which a build without POSIX files (WebAssembly) uses as well.
#include <cstdio>
#include <stdexcept>

#include "export/bitmapexport.hpp"

namespace sigmora {

namespace {

// Lowest byte first, the order BMP headers use: 3780 is 0x0EC4, so four bytes become C4 0E 00 00.
// Nothing here checks the range; stelle + bytes must lie within b.
void lege_ab(std::vector<std::uint8_t>& b, std::size_t stelle, std::uint32_t wert, int bytes)
{
    for (int i = 0; i < bytes; ++i) b[stelle + i] = static_cast<std::uint8_t>(wert >> (8 * i));
}

} // namespace

std::string bitmap_dateiname(int nummer)
{
    if (nummer < 1 || nummer > hoechste_bitmap_nummer)
        throw std::out_of_range("Bitmap-Nummer " + std::to_string(nummer) +
                                " liegt außerhalb von 1..99.");
    char name[16];
    // The range check above keeps the number to two digits, so the longest name is 14 characters
    // and fits with its terminator.
    std::snprintf(name, sizeof name, "SIGMORA_%02d.BMP", nummer);
    return name;
}

std::vector<std::uint8_t> bmp_kodieren(int breite, int hoehe, const std::uint32_t* pixel,
                                       std::size_t zeilenabstand)
{
    constexpr std::size_t kopf = 14 + 40;
    if (breite <= 0 || hoehe <= 0 || breite > 65535 || hoehe > 65535)
        throw exportfehler([&](Sprache s) {
            return uebersetzt("Ungültige Bildgröße %1 × %2.", s,
                              {std::to_string(breite), std::to_string(hoehe)});
        });
    // BMP rows fill whole groups of four bytes: a width of 5 needs 15 bytes and takes 16.
    const std::size_t zeile = (static_cast<std::size_t>(breite) * 3 + 3) / 4 * 4;
    const std::size_t daten = zeile * static_cast<std::size_t>(hoehe);
    if (kopf + daten > 0xFFFFFFFFu)
        throw exportfehler(
            [](Sprache s) { return uebersetzt("Das Bild ist zu groß für eine BMP-Datei.", s); });

    // Zero-filled, so the row padding and the header fields not set below, such as the compression
    // (0: none), are already right.
    std::vector<std::uint8_t> b(kopf + daten, 0);
    b[0] = 'B';
    b[1] = 'M';
    lege_ab(b, 2, static_cast<std::uint32_t>(kopf + daten), 4);
    lege_ab(b, 10, kopf, 4);
    lege_ab(b, 14, 40, 4);
    lege_ab(b, 18, static_cast<std::uint32_t>(breite), 4);
    lege_ab(b, 22, static_cast<std::uint32_t>(hoehe), 4); // positive: bottom row first
    lege_ab(b, 26, 1, 2);
    lege_ab(b, 28, 24, 2);
    lege_ab(b, 34, static_cast<std::uint32_t>(daten), 4);
    // Pixels per metre: 96 / 0.0254 is about 3780.
    lege_ab(b, 38, 3780, 4); // 96 dpi
    lege_ab(b, 42, 3780, 4);

    for (int y = 0; y < hoehe; ++y) {
        const std::uint32_t* quelle = pixel + static_cast<std::size_t>(y) * zeilenabstand;
        // Source row 0 lands in the last row of the file, matching the positive height in the
        // header.
        std::uint8_t* z = b.data() + kopf + static_cast<std::size_t>(hoehe - 1 - y) * zeile;
        for (int x = 0; x < breite; ++x) {
            // Blue, green, red; the alpha byte is dropped: 0xFF102030 is stored as 30 20 10.
            z[3 * x] = static_cast<std::uint8_t>(quelle[x]);
            z[3 * x + 1] = static_cast<std::uint8_t>(quelle[x] >> 8);
            z[3 * x + 2] = static_cast<std::uint8_t>(quelle[x] >> 16);
        }
    }
    return b;
}

} // namespace sigmora
