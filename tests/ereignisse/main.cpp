// A seeded random-event exerciser of the controller: buttons, keys, the pointer, the interval,
// timer ticks and export states, at table speed without a window. After every event it checks
// the display state's invariants and what the controls show; after every render pass, that
// the picture equals a fresh full pass of the same state on a new canvas and that every pixel
// the pass changed lies in the region a window would repaint. A failure prints the seed and
// the event.
//   sigmora_ereignisse [--anzahl N] [--saat S]
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "app/anwendung.hpp"
#include "app/bildexport.hpp"
#include "app/rasterleinwand.hpp"
#include "export/bitmapexport.hpp"
#include "render/behaltenerdurchgang.hpp"
#include "render/bild.hpp"
#include "signals/faltungssumme.hpp"
#include "signals/integral.hpp"
#include "signals/signale.hpp"
#include "steuerung/gesicht.hpp"
#include "tests/support/arbeitsverzeichnis.hpp"
#include "tests/support/ohne_rootrechte.hpp"
#include "tests/support/szene.hpp"

using namespace sigmora;

namespace {

const Taste tasten[] = {Taste::keine, Taste::bild_ab, Taste::bild_auf, Taste::rechts, Taste::links,
                        Taste::pos1,  Taste::ende,    Taste::f1,       Taste::f5,     Taste::f11,
                        Taste::esc,   Taste::strg_s,  Taste::v,        Taste::a,      Taste::h,
                        Taste::b,     Taste::punkt,   Taste::runter,   Taste::hoch,   Taste::f,
                        Taste::u,     Taste::t};

// The face glue as every face runs it, with the picture checks after each pass.
struct Pruefling : Gesicht {
    bool vollbild = false;
    std::string fehler; // what the last pass broke

    // What the face does with an action's answer, and what the checks found.
    std::string tun(const Wirkung& w)
    {
        fehler.clear();
        ausfuehren(w);
        return fehler;
    }

protected:
    void folgen(Folge f) override
    {
        if (f == Folge::vollbild_umschalten) vollbild = !vollbild;
    }

    void zeichnen() override
    {
        const QImage vorher = als_qimage(raster).copy();
        // The fresh pass starts from the pen, font and brush the kept one started from.
        RasterLeinwand frisch;
        frisch.stift = raster.stift;
        frisch.schrift = raster.schrift;
        frisch.pinsel = raster.pinsel;
        Gesicht::zeichnen();
        fehler = pruefen(vorher, frisch);
    }

    std::string pruefen(const QImage& vorher, RasterLeinwand& frisch)
    {
        Anzeigezustand kopie = steuerung.zustand();
        Memosatz frische_memos;
        bild_zeichnen(kopie, frisch, frische_memos.memos, kopie.paar(), kopie.zeitindex);
        const QImage bild = als_qimage(raster), frisch_bild = als_qimage(frisch);
        // The pixels of a row only: the copy before the pass has rows of another stride.
        const auto zeilenbytes = static_cast<std::size_t>(bild.width()) * sizeof(QRgb);
        for (int y = 0; y < bild.height(); ++y) {
            if (std::memcmp(bild.constScanLine(y), frisch_bild.constScanLine(y), zeilenbytes) == 0)
                continue;
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixel(x, y) != frisch_bild.pixel(x, y))
                    return "Bild weicht vom frischen Durchgang ab bei " + std::to_string(x) + "," +
                           std::to_string(y);
        }
        // A window repaints only this region after a pass on the kept background.
        if (!raster_durchgang.nur_bereich()) return {};
        const QRegion bereich = als_region(raster_durchgang.veraendert());
        for (int y = 0; y < bild.height(); ++y) {
            if (std::memcmp(bild.constScanLine(y), vorher.constScanLine(y), zeilenbytes) == 0)
                continue;
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixel(x, y) != vorher.pixel(x, y) && !bereich.contains(QPoint(x, y)))
                    return "Pixel " + std::to_string(x) + "," + std::to_string(y) +
                           " geändert, aber nicht im neu gezeigten Bereich";
        }
        return {};
    }

