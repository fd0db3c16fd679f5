// The raster canvas: the scene as the window shows it, in a 1018×715 image.
#pragma once
#include <QFont>
#include <QImage>
#include <QRegion>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

#include "render/leinwand.hpp"
#include "render/leinwandregeln.hpp"

namespace sigmora {

inline constexpr int bild_breite = 1018;
inline constexpr int bild_hoehe = 715;

inline QRgb als_qrgb(Farbe f) { return qRgb(f & 0xFF, (f >> 8) & 0xFF, (f >> 16) & 0xFF); }

// "Courier New" as this machine has it: Liberation Mono with full hinting, so that at the
// 13-pixel height of the window each character takes an 8-pixel cell.
QFont courier_schrift(int pixelgroesse = 13);

class RasterLeinwand : public Leinwand {
public:
    explicit RasterLeinwand(int breite = bild_breite, int hoehe = bild_hoehe);

    const QImage& bild() const { return img; }

    struct Freigabe {
        void operator()(QRgb* p) const { std::free(p); }
    };
    using Speicher = std::unique_ptr<QRgb[], Freigabe>;

    void hintergrund_merken(const Hintergrundschluessel& schluessel) override;
    bool hintergrund_holen(const Hintergrundschluessel& schluessel) override;
    // Whether the last pass started from the kept background.
    bool hintergrund_benutzt() const { return benutzt; }
    // After a pass on the kept background: where the picture may differ from the one before
    // (what was put back and what was drawn anew), in blocks of a row.
    QRegion veraendert() const;

    void loeschen(Farbe fensterfarbe) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void text_out(int x, int y, const std::string& utf8) override;
    void ausschnitte_setzen(std::vector<Rechteck> rechtecke) override;
    void senkrechte_strecken(std::span<const int> xs, int y1, int y2) override;

protected:
    void linie(int x1, int y1, int x2, int y2) override;

private:
    struct Zelle {
        std::vector<QRgb> pixel; // zellbreite × zellhoehe
    };

    QImage img;
    // The background: the picture up to the first step that depends on the time.
    Speicher hintergrund; // laid out as the picture
    Hintergrundschluessel hintergrund_schluessel;
    Stift hintergrund_stift;
    Schrift hintergrund_schrift;
    Farbe hintergrund_pinsel = 0;
    bool benutzt = false;
    QRgb* bits;
    int breite, hoehe;
    int spanne; // pixels from one row to the next in memory
    QFont schriftart;
    std::unordered_map<std::uint64_t, Zelle> zellen;

    // The background is kept block by block (16 pixels of a row, a cache line, or as many as
    // 64 blocks need), copied from the picture just before the first drawing over it: a step
    // puts back only what it drew over, and keeping a background costs nothing up front.
    int block_bits; // log2 of the block width
    int block;
    std::vector<std::uint64_t> schmutz;   // per row: blocks drawn since kept or put back
    std::vector<std::uint64_t> gesichert; // per row: blocks whose background is in `hintergrund`
    std::vector<std::uint64_t> zurueckgeholt; // per row: the blocks the last step put back
    bool verfolgen = false;                   // a background is kept and the picture builds on it
    std::uint64_t bloecke(int x1, int x2) const
    {
        const int a = x1 >> block_bits, b = x2 >> block_bits;
        const std::uint64_t bis_b = b >= 63 ? ~0ULL : (2ULL << b) - 1;
        return bis_b & ~((1ULL << a) - 1);
    }
    void sichern(int y, std::uint64_t neu);
    // Called before drawing into columns x1..x2 of row y.
    void markieren(int y, int x1, int x2) { markieren(y, bloecke(x1, x2)); }
    void markieren(int y, std::uint64_t m) { markieren_zeilen(y, y + 1, m); }
    // The same for rows y1..y2 - 1, deciding once what marking means now.
    void markieren_zeilen(int y1, int y2, std::uint64_t m)
    {
        if (frisch) {
            for (int y = y1; y < y2; ++y) bemalt[static_cast<std::size_t>(y)] |= m;
        } else if (verfolgen) {
            for (int y = y1; y < y2; ++y) {
                const auto i = static_cast<std::size_t>(y);
                if (const std::uint64_t neu = m & ~gesichert[i]) sichern(y, neu);
                schmutz[i] |= m;
            }
        }
    }
    void sauber();

    // Most of the picture is the erase colour. Until a background is kept, `bemalt` tells the
    // blocks that may hold anything else; the kept background holds the others as `einfarbig`,
    // put back by filling rather than copying. Filling blocks in that colour again is skipped,
    // also by the next erase.
    bool frisch = false; // erased, no background kept since
    bool geloescht = false;
    QRgb loeschfarbe = 0;
    std::vector<std::uint64_t> bemalt; // per row: blocks drawn on since the erase, while `frisch`
    // Per row: the blocks that may hold something other than the erase colour. On a kept
    // background, those kept so and not drawn on since still hold it.
    std::uint64_t nicht_leer(std::size_t y) const
    {
        return frisch ? bemalt[y] : ~einfarbig[y] | schmutz[y];
    }
    std::vector<std::uint64_t> einfarbig; // per row: kept blocks all in `einfarbig_farbe`
    QRgb einfarbig_farbe = 0;
    // Fills x1..x2 of row y with c, leaving out blocks known to be c already.
    void waagrecht_fuellen(int x1, int x2, int y, QRgb c);

    // Drawing is cut to `k`: the picture, or while rectangles are set, each of them in turn.
    std::vector<Rechteck> ausschnitte; // already cut to the picture
    bool beschnitten = false;
    Rechteck k;
    template <class F> void je_ausschnitt(int x1, int y1, int x2, int y2, F f);
    void linie_im_ausschnitt(int x1, int y1, int x2, int y2);
    void rechteck_im_ausschnitt(int x1, int y1, int x2, int y2);
    void text_im_ausschnitt(int x, int y, const std::string& utf8);

    // A pixel without marking it; the caller marks what it drew.
    void punkt_roh(int x, int y, QRgb c)
    {
        if (x >= k.x1 && x < k.x2 && y >= k.y1 && y < k.y2) bits[y * spanne + x] = c;
    }
    void waagrecht(int x1, int x2, int y, QRgb c); // x1..x2 inclusive, clipped
    const Zelle& zelle(char32_t zeichen, QRgb vorne, QRgb hinten);
    // The ASCII cells of the colours last used, without a look-up in `zellen`.
    std::array<const Zelle*, 128> ascii{};
    QRgb ascii_vorne = 0, ascii_hinten = 0;
};

} // namespace sigmora
