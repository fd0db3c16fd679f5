// The export engine: every format decodes to what the window shows, and files are never lost.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <gif_lib.h>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "app/bildexport.hpp"
#include "export/bitmapexport.hpp"
#include "signals/eigenesignal.hpp"
#include "signals/faltungssumme.hpp"
#include "signals/signale.hpp"
#include "tests/support/arbeitsverzeichnis.hpp"
#include "tests/support/fenster.hpp"
#include "tests/support/ohne_rootrechte.hpp"
#include "tests/support/testdialoge.hpp"

using namespace sigmora;
namespace fs = std::filesystem;

namespace {

// Reads in binary mode, so a comparison sees the bytes as they lie on disk. A file that can't be
// opened gives an empty string and no error, so a check for known content fails on a missing file
// too.
std::string lesen(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Each search restarts one character after the last hit, so overlapping hits count as well: "aa"
// is found twice in "aaa".
int vorkommen(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (auto i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1)) ++n;
    return n;
}

// The common starting point: input 3, impulse response 4, time 20, and the defaults of
// Exportauftrag for the rest. Tests that work out an expected sum or set up a window rely on these
// three values wherever they don't set their own. The name given here is relative or empty; a test
// that writes a file must put a full path into datei first.
Exportauftrag auftrag(const char* datei, Exportformat format)
{
    Exportauftrag a;
    a.datei = datei;
    a.format = format;
    a.wahl_e = 3;
    a.wahl_g = 4;
    a.zeit = 20;
    return a;
}

} // namespace