public:
    // An empty text when the state and the controls agree, otherwise what broke.
    std::string verletzt() const
    {
        const Steuerung& s = steuerung;
        const Anzeigezustand& z = s.zustand();
        const Bedienung b = s.bedienung();
        if (z.zeitindex > 55) return "Zeit außerhalb 0..55";
        if (z.wahl_e < 1 || z.wahl_e > 6 || z.wahl_g < 1 || z.wahl_g > 6)
            return "Wahl außerhalb 1..6";
        const Farbsatz& f = z.hg_schwarz ? farbsatz_schwarz : farbsatz_weiss;
        if (z.farben.hintergrund != f.hintergrund || z.farben.text != f.text ||
            z.farben.raster != f.raster || z.farben.eingang != f.eingang ||
            z.farben.antwort != f.antwort || z.farben.summe != f.summe ||
            z.farben.beitrag != f.beitrag || z.farben.zeitmarke != f.zeitmarke ||
            z.farben.memo != f.memo)
            return "Farbsatz passt nicht zum Hintergrund";
        Anzeigezustand soll;
        soll.sprache = z.sprache;
        bezeichnung_setzen(soll, z.bez_ea);
        if (z.zeichen_e != soll.zeichen_e || z.zeichen_a != soll.zeichen_a ||
            z.zeichen_g != soll.zeichen_g || z.zeichen_var != soll.zeichen_var)
            return "Buchstaben passen nicht zu Bezeichnung und Sprache";
        if (b.sprache != z.sprache) return "Bedienung in einer anderen Sprache als das Bild";
        if (z.anim_laeuft != b.animation) return "Animation und Timer uneins";
        if (b.intervall_ms != intervalle_ms[static_cast<std::size_t>(b.intervall_index)])
            return "Intervall passt nicht zur Liste";
        const bool info = b.info != Infoseite::keine;
        if (info != b[Knopf::zurueck].sichtbar || info == b[Knopf::info_links].sichtbar ||
            (!info && s.lernen().modus == Lernmodus::aus) != b[Knopf::info_rechts].sichtbar ||
            info == b[Knopf::kontdisk].aktiv || info == b[Knopf::bez].aktiv ||
            info == b[Knopf::invert].aktiv || info == s.zeitwahl_moeglich())
            return "Knöpfe passen nicht zur Infoanzeige";
        // Continuous " ( t )"; discrete " [ i ]" or, after renaming, " [ k ]".
        if (!b[Knopf::uein].text.ends_with(z.kont_modus ? " ( t )" : " ]") ||
            !b[Knopf::eia].text.ends_with(z.kont_modus ? " ( t )" : " ]"))
            return "Wahlknöpfe passen nicht zur Darstellung";
        Abtastwerte g, e;
        eia_berechnen(z.wahl_g, g);
        signal_berechnen(z.wahl_e, e);
        // Finer pulses give their own sums.
        const Faltungspaar paar = faltungspaar(z.wahl_e, e, z.wahl_g, g);
        for (int k = 0; k <= 56; ++k) {
            const long double soll = k > z.zeitindex      ? 0.0L
                                     : z.terme.pulse == 7 ? faltungssumme(g, e, k)
                                                          : pulssumme(paar, z.terme.pulse, k).summe;
            if (z.ausgang_werte[k] != soll) return "a[" + std::to_string(k) + "] falsch";
        }
        return {};
    }
};

// The working directory removed under the running program: the export is still offered,
// in the home folder.
std::string ohne_arbeitsverzeichnis()
{
    const std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::path ordner;
    {
        TempVerzeichnis weg;
        std::filesystem::current_path(weg.pfad);
        std::filesystem::remove(weg.pfad);
        ordner = exportordner();
        std::filesystem::current_path(vorher);
    }
    if (ordner != QDir::homePath().toStdString())
        return "Export ohne Arbeitsverzeichnis nicht im Home-Ordner angeboten: " + ordner.string();
    return {};
}

