// The scene at a scale other than 1, kept from pass to pass: like the raster canvas, a time
// step puts back the picture of everything the time does not change, at the device's
// resolution, draws only the time parts on it and tells which device rectangles changed.
#pragma once
#include <QImage>
#include <QRegion>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/rasterleinwand.hpp"
#include "render/leinwand.hpp"
#include "render/schrittgedaechtnis.hpp"
#include "texts/infotexte.hpp"

namespace sigmora {

class SkaliertesBild {
public:
    // One render pass at s device pixels per layout pixel into bild(), starting from the pen,
    // font and brush of `anfang`; `ende`, if given, takes those the pass leaves, also when it
    // fails. A change of scale drops everything kept.
    void zeichnen(double s, Anzeigezustand& z, Memos& memos, const Leinwand& anfang, Leinwand* ende,
                  Paar wahl, std::uint8_t zeitindex);

    const QImage& bild() const { return img; }
    double massstab() const { return skala; }
    // Whether the last pass started from a kept background.
    bool hintergrund_benutzt() const { return benutzt; }
    // After a pass on a kept background: where the picture may differ from the one before,
    // in device pixels of bild().
    QRegion veraendert() const;
    // How many smooth lines were put in from a remembered drawing instead of drawn, so far.
    long gemerkte_striche() const { return strich_treffer; }
    // How many passes were done again from a remembered step, so far.
    long wiederholte_schritte() const { return schritte.treffer(); }
    // Whether smooth lines are remembered (at first they are): not worth it where each step
    // is drawn once, as for an export.
    void striche_merken(bool ja)
    {
        merken_an = ja;
        if (!ja) {
            striche.clear();
            strichpixel = 0;
        }
    }
    // The same for whole steps, as the raster canvas remembers them.
    void schritte_merken(bool ja) { schritte.an(ja); }

private:
    friend class BehalteneLeinwand;

    // A kept picture: the pixels of the blocks saved so far and the state the pass goes on from.
    struct Ebene {
        Leinwand::Hintergrundschluessel schluessel;
        RasterLeinwand::Speicher pixel;       // laid out as the image
        std::vector<std::uint64_t> gesichert; // per row: blocks whose pixels are in `pixel`
        std::vector<std::uint64_t> schmutz;   // per row: blocks drawn on since kept or put back
        std::vector<std::uint64_t> einfarbig; // per row: saved blocks all in `grundfarbe`
        Stift stift;
        Schrift schrift;
        Farbe pinsel = 0;
    };

    QImage img;
    double skala = 0;
    int breite = 0, hoehe = 0, spanne = 0; // spanne: pixels from one row to the next
    // A background and at most one built on it (the rows without their time parts); the
    // second keeps its pixels while the first is put back, and the other way round.
    Ebene ebenen[2];
    int ebenen_zahl = 0;
    std::vector<std::uint64_t> geaendert; // per row: blocks written by the last pass
    bool benutzt = false;
    QRgb grundfarbe = 0;            // of the last erase
    std::vector<QRect> ausschnitte; // while set: drawing only inside, disjoint
    // What the last finished pass drew (empty: none finished since), and during a pass what
    // the one before it drew.
    Leinwand::Hintergrundschluessel stand, stand_vorher;
    int block_bits = 4;

    // Smooth lines as they came out: a time step draws the same few dozen lines on the same
    // pixels as the step did a cycle of the animation before, each far dearer to draw than its
    // pixels are to compare. A line is what it did to the pixels of its box on the device,
    // found by its geometry and colour, the box within the clip, and the pixels it found there.
    struct Strichschluessel {
        double x1, y1, x2, y2, breite;
        Farbe farbe;
        int fx1, fy1, fx2, fy2;
        bool operator==(const Strichschluessel&) const = default;
    };
    struct Strichhash {
        std::size_t operator()(const Strichschluessel& k) const;
    };
    struct Strich {
        std::vector<QRgb> vorher, nachher;
    };
    std::unordered_map<Strichschluessel, std::vector<Strich>, Strichhash> striche;
    std::size_t strichpixel = 0;
    long strich_treffer = 0;
    bool merken_an = true;

    // The steps done so far, with each kept picture's schmutz as the masks each leaves.
    Schrittgedaechtnis schritte;
    std::vector<Leinwand::Hintergrundschluessel> ebenen_schluessel() const;
    bool schritt_wiederholen(const Leinwand::Hintergrundschluessel* danach, Leinwand& lw);
    void stand_merken(const Leinwand::Hintergrundschluessel& s, const Leinwand& lw);
    void schritt_nachmachen(Schrittgedaechtnis::Schritt& s, Leinwand& lw);

    std::uint64_t bloecke(int x1, int x2) const; // the blocks of columns x1..x2 - 1
    void neu_anlegen(double s);
    // Copies the blocks `neu` of row zy from the picture into kept picture e.
    void sichern(Ebene& e, std::size_t zy, std::uint64_t neu);
    // Before drawing into the blocks m of rows y1..y2 - 1: every kept picture saves them.
    void markieren(int y1, int y2, std::uint64_t m, int ausser = -1);
    void merken(const Leinwand::Hintergrundschluessel& k, const Leinwand& lw);
    bool holen(const Leinwand::Hintergrundschluessel& k, Leinwand& lw);
    // holen, but the pixels inside `behalten` stay as the last pass left them.
    bool holen_ausser(const Leinwand::Hintergrundschluessel& k, const QRegion& behalten,
                      Leinwand& lw);
    // Puts kept picture i back in columns x1..x2 - 1 of rows y1..y2 - 1.
    void zurueckholen(int i, int y1, int y2, int x1, int x2);
    void vergessen()
    {
        ebenen_zahl = 0;
        stand_vorher.clear();
    }
};

} // namespace sigmora