TEST(Bildexport, JedesFormatLiefertEineLesbareDatei)
{
    // All blocks write into this one folder, and the count at the end covers it as a whole. Each
    // block therefore needs a file name of its own.
    TempVerzeichnis tmp;
    {
        auto a = auftrag("szene.png", Exportformat::png);
        a.datei = tmp.pfad / a.datei;
        // The scene is 928 pixels wide at scale 1, as the GIF below shows, so scale 2 gives 1856.
        a.skala = 2;
        ASSERT_TRUE(exportieren(a));
        const QImage bild(QString::fromStdString(a.datei.string()));
        EXPECT_EQ(bild.size(), QSize(1856, 1430));
    }
    {
        auto a = auftrag("fenster.png", Exportformat::png);
        a.datei = tmp.pfad / a.datei;
        a.bereich = Bildbereich::fenster;
        // Width and scale agree here: half of the window's 1018 pixels is 509.
        a.breite = 509;
        a.skala = 0.5;
        ASSERT_TRUE(exportieren(a));
        EXPECT_EQ(QImage(QString::fromStdString(a.datei.string())).size(), QSize(509, 358));
    }
    {
        // Text stays text: the middle boxes can be found in the SVG.
        auto a = auftrag("szene.svg", Exportformat::svg);
        a.datei = tmp.pfad / a.datei;
        ASSERT_TRUE(exportieren(a));
        QFile f(QString::fromStdString(a.datei.string()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QString texte;
        // atEnd() is also true once the reader has met an error, so the loop ends on broken XML as
        // well. Only hasError() afterwards tells a complete document from one cut short.
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::Characters) texte += xml.text();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // One text element per word, each on its cells.
        for (const char* wort : {"Beide", "Betrachtungen", "führen", "Faltungsoperation,"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(wort))) << wort;
        // Each font falls back to a generic family, and nothing lies right of the scene: not
        // the labels of the control column, nor the window's background.
        const std::string svg = lesen(a.datei);
        // The closing quote right after the name matches a list of one family only. A list with a
        // fallback goes on with a comma and ends in ",monospace", which the next line looks for.
        EXPECT_EQ(vorkommen(svg, "font-family=\"Liberation Mono\""), 0);
        EXPECT_GT(vorkommen(svg, ",monospace\""), 0);
        // The space before x keeps out attributes that merely end in x, such as rx or cx. The
        // pattern has no minus sign, so negative positions are passed over; the check concerns the
        // right edge alone.
        const std::regex x_wert(" x=\"([0-9.]+)\"");
        for (auto i = std::sregex_iterator(svg.begin(), svg.end(), x_wert);
             i != std::sregex_iterator(); ++i)
            EXPECT_LT(std::stod((*i)[1]), szene_breite) << i->str();
        EXPECT_EQ(svg.find("width=\"1018\""), std::string::npos);
    }
    {
        auto a = auftrag("alle.pdf", Exportformat::pdf);
        a.datei = tmp.pfad / a.datei;
        a.alle_zeiten = true;
        ASSERT_TRUE(exportieren(a));
        const std::string pdf = lesen(a.datei);
        // rfind with position 0 can match only at the very start, so this reads as "begins with".
        EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
        // The character after "Page" is part of each search, so that the "/Type /Pages" node of
        // the page tree isn't counted as a page. The 56 pages are the times 0 to 55.
        EXPECT_EQ(vorkommen(pdf, "/Type /Page\n") + vorkommen(pdf, "/Type /Page\r") +
                      vorkommen(pdf, "/Type /Page "),
                  56);
    }
    {
        auto a = auftrag("alle.gif", Exportformat::gif);
        a.datei = tmp.pfad / a.datei;
        a.alle_zeiten = true;
        a.bildzeit_ms = 250;
        ASSERT_TRUE(exportieren(a));
        int fehler = 0;
        GifFileType* gif = DGifOpenFileName(a.datei.c_str(), &fehler);
        ASSERT_NE(gif, nullptr);
        // DGifSlurp reads all images into memory; the image count and the saved extensions queried
        // below are filled by it.
        ASSERT_EQ(DGifSlurp(gif), GIF_OK);
        EXPECT_EQ(gif->ImageCount, 56);
        EXPECT_EQ(gif->SWidth, 928);
        GraphicsControlBlock gcb;
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, 10, &gcb), GIF_OK);
        // GIF counts delays in hundredths of a second, so 250 ms become 25.
        EXPECT_EQ(gcb.DelayTime, 25);
        DGifCloseFile(gif, &fehler);
    }
    {
        auto a = auftrag("rechenweg.csv", Exportformat::csv);
        a.datei = tmp.pfad / a.datei;
        ASSERT_TRUE(exportieren(a));
        std::ifstream f(a.datei);
        std::vector<std::string> zeilen;
        for (std::string z; std::getline(f, z);) zeilen.push_back(z);
        ASSERT_EQ(zeilen.size(), 9u); // header, rows 0..6, sum
        // The expected sum is worked out anew from the numbers that auftrag() sets, 4 for g and 3
        // for e, at its time 20. Changing them there means changing them here.
        Abtastwerte g, e;
        eia_berechnen(4, g);
        signal_berechnen(3, e);
        // Four places with a decimal comma, for a German spreadsheet.
        std::string summe = zeilen.back().substr(zeilen.back().rfind(';') + 1);
        // From the comma to the end there are five characters, the comma and four digits: "0,1234"
        // has size 6 and its comma at 1. A carriage return left at the end of the line would make
        // it six.
        ASSERT_EQ(summe.size() - summe.find(','), 5u) << summe;
        summe[summe.find(',')] = '.';
        // The tolerance is half a unit of the fourth decimal place, the most that rounding to four
        // places can change.
        EXPECT_NEAR(std::stold(summe), faltungssumme(g, e, 20), 0.00005L);
    }
    // Only the finished files, no temporaries.
    EXPECT_EQ(tmp.eintraege().size(), 6u);
}

