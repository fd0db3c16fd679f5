// Stand-in until the Qt-free raster canvas arrives in render/: lines of width 1 and filled
// text cells, enough to drive the page; never hash-equal to the desktop.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "render/leinwand.hpp"
#include "render/leinwandregeln.hpp"

namespace sigmora {

inline constexpr int bild_breite = 1018;
inline constexpr int bild_hoehe = 715;

class RasterLeinwand : public Leinwand {
public:
    // The buffer starts as opaque black and keeps this size for good.
    RasterLeinwand(int b = bild_breite, int h = bild_hoehe)
        : b(b), h(h), px(static_cast<std::size_t>(b * h), 0xFF000000u)
    {
    }
    const std::uint32_t* pixel() const { return px.data(); }
    int breite() const { return b; }
    int hoehe() const { return h; }
    int spanne() const { return b; }
    // With this false, sg_veraendert reports -1, the whole picture, after each pass and never asks
    // for rectangles.
    bool hintergrund_benutzt() const { return false; }
    std::vector<Rechteck> veraendert() const { return {}; }

    void loeschen(Farbe f) override
    {
        // The clearing colour stays behind as the brush, so later rectangles and text cells fill
        // with it until another is set.
        pinsel = f;
        for (auto& p : px) p = argb(f);
    }
    void rectangle(int x1, int y1, int x2, int y2) override
    {
        // Right and bottom edges are left out: (0, 0, 2, 1) sets just (0, 0) and (1, 0).
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) setzen(x, y, argb(pinsel));
    }
    void text_out(int x, int y, const std::string& t) override
    {
        // Each byte's bits as a column of dots, so that different texts differ.
        for (std::size_t i = 0; i < t.size(); ++i)
            for (int yy = 0; yy < zellhoehe; ++yy)
                for (int xx = 0; xx < zellbreite; ++xx) {
                    // The lowest bit is the top dot: 'A', 0x41, has bits 0 and 6 set.
                    const bool an =
                        xx == 3 && yy < 8 && ((static_cast<unsigned char>(t[i]) >> yy) & 1);
                    setzen(x + static_cast<int>(i) * zellbreite + xx, y + yy,
                           an ? argb(schrift.farbe) : argb(pinsel));
                }
    }

protected:
    void linie(int x1, int y1, int x2, int y2) override
    {
        // Bresenham with dy kept negative: (0, 0) to (3, 1) starts with err = 2 and sets (0, 0),
        // (1, 0), (2, 1).
        const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
        const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        int err = dx + dy;
        // The end point stays unset, so a line of length zero draws nothing.
        while (x1 != x2 || y1 != y2) {
            setzen(x1, y1, argb(stift.farbe));
            // Taken once, so that both tests see the error from before either step.
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x1 += sx;
            if (e2 <= dx) err += dx, y1 += sy;
        }
    }

private:
    int b, h;
    std::vector<std::uint32_t> px;
    static std::uint32_t argb(Farbe f)
    {
        // Red and blue change places and alpha becomes full: 0x00112233 gives 0xFF332211.
        return 0xFF000000u | ((f & 0xFF) << 16) | (f & 0xFF00) | ((f >> 16) & 0xFF);
    }
    void setzen(int x, int y, std::uint32_t c)
    {
        // Points outside are dropped; unchecked, x = -1 would land at the end of the row above.
        if (x >= 0 && x < b && y >= 0 && y < h) px[static_cast<std::size_t>(y * b + x)] = c;
    }
};

} // namespace sigmora
