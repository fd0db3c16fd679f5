// The raster canvas: the scene as the window shows it, in a 1018×715 image.
#pragma once
#include <QFont>
#include <QImage>
#include <QRegion>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "render/leinwand.hpp"

namespace sigmora {

inline constexpr int bild_breite = 1018;
inline constexpr int bild_hoehe = 715;

QRgb als_qrgb(Farbe f);

// "Courier New" as this machine has it: Liberation Mono with full hinting, so that at the
// 13-pixel height of the window each character takes an 8-pixel cell.
QFont courier_schrift(int pixelgroesse = 13);

class RasterLeinwand : public Leinwand {
public:
    explicit RasterLeinwand(int breite = bild_breite, int hoehe = bild_hoehe);

    const QImage& bild() const { return img; }

    void hintergrund_merken(const Hintergrundschluessel& schluessel) override;
    bool hintergrund_holen(const Hintergrundschluessel& schluessel) override;
    // Whether the last pass started from the kept background.
    bool hintergrund_benutzt() const { return benutzt; }
    // After a pass on the kept background: where the picture may differ from the one before
    // (what was put back and what was drawn anew), in 32-pixel blocks.
    QRegion veraendert() const;

    void loeschen(Farbe fensterfarbe) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void text_out(int x, int y, const std::string& utf8) override;

    static constexpr int zellbreite = 8;
    int zellhoehe() const { return zell_hoehe; }

protected:
    void linie(int x1, int y1, int x2, int y2) override;

private:
    struct Zelle {
        std::vector<QRgb> pixel; // zellbreite × zell_hoehe
    };

    QImage img;
    // The background: the picture up to the first step that depends on the time.
    std::vector<QRgb> hintergrund;
    Hintergrundschluessel hintergrund_schluessel;
    Stift hintergrund_stift;
    Schrift hintergrund_schrift;
    Farbe hintergrund_pinsel = 0;
    bool benutzt = false;
    QRgb* bits;
    int breite, hoehe;
    QFont schriftart;
    int zell_hoehe;
    int grundlinie;
    std::unordered_map<std::uint64_t, Zelle> zellen;

    // The background is kept block by block (32 pixels of a row), copied from the picture just
    // before the first drawing over it: a step puts back only what it drew over, and keeping
    // a background costs nothing up front.
    static constexpr int block = 32;
    std::vector<std::uint64_t> schmutz;   // per row: blocks drawn since kept or put back
    std::vector<std::uint64_t> gesichert; // per row: blocks whose background is in `hintergrund`
    std::vector<std::uint64_t> zurueckgeholt; // per row: the blocks the last step put back
    bool verfolgen = false;                   // a background is kept and the picture builds on it
    static std::uint64_t bloecke(int x1, int x2)
    {
        const int a = x1 / block, b = x2 / block;
        const std::uint64_t bis_b = b >= 63 ? ~0ULL : (2ULL << b) - 1;
        return bis_b & ~((1ULL << a) - 1);
    }
    void sichern(int y, std::uint64_t neu);
    // Called before drawing into columns x1..x2 of row y.
    void markieren(int y, int x1, int x2)
    {
        if (!verfolgen) return;
        const auto i = static_cast<std::size_t>(y);
        const std::uint64_t m = bloecke(x1, x2);
        if (const std::uint64_t neu = m & ~gesichert[i]) sichern(y, neu);
        schmutz[i] |= m;
    }
    void sauber();

    // A pixel without marking it; the caller marks what it drew.
    void punkt_roh(int x, int y, QRgb c)
    {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(breite) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(hoehe))
            bits[y * breite + x] = c;
    }
    void punkt(int x, int y, QRgb c)
    {
        if (static_cast<unsigned>(x) < static_cast<unsigned>(breite) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(hoehe)) {
            markieren(y, x, x);
            bits[y * breite + x] = c;
        }
    }
    void waagrecht(int x1, int x2, int y, QRgb c); // x1..x2 inclusive, clipped
    const Zelle& zelle(char32_t zeichen, QRgb vorne, QRgb hinten);
};

} // namespace sigmora