TEST(Bildexport, PngImMassstabEinsGleichtDenSzenenpixelnDesFensters)
{
    Testfenster w;
    ASSERT_TRUE(w.zeigen());
    w.klick("B_kontdisk");
    // The window starts with e 1 and g 1. Two clicks take e to 3, the value auftrag() sets, while
    // g stays at 1 and is set to that in the order below.
    for (int i = 0; i < 2; ++i) w.klick("B_uein");
    for (int i = 0; i < 17; ++i) w.klick("B_einzel");
    auto a = auftrag("x.png", Exportformat::png);
    a.kont_modus = false;
    a.wahl_g = 1;
    a.zeit = 17;
    const QImage bild = exportbild(a, 17);
    // With the Info buttons the texts in the middle point at, as the window shows them.
    const QImage fenster =
        w.f.grab(QRect(0, 0, szene_breite, bereich_hoehe)).toImage().convertToFormat(bild.format());
    EXPECT_EQ(bild, fenster);
    EXPECT_NE(bild, als_qimage(w.f.leinwand()).copy(0, 0, szene_breite, bereich_hoehe));
}

TEST(Bildexport, ZustandAusDerSteuerungGleichtDemGeklicktenFenster)
{
    // The export's window takes its state from the controller in one go; a window clicked
    // there step by step, memos and all, shows the same.
    Testfenster w;
    ASSERT_TRUE(w.zeigen());
    // Each click has its counterpart in the order below: black background off, bez_ea off,
    // kont_modus off, e from 1 to 2 with one click, g from 1 to 3 with two.
    for (const char* k : {"B_invert", "b_bez", "B_kontdisk", "B_uein", "B_eia", "B_eia"})
        w.klick(k);
    for (int i = 0; i < 23; ++i) w.klick("B_einzel");
    w.klick("B_info_links");
    auto a = auftrag("x.png", Exportformat::png);
    a.hg_schwarz = false;
    a.bez_ea = false;
    a.kont_modus = false;
    a.wahl_e = 2;
    a.wahl_g = 3;
    a.info = Infoseite::links;
    a.zeit = 23;
    // A new QImage holds undefined pixels. Filling it gives every pixel a known value, also where
    // the window draws nothing.
    QImage geklickt(a.bild_breite(), a.bild_hoehe(), QImage::Format_RGB32);
    geklickt.fill(Qt::black);
    {
        // The inner block ends the painter before the image is compared.
        QPainter maler(&geklickt);
        w.f.abbild_zeichnen(maler, 1.0, false, Bildbereich::szene);
    }
    EXPECT_EQ(exportbild(a, 23), geklickt);
}

TEST(Bildexport, VorhandeneDateiBleibtOhneErlaubnis)
{
    TempVerzeichnis tmp;
    const fs::path ziel = tmp.pfad / "da.png";
    // The stream is a temporary and closes at the end of this statement, so the content is on disk
    // before the export looks at the file.
    std::ofstream(ziel) << "alt";
    auto a = auftrag("", Exportformat::png);
    a.datei = ziel;
    // Without ersetzen an existing target is an exception, not a return value of false; false
    // stands for a cancelled export, as the next test shows.
    EXPECT_THROW(exportieren(a), Exportfehler);
    EXPECT_EQ(lesen(ziel), "alt");
    a.ersetzen = true;
    EXPECT_TRUE(exportieren(a));
    EXPECT_FALSE(QImage(QString::fromStdString(ziel.string())).isNull());
    // Comparing the whole set of names also shows that neither the refused nor the successful
    // attempt left a second file behind.
    EXPECT_EQ(tmp.eintraege(), std::set<std::string>{"da.png"});
}

TEST(Bildexport, AbbruchHinterlaesstKeineDatei)
{
    TempVerzeichnis tmp;
    auto a = auftrag("", Exportformat::gif);
    a.datei = tmp.pfad / "abbruch.gif";
    a.alle_zeiten = true;
    int gemeldet = 0;
    // The callback's return value decides whether the export goes on. With i counted from 1, the
    // calls 1 to 9 return true and the tenth returns false, hence exactly ten reports. The total n
    // is 56 even though the export never gets that far.
    EXPECT_FALSE(exportieren(a, [&](int i, int n) {
        ++gemeldet;
        EXPECT_EQ(n, 56);
        return i < 10;
    }));
    EXPECT_EQ(gemeldet, 10);
    EXPECT_TRUE(tmp.eintraege().empty());
}

