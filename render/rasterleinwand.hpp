// The raster canvas: the scene as the window shows it, in a 1018×715 picture of plain opaque
// pixels (als_pixel), rows `spanne()` pixels apart in memory.
#pragma once
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

#include "render/leinwand.hpp"
#include "render/leinwandregeln.hpp"
#include "render/speicher.hpp"

namespace sigmora {

inline constexpr int bild_breite = 1018;
inline constexpr int bild_hoehe = 715;

// A pixel of the picture, as als_pixel() lays it out.
using Pixel = std::uint32_t;

class RasterLeinwand : public Leinwand, public Hintergrundablage {
public:
    explicit RasterLeinwand(int breite = bild_breite, int hoehe = bild_hoehe);

    const Pixel* pixel() const { return bits; }
    int breite() const { return b; }
    int hoehe() const { return h; }
    int spanne() const { return zeilenspanne; } // pixels from one row to the next in memory

    // The picture as it is now as the background, and back inside rectangles (cut to it).
    void hintergrund_behalten() override;
    void hintergrund_zurueck(const std::vector<Rechteck>& bereich) override;

    void loeschen(Farbe fensterfarbe) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void text_out(int x, int y, const std::string& utf8) override;
    void ausschnitte_setzen(std::vector<Rechteck> rechtecke) override;
    void senkrechte_strecken(std::span<const int> xs, int y1, int y2) override;

protected:
    void linie(int x1, int y1, int x2, int y2) override;

private:
    struct Zelle {
        std::array<Pixel, zellbreite * zellhoehe> pixel;
    };

    Pixelspeicher speicher; // the picture
    Pixelkopie hintergrund;
    Pixel* bits;
    int b, h;
    int zeilenspanne;
    std::unordered_map<std::uint64_t, Zelle> zellen;

    // Drawing is cut to `k`: the picture, or while rectangles are set, each of them in turn.
    std::vector<Rechteck> ausschnitte; // already cut to the picture
    bool beschnitten = false;
    Rechteck k;
    template <class F> void je_ausschnitt(int x1, int y1, int x2, int y2, F f);
    void linie_im_ausschnitt(int x1, int y1, int x2, int y2);
    void rechteck_im_ausschnitt(int x1, int y1, int x2, int y2);
    void text_im_ausschnitt(int x, int y, const std::string& utf8);

    // A pixel, cut to k.
    void punkt_roh(int x, int y, Pixel c)
    {
        if (x >= k.x1 && x < k.x2 && y >= k.y1 && y < k.y2) bits[y * zeilenspanne + x] = c;
    }
    void waagrecht(int x1, int x2, int y, Pixel c); // x1..x2 inclusive, clipped
    const Zelle& zelle(char32_t zeichen, Pixel vorne, Pixel hinten);
    // The ASCII cells of the colours last used, without a look-up in `zellen`.
    std::array<const Zelle*, 128> ascii{};
    Pixel ascii_vorne = 0, ascii_hinten = 0;
};

} // namespace sigmora