// An export of the state into a folder the user may not enter: one German sentence naming
// the file and the cause. Without a user "nobody" for root, a loop of links stands in.
std::string ordner_ohne_zugang(const Steuerung& s)
{
    namespace fs = std::filesystem;
    TempVerzeichnis tmp;
    fs::permissions(tmp.pfad, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    fs::create_directory(tmp.pfad / "gesperrt");
    fs::permissions(tmp.pfad / "gesperrt", fs::perms::none);
    fs::create_directory_symlink("schleife", tmp.pfad / "schleife");
    Exportauftrag a = auftrag_aus(s);
    a.format = Exportformat::csv; // the same way to the file as a picture, without drawing
    std::string ursache, text;
    {
        OhneRootrechte als_nutzer;
        a.datei = tmp.pfad / (als_nutzer.ok ? "gesperrt" : "schleife") / "rechenweg.csv";
        ursache = als_nutzer.ok ? "keine Berechtigung" : "symbolische Verknüpfungen";
        try {
            exportieren(a);
            return "Export in einen Ordner ohne Zugang meldet Erfolg";
        } catch (const Exportfehler& e) {
            text = e.what();
        }
    }
    if (text.rfind("Die Datei »" + a.datei.string() + "«", 0) != 0 ||
        text.find(ursache) == std::string::npos)
        return "Meldung zum Ordner ohne Zugang: " + text;
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    long anzahl = 3000;
    unsigned long saat = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--anzahl") == 0) anzahl = std::atol(argv[i + 1]);
        if (std::strcmp(argv[i], "--saat") == 0) saat = std::strtoul(argv[i + 1], nullptr, 10);
    }
    // The raster canvas draws its text cells with Qt's fonts.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    umgebung_vorbereiten();
    QGuiApplication app(argc, argv);
    Pruefling g;
    std::string fehler = g.tun(g.steuerung.aktivieren());

    std::mt19937_64 zufall(saat);
    auto wuerfeln = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    std::string ereignis = "Start";
    for (long i = 0; i < anzahl && fehler.empty(); ++i) {
        switch (wuerfeln(8)) {
        case 0: {
            const int k = wuerfeln(knopf_anzahl);
            ereignis = std::string("Klick ") + knopfnamen[k];
            // A hidden button takes no click.
            if (g.steuerung.bedienung().knoepfe[static_cast<std::size_t>(k)].sichtbar)
                fehler = g.tun(g.steuerung.knopf(static_cast<Knopf>(k)));
            break;
        }
        case 1: {
            const Taste t = tasten[wuerfeln(std::size(tasten))];
            ereignis = "Taste " + std::to_string(static_cast<int>(t));
            fehler = g.tun(g.steuerung.taste(t, g.vollbild));
            break;
        }
        case 2: {
            // Now and then the other language instead of an interval.
            if (wuerfeln(6) == 0) {
                const Sprache sp = wuerfeln(2) == 0 ? Sprache::deutsch : Sprache::englisch;
                ereignis = std::string("Sprache ") + kuerzel(sp);
                fehler = g.tun(g.steuerung.sprache_setzen(sp));
                break;
            }
            const int intervall = wuerfeln(6) - 1;
            ereignis = "Intervall " + std::to_string(intervall);
            fehler = g.tun(g.steuerung.intervall_waehlen(intervall));
            break;
        }
        case 3:
            ereignis = "Zeitschritt";
            fehler = g.tun(g.steuerung.zeitschritt());
            break;
        case 4: {
            const int x = wuerfeln(bild_breite), y = wuerfeln(bild_hoehe);
            ereignis = "Zeiger " + std::to_string(x) + "," + std::to_string(y);
            // Where a learning function asks for it, the pointer sketches or sets a height.
            if (g.steuerung.skizze_gefragt() && wuerfeln(2) == 0) {
                std::vector<std::pair<int, int>> strich{{x, y}};
                for (int n = wuerfeln(40); n > 0; --n)
                    strich.emplace_back(strich.back().first + wuerfeln(9),
                                        strich.back().second + wuerfeln(21) - 10);
                ereignis = "Strich ab " + std::to_string(x) + "," + std::to_string(y);
                fehler = g.tun(g.steuerung.vorhersage_strich(strich));
            } else if (g.steuerung.lernen().modus == Lernmodus::einzel && wuerfeln(2) == 0) {
                ereignis = "Höhe " + std::to_string(y);
                fehler = g.tun(g.steuerung.einzel_hoehe(y));
            } else {
                fehler = g.tun(g.steuerung.zeigen_auf(x, y));
            }
            break;
        }
        case 5: {
            // Now and then a state as the export reaches it.
            if (wuerfeln(8) != 0) {
                ereignis = "Zeitschritt";
                fehler = g.tun(g.steuerung.zeitschritt());
                break;
            }
            Exportauftrag a;
            a.wahl_e = 1 + wuerfeln(6);
            a.wahl_g = 1 + wuerfeln(6);
            a.kont_modus = wuerfeln(2) == 0;
            a.bez_ea = wuerfeln(2) == 0;
            a.hg_schwarz = wuerfeln(2) == 0;
            a.info = static_cast<Infoseite>(wuerfeln(3));
            a.sprache = wuerfeln(2) == 0 ? Sprache::deutsch : Sprache::englisch;
            const int zeit = wuerfeln(56);
            ereignis = "Exportzustand e" + std::to_string(a.wahl_e) + " g" +
                       std::to_string(a.wahl_g) + " t" + std::to_string(zeit);
            g.steuerung.herstellen(a, zeit);
            fehler = g.tun({true, Durchlauf::ganz, Folge::keine});
            break;
        }
        case 6:
            ereignis = "Export ohne Arbeitsverzeichnis";
            fehler = ohne_arbeitsverzeichnis();
            break;
        case 7:
            ereignis = "Export in einen Ordner ohne Zugang";
            fehler = ordner_ohne_zugang(g.steuerung);
            break;
        }
        if (fehler.empty()) fehler = g.verletzt();
        if (!fehler.empty()) {
            std::fprintf(stderr, "Saat %lu, Ereignis %ld (%s): %s\n", saat, i, ereignis.c_str(),
                         fehler.c_str());
            return 1;
        }
    }
    if (!fehler.empty()) {
        std::fprintf(stderr, "Saat %lu, beim Start: %s\n", saat, fehler.c_str());
        return 1;
    }
    std::printf("%ld Ereignisse mit Saat %lu: alles in Ordnung.\n", anzahl, saat);
    return 0;
}