TEST(Bildexport, AusDemFensterMitStrgS)
{
    // The suggested path lies in the current directory, so the test works in a temporary one and
    // can compare the suggestion with it.
    ArbeitsVerzeichnis tmp;
    Testfenster w;
    ASSERT_TRUE(w.zeigen());
    for (int i = 0; i < 5; ++i) w.klick("B_einzel");
    w.klick("B_start");
    auto a = auftrag("", Exportformat::svg);
    a.datei = tmp.pfad / "bild.svg";
    // The test dialog answers from this field while the key is being handled, so the answer must
    // be in place before the key is sent.
    w.dialoge.exportantwort = a;
    QTest::keyClick(w.f.focusWidget(), Qt::Key_S, Qt::ControlModifier);

    // It offered the window's state, wrote the file, named its full path and animates on.
    ASSERT_EQ(w.dialoge.exportvorschlaege.size(), 1u);
    // The animation has been running since B_start, so the time may have moved on from the five
    // single steps. The expected value is therefore read from the window.
    EXPECT_EQ(w.dialoge.exportvorschlaege[0].zeit, w.f.anzeigezustand().zeitindex);
    EXPECT_EQ(w.dialoge.exportvorschlaege[0].datei.parent_path(), tmp.pfad);
    EXPECT_TRUE(fs::exists(a.datei));
    ASSERT_FALSE(w.dialoge.boxen.empty());
    EXPECT_TRUE(w.dialoge.boxen.back().text.contains(QString::fromStdString(a.datei.string())));
    EXPECT_TRUE(
        w.dialoge.boxen.back().text.startsWith(QStringLiteral("Das Bild wurde gespeichert:")));
    EXPECT_TRUE(w.animation());
    EXPECT_TRUE(w.dialoge.fehler_texte.empty());

    // The same name again: the box asks; "Nein" keeps the file as it is.
    const std::string vorher = lesen(a.datei);
    // Content no export would write, so that overwriting the file would show.
    std::ofstream(a.datei) << "alt";
    w.dialoge.antworten = {Antwort::nein};
    QTest::keyClick(w.f.focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(w.dialoge.boxen.back().text.contains(QStringLiteral("gibt es schon")));
    EXPECT_EQ(lesen(a.datei), "alt");

    // A failure is a German sentence naming the file.
    a.datei = tmp.pfad / "fehlt" / "bild.svg";
    w.dialoge.exportantwort = a;
    QTest::keyClick(w.f.focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // Exactly one text, which also says that the "Nein" before it was not reported as an error.
    ASSERT_EQ(w.dialoge.fehler_texte.size(), 1u);
    EXPECT_TRUE(w.dialoge.fehler_texte[0].contains(QStringLiteral("fehlt/bild.svg")))
        << w.dialoge.fehler_texte[0].toStdString();
}

TEST(Bildexport, AusDemFensterOhneArbeitsverzeichnis)
{
    // The folder the window was started in is removed meanwhile.
    TempVerzeichnis tmp;
    fs::create_directory(tmp.pfad / "weg");
    const fs::path vorher = fs::current_path();
    // The order matters: the directory is entered while it exists and removed afterwards. From
    // then on the process has a current directory without a path, and fs::current_path() fails
    // until the old one is set again. That is why the old path is read beforehand.
    fs::current_path(tmp.pfad / "weg");
    fs::remove(tmp.pfad / "weg");
    Testfenster w;
    ASSERT_TRUE(w.zeigen());
    // No answer stands for a dialog closed without exporting; only the suggestion is of interest
    // here.
    w.dialoge.exportantwort.reset();
    QTest::keyClick(w.f.focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // Back before the checks, since a failing ASSERT leaves the test at once and later tests would
    // otherwise start in the removed directory.
    fs::current_path(vorher);
    ASSERT_EQ(w.dialoge.exportvorschlaege.size(), 1u);
    // With no current directory to offer, the suggestion falls back to the home folder.
    EXPECT_EQ(w.dialoge.exportvorschlaege[0].datei.parent_path(), QDir::homePath().toStdString());
    EXPECT_TRUE(w.dialoge.fehler_texte.empty());
}

TEST(Bildexport, AusDemFensterInEinenOrdnerOhneZugang)
{
    TempVerzeichnis tmp;
    // Others need read and execute permission on the outer folder. Otherwise the user "nobody"
    // would already be stopped here and not at "gesperrt", and the message would concern the wrong
    // folder.
    fs::permissions(tmp.pfad, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    fs::create_directory(tmp.pfad / "gesperrt");
    // Permissions don't hold root back, so this case has to run without root's rights.
    fs::permissions(tmp.pfad / "gesperrt", fs::perms::none);
    // The relative target is resolved in the link's own folder and so leads to the link itself.
    // Following it fails for root as well, so this row needs no change of user.
    fs::create_directory_symlink("schleife", tmp.pfad / "schleife");
    const struct {
        const char* ordner;
        bool ohne_rootrechte;
        const char* ursache;
    } faelle[] = {
        {"gesperrt", true, "keine Berechtigung, in das Verzeichnis"},
        {"schleife", false, "zu viele symbolische Verknüpfungen"},
    };
    // A new window for each row, so that the error texts and boxes counted below start out empty.
    for (const auto& f : faelle) {
        Testfenster w;
        ASSERT_TRUE(w.zeigen());
        auto a = auftrag("", Exportformat::png);
        a.datei = tmp.pfad / f.ordner / "bild.png";
        w.dialoge.exportantwort = a;
        {
            // The optional creates the object only in rows that ask for it, and the block ends its
            // life right after the key press, before the results are checked.
            std::optional<OhneRootrechte> als_nutzer;
            if (f.ohne_rootrechte) {
                als_nutzer.emplace();
                if (!als_nutzer->ok) GTEST_SKIP() << "no user \"nobody\" to act without root";
            }
            QTest::keyClick(w.f.focusWidget(), Qt::Key_S, Qt::ControlModifier);
        }
        // The command line's sentence, no question and no English.
        ASSERT_EQ(w.dialoge.fehler_texte.size(), 1u) << f.ordner;
        const std::string text = w.dialoge.fehler_texte[0].toStdString();
        // The sentence must stand at the very start of the text; the cause follows it and is
        // looked for separately.
        EXPECT_EQ(text.rfind("Die Datei »" + a.datei.string() +
                                 "« konnte nicht gespeichert "
                                 "werden: ",
                             0),
                  0u)
            << text;
        EXPECT_NE(text.find(f.ursache), std::string::npos) << text;
        EXPECT_TRUE(w.dialoge.boxen.empty()) << f.ordner;
    }
}

TEST(Bildexport, GanzesFensterGleichtDemFensterBildpunktFuerBildpunkt)
{
    for (const bool schwarz : {true, false}) {
        Testfenster w;
        ASSERT_TRUE(w.zeigen());
        if (!schwarz) w.klick("B_invert");
        for (int i = 0; i < 7; ++i) w.klick("B_einzel");
        auto a = auftrag("x.png", Exportformat::png);
        a.wahl_e = 1;
        a.wahl_g = 1;
        a.zeit = 7;
        a.hg_schwarz = schwarz;
        a.bereich = Bildbereich::fenster;
        // Makes sure the seven clicks arrived. Otherwise a wrong time would show up below as a
        // mass of differing pixels.
        ASSERT_EQ(w.f.anzeigezustand().zeitindex, 7);
        // Lets pending events, repaints among them, run before the window is grabbed.
        QCoreApplication::processEvents();
        const QImage fenster = w.f.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage bild = exportbild(a, 7);
        ASSERT_EQ(bild.size(), fenster.size());
        // Counting instead of comparing the images whole lets a failure say how many pixels
        // differ. Equal sizes were asserted before, so each coordinate is valid in both.
        int abweichend = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                abweichend += bild.pixel(x, y) != fenster.pixel(x, y);
        EXPECT_EQ(abweichend, 0) << (schwarz ? "schwarz" : "weiß");

        // Enlarged, each button's outer corners show what lies under the button in the window
        // (the background, or the interval panel), not a grey of their own.
        a.skala = 2;
        const QImage gross = exportbild(a, 7);
        int knoepfe = 0;
        for (const Umbruchknopf* k : w.f.findChildren<Umbruchknopf*>()) {
            // Hidden buttons leave no trace in the picture, so their corners would prove nothing.
            if (!k->isVisibleTo(&w.f)) continue;
            ++knoepfe;
            const QRect r = k->geometry();
            for (const QPoint ecke : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
                // At scale 2 the window's pixel x covers 2x and 2x + 1, and the outer one is
                // wanted. QRect::right() is the last pixel inside: a button at 10 with width 30
                // ends at 39, so its corners lie at 20 and 79. The same holds for the rows.
                const QPoint p(ecke.x() * 2 + (ecke.x() == r.right() ? 1 : 0),
                               ecke.y() * 2 + (ecke.y() == r.bottom() ? 1 : 0));
                EXPECT_EQ(gross.pixel(p), fenster.pixel(ecke))
                    << k->objectName().toStdString() << " " << p.x() << "," << p.y();
            }
        }
        // Guards against a loop that found no visible button and so checked nothing.
        EXPECT_GT(knoepfe, 0);
    }
}

// The export draws the controls and memos by the style, without a window; a window in the
// same state, drawn by its widgets, shows the same pixels: captions in both languages,
// disabled switches and the info memos over the scene, at scale 1 and enlarged.
TEST(Bildexport, SteuerelementeOhneFensterWieVomFenster)
{
    // Not all combinations, but each switch occurs both ways, along with all three info settings,
    // both languages, both areas and scales below, at and above 1.
    const struct {
        Infoseite info;
        bool schwarz, kont, ea;
        Sprache sprache;
        double skala;
        Bildbereich bereich;
    } faelle[] = {
        {Infoseite::keine, true, true, true, Sprache::deutsch, 1.0, Bildbereich::fenster},
        {Infoseite::links, false, false, false, Sprache::deutsch, 1.0, Bildbereich::fenster},
        {Infoseite::rechts, true, false, true, Sprache::englisch, 1.0, Bildbereich::fenster},
        {Infoseite::rechts, false, true, false, Sprache::deutsch, 1.5, Bildbereich::fenster},
        {Infoseite::links, true, true, true, Sprache::englisch, 2.0, Bildbereich::szene},
        {Infoseite::keine, false, false, true, Sprache::englisch, 0.5, Bildbereich::fenster},
    };
    // Declared before the loop, so it outlives each window that is given it.
    Testdialoge dialoge;
    for (const auto& f : faelle) {
        Exportauftrag a = auftrag("x.png", Exportformat::png);
        a.info = f.info;
        a.hg_schwarz = f.schwarz;
        a.kont_modus = f.kont;
        a.bez_ea = f.ea;
        a.sprache = f.sprache;
        a.skala = f.skala;
        a.bereich = f.bereich;
        a.wahl_e = 3;
        a.wahl_g = 5;
        TForm1 fenster(dialoge, {1024, 768, 96});
        // The time is passed separately to the window and to exportbild; both get 19, while a.zeit
        // keeps the 20 from auftrag().
        fenster.zustand_herstellen(a, 19);
        // The size comes from the order, which already takes area and scale into account, so this
        // image and the export's match in every row.
        QImage bild(a.bild_breite(), a.bild_hoehe(), QImage::Format_RGB32);
        bild.fill(Qt::black);
        {
            QPainter maler(&bild);
            fenster.abbild_zeichnen(maler, a.skala, false, a.bereich);
        }
        EXPECT_TRUE(exportbild(a, 19) == bild)
            << static_cast<int>(f.info) << " " << kuerzel(f.sprache) << " " << f.skala;
    }
}

TEST(Bildexport, VorschlagIstFreiUndMeldungSagtWasGespeichertWurde)
{
    ArbeitsVerzeichnis tmp;
    Testfenster w;
    ASSERT_TRUE(w.zeigen());
    for (int i = 0; i < 3; ++i) w.klick("B_einzel");
    QTest::keyClick(w.f.focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // The first suggestion was only offered, not written. Creating the file by hand takes that
    // name, and the second suggestion has to move on to "_2".
    std::ofstream(tmp.pfad / "sigmora_e1_g1_t3.png") << "schon da";
    QTest::keyClick(w.f.focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(w.dialoge.exportvorschlaege.size(), 2u);
    EXPECT_EQ(w.dialoge.exportvorschlaege[0].datei, tmp.pfad / "sigmora_e1_g1_t3.png");
    EXPECT_EQ(w.dialoge.exportvorschlaege[1].datei, tmp.pfad / "sigmora_e1_g1_t3_2.png");

    auto a = auftrag("", Exportformat::csv);
    a.datei = tmp.pfad / "rechenweg.csv";
    // A table is announced with a different sentence than a picture: "Der Rechenweg" instead of
    // "Das Bild".
    w.dialoge.exportantwort = a;
    QTest::keyClick(w.f.focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(w.dialoge.boxen.empty());
    EXPECT_TRUE(
        w.dialoge.boxen.back().text.startsWith(QStringLiteral("Der Rechenweg wurde gespeichert:")))
        << w.dialoge.boxen.back().text.toStdString();
}

TEST(Bildexport, EigeneFormelnInTabelleUndBild)
{
    TempVerzeichnis tmp;
    auto a = auftrag("eigen.csv", Exportformat::csv);
    a.datei = tmp.pfad / a.datei;
    a.e_formel = "rechteck(t, 1, 3)";
    a.g_formel = "exp(-t/3)*cos(2*t)";
    // The formulas count only with this choice; a number here would select a built-in signal. The
    // time stays at the 20 of auftrag(), which the expected sum below uses too.
    a.wahl_e = a.wahl_g = wahl_eigen;
    ASSERT_TRUE(exportieren(a));
    std::ifstream f(a.datei);
    std::string zeile, letzte;
    while (std::getline(f, zeile)) letzte = zeile;
    // The last line is the sum row, and the sum is its last field, after the last semicolon.
    std::string summe = letzte.substr(letzte.rfind(';') + 1);
    summe[summe.find(',')] = '.';
    // The same formulas are evaluated here directly, so the expected sum doesn't pass through the
    // export.
    const Abtastwerte e = eigener_eingang(a.e_formel).werte;
    const Abtastwerte g = eigene_antwort(a.g_formel).werte;
    EXPECT_NEAR(std::stold(summe), faltungssumme(g, e, 20), 0.00005L);

    // The picture is the own pair's, not that of the numbers 3 and 4.
    a.format = Exportformat::png;
    const QImage eigen = exportbild(a, 20);
    // Back to the plain numbers with no formulas, leaving everything else in the order equal, so a
    // difference can come only from the signals.
    a.e_formel.clear();
    a.g_formel.clear();
    a.wahl_e = 3;
    a.wahl_g = 4;
    EXPECT_NE(eigen, exportbild(a, 20));
}

TEST(Ueber, F1ZeigtVersionLizenzUndTasten)
{
    Testfenster w;
    ASSERT_TRUE(w.zeigen());
    QTest::keyClick(w.f.focusWidget(), Qt::Key_F1);
    ASSERT_EQ(w.dialoge.ueber_texte.size(), 1u);
    const QString& t = w.dialoge.ueber_texte[0];
    EXPECT_TRUE(t.contains(QStringLiteral(SIGMORA_VERSION)));
    EXPECT_TRUE(t.contains(QStringLiteral("GPL-3.0-or-later")));
    for (const char* option :
         {"--vollbild", "--export", "--e-formel", "--g-formel", "--help", "--version"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(option))) << option;
    // The expected lines come from the key table itself, in German by default, so a new row there
    // is checked here without a change to the test.
    for (const Tastenzeile& zeile : tastentabelle)
        EXPECT_TRUE(t.contains(QString::fromStdString(tastenzeile(zeile)))) << zeile.tasten;
}
