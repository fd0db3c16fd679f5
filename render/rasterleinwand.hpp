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
#include "render/schrittgedaechtnis.hpp"
#include "render/speicher.hpp"

namespace sigmora {

inline constexpr int bild_breite = 1018;
inline constexpr int bild_hoehe = 715;

// A pixel of the picture, as als_pixel() lays it out.
using Pixel = std::uint32_t;

class RasterLeinwand : public Leinwand {
public:
    explicit RasterLeinwand(int breite = bild_breite, int hoehe = bild_hoehe);

    const Pixel* pixel() const { return bits; }
    int breite() const { return b; }
    int hoehe() const { return h; }
    int spanne() const { return zeilenspanne; } // pixels from one row to the next in memory

    using Speicher = Pixelspeicher;

    void hintergrund_merken(const Hintergrundschluessel& schluessel) override;
    bool hintergrund_holen(const Hintergrundschluessel& schluessel) override;
    void stand_merken(const Hintergrundschluessel& s) override;
    bool schritt_wiederholen(const Hintergrundschluessel* danach) override;
    // How many passes were done again from a remembered step, so far.
    long wiederholte_schritte() const { return schritte.treffer(); }
    // Whether steps are remembered (at first they are): not worth it where each step is
    // drawn once.
    void schritte_merken(bool ja) { schritte.an(ja); }
    bool stand_gleich(const Hintergrundschluessel& s) const override
    {
        return !stand.empty() && stand == s;
    }
    bool hintergrund_holen_ausser(const Hintergrundschluessel& schluessel,
                                  const std::vector<Rechteck>& behalten) override;
    // Whether the last pass started from the kept background.
    bool hintergrund_benutzt() const { return benutzt; }
    // After a pass on the kept background: where the picture may differ from the one before
    // (what was put back and what was drawn anew), as rectangles of blocks of rows.
    std::vector<Rechteck> veraendert() const;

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

    Speicher speicher; // the picture
    // The background: the picture up to the first step that depends on the time.
    Speicher hintergrund; // laid out as the picture
    Hintergrundschluessel hintergrund_schluessel;
    Stift hintergrund_stift;
    Schrift hintergrund_schrift;
    Farbe hintergrund_pinsel = 0;
    bool benutzt = false;
    // What the last finished pass drew, until the picture is put back or erased.
    Hintergrundschluessel stand;
    // The rectangles the last put back left as they were (already cut to the picture).
    std::vector<Rechteck> behalten;
    bool holen(const Hintergrundschluessel& schluessel, const std::vector<Rechteck>& ausser);
    Pixel* bits;
    int b, h;
    int zeilenspanne;
    std::unordered_map<std::uint64_t, Zelle> zellen;

    // What holds while a background is kept (`verfolgen`), per row, in blocks of `block`
    // pixels (16, a cache line, or as many as 64 blocks need):
    // - Every drawing operation marks the blocks of each row it may write, before writing:
    //   `schmutz` has the blocks drawn on since the background was kept or last put back.
    // - The background is copied block by block, just before the first drawing over a block:
    //   `gesichert` has the blocks whose pixels `hintergrund` holds, all those of `schmutz`
    //   among them. Elsewhere `hintergrund` holds stale pixels; the picture holds the
    //   background there.
    // - Putting back copies the blocks of `schmutz` from `hintergrund`, and leaves the
    //   picture exactly as it was when kept; `zurueckgeholt` then has these blocks.
    // - After a pass that started from the background, the picture may differ from the one
    //   before only in the blocks of `zurueckgeholt` and `schmutz` (also those of a pass that
    //   kept another background on the first): veraendert() covers them, and more.
    // - Putting back all but some rectangles leaves the blocks of `schmutz` they meet as they
    //   were: `bleibt` has them, a later putting back copies them as well. Drawing restricted
    //   to rectangles puts back first where these meet the ones left.
    // An erase changes the whole picture and ends keeping; without a kept background nothing
    // is marked.
    int block_bits; // log2 of the block width
    int block;
    std::vector<std::uint64_t> schmutz;
    std::vector<std::uint64_t> gesichert;
    std::vector<std::uint64_t> zurueckgeholt;
    std::vector<std::uint64_t> bleibt;
    bool verfolgen = false;
    std::uint64_t bloecke(int x1, int x2) const
    {
        const int a = x1 >> block_bits, e = x2 >> block_bits;
        const std::uint64_t bis_e = e >= 63 ? ~0ULL : (2ULL << e) - 1;
        return bis_e & ~((1ULL << a) - 1);
    }
    void sichern(int y, std::uint64_t neu);
    // Asks the processor for the blocks row y puts back, before they are needed.
    void vorab_laden(int y) const;
    static constexpr int vorlauf_zeilen = 8;
    // Called before drawing into columns x1..x2 of row y.
    void markieren(int y, int x1, int x2) { markieren_zeilen(y, y + 1, bloecke(x1, x2)); }
    // The same for the blocks m of rows y1..y2 - 1.
    void markieren_zeilen(int y1, int y2, std::uint64_t m)
    {
        if (!verfolgen) return;
        for (int y = y1; y < y2; ++y) {
            const auto i = static_cast<std::size_t>(y);
            if (const std::uint64_t neu = m & ~gesichert[i]) sichern(y, neu);
            schmutz[i] |= m;
        }
    }
    void sauber(); // nothing drawn on since

    // The steps done so far, with schmutz and bleibt as the masks each leaves.
    Schrittgedaechtnis schritte;
    bool nachgemacht = false; // the last pass was a step done again
    void schritt_nachmachen(Schrittgedaechtnis::Schritt& s);

    // Drawing is cut to `k`: the picture, or while rectangles are set, each of them in turn.
    std::vector<Rechteck> ausschnitte; // already cut to the picture
    bool beschnitten = false;
    Rechteck k;
    template <class F> void je_ausschnitt(int x1, int y1, int x2, int y2, F f);
    void linie_im_ausschnitt(int x1, int y1, int x2, int y2);
    void rechteck_im_ausschnitt(int x1, int y1, int x2, int y2);
    void text_im_ausschnitt(int x, int y, const std::string& utf8);

    // A pixel without marking it; the caller marks what it drew.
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
