// The export engine: every format decodes to what the window shows, and files are never lost.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <gif_lib.h>
#include <regex>
#include <sstream>
#include <string>

#include "app/bildexport.hpp"
#include "export/bitmapexport.hpp"
#include "signals/faltungssumme.hpp"
#include "signals/signale.hpp"
#include "tests/support/arbeitsverzeichnis.hpp"
#include "tests/support/fenster.hpp"

using namespace sigmora;
namespace fs = std::filesystem;

namespace {

std::string lesen(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

int vorkommen(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (auto i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1)) ++n;
    return n;
}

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
    TempVerzeichnis tmp;
    {
        auto a = auftrag("szene.png", Exportformat::png);
        a.datei = tmp.pfad / a.datei;
        a.skala = 2;
        ASSERT_TRUE(exportieren(a));
        const QImage bild(QString::fromStdString(a.datei.string()));
        EXPECT_EQ(bild.size(), QSize(1856, 1430));
    }
    {
        auto a = auftrag("fenster.png", Exportformat::png);
        a.datei = tmp.pfad / a.datei;
        a.bereich = Bildbereich::fenster;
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
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::Characters) texte += xml.text();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // One text element per word, each on its cells.
        for (const char* wort : {"Beide", "Betrachtungen", "führen", "Faltungsoperation,"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(wort))) << wort;
        // Each font falls back to a generic family, and nothing lies right of the scene: not
        // the labels of the control column, nor the window's background.
        const std::string svg = lesen(a.datei);
        EXPECT_EQ(vorkommen(svg, "font-family=\"Liberation Mono\""), 0);
        EXPECT_GT(vorkommen(svg, ",monospace\""), 0);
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
        EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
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
        ASSERT_EQ(DGifSlurp(gif), GIF_OK);
        EXPECT_EQ(gif->ImageCount, 56);
        EXPECT_EQ(gif->SWidth, 928);
        GraphicsControlBlock gcb;
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, 10, &gcb), GIF_OK);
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
        Abtastwerte g, e;
        eia_berechnen(4, g);
        signal_berechnen(3, e);
        // Four places with a decimal comma, for a German spreadsheet.
        std::string summe = zeilen.back().substr(zeilen.back().rfind(';') + 1);
        ASSERT_EQ(summe.size() - summe.find(','), 5u) << summe;
        summe[summe.find(',')] = '.';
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
    // The buttons' rounded corners show the window's background in the window but not when a
    // button is drawn on its own, in the whole-window export as well; they are left out here.
    QImage ohne_ecken[] = {bild, fenster};
    for (const char* knopf : {"B_info_links", "B_info_rechts"}) {
        const QRect r = w.f.findChild<QWidget*>(QString::fromLatin1(knopf))->geometry();
        for (const QPoint ecke : {r.topLeft(), r.topRight() - QPoint(2, 0),
                                  r.bottomLeft() - QPoint(0, 2), r.bottomRight() - QPoint(2, 2)})
            for (QImage& i : ohne_ecken) QPainter(&i).fillRect(QRect(ecke, QSize(3, 3)), Qt::green);
    }
    EXPECT_EQ(ohne_ecken[0], ohne_ecken[1]);
    EXPECT_NE(bild, w.f.leinwand().bild().copy(0, 0, szene_breite, bereich_hoehe));
}

TEST(Bildexport, VorhandeneDateiBleibtOhneErlaubnis)
{
    TempVerzeichnis tmp;
    const fs::path ziel = tmp.pfad / "da.png";
    std::ofstream(ziel) << "alt";
    auto a = auftrag("", Exportformat::png);
    a.datei = ziel;
    EXPECT_THROW(exportieren(a), Exportfehler);
    EXPECT_EQ(lesen(ziel), "alt");
    a.ersetzen = true;
    EXPECT_TRUE(exportieren(a));
    EXPECT_FALSE(QImage(QString::fromStdString(ziel.string())).isNull());
    EXPECT_EQ(tmp.eintraege(), std::set<std::string>{"da.png"});
}

TEST(Bildexport, AbbruchHinterlaesstKeineDatei)
{
    TempVerzeichnis tmp;
    auto a = auftrag("", Exportformat::gif);
    a.datei = tmp.pfad / "abbruch.gif";
    a.alle_zeiten = true;
    int gemeldet = 0;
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
    ArbeitsVerzeichnis tmp;
    Testfenster w;
    ASSERT_TRUE(w.zeigen());
    for (int i = 0; i < 5; ++i) w.klick("B_einzel");
    w.klick("B_start");
    auto a = auftrag("", Exportformat::svg);
    a.datei = tmp.pfad / "bild.svg";
    w.dialoge.exportantwort = a;
    QTest::keyClick(w.f.focusWidget(), Qt::Key_S, Qt::ControlModifier);

    // It offered the window's state, wrote the file, named its full path and animates on.
    ASSERT_EQ(w.dialoge.exportvorschlaege.size(), 1u);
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
    std::ofstream(a.datei) << "alt";
    w.dialoge.antworten = {Antwort::nein};
    QTest::keyClick(w.f.focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(w.dialoge.boxen.back().text.contains(QStringLiteral("gibt es schon")));
    EXPECT_EQ(lesen(a.datei), "alt");

    // A failure is a German sentence naming the file.
    a.datei = tmp.pfad / "fehlt" / "bild.svg";
    w.dialoge.exportantwort = a;
    QTest::keyClick(w.f.focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(w.dialoge.fehler_texte.size(), 1u);
    EXPECT_TRUE(w.dialoge.fehler_texte[0].contains(QStringLiteral("fehlt/bild.svg")))
        << w.dialoge.fehler_texte[0].toStdString();
}

TEST(Bildexport, VorschlagIstFreiUndMeldungSagtWasGespeichertWurde)
{
    ArbeitsVerzeichnis tmp;
    Testfenster w;
    ASSERT_TRUE(w.zeigen());
    for (int i = 0; i < 3; ++i) w.klick("B_einzel");
    QTest::keyClick(w.f.focusWidget(), Qt::Key_S, Qt::ControlModifier);
    std::ofstream(tmp.pfad / "sigmora_e1_g1_t3.png") << "schon da";
    QTest::keyClick(w.f.focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(w.dialoge.exportvorschlaege.size(), 2u);
    EXPECT_EQ(w.dialoge.exportvorschlaege[0].datei, tmp.pfad / "sigmora_e1_g1_t3.png");
    EXPECT_EQ(w.dialoge.exportvorschlaege[1].datei, tmp.pfad / "sigmora_e1_g1_t3_2.png");

    auto a = auftrag("", Exportformat::csv);
    a.datei = tmp.pfad / "rechenweg.csv";
    w.dialoge.exportantwort = a;
    QTest::keyClick(w.f.focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(w.dialoge.boxen.empty());
    EXPECT_TRUE(
        w.dialoge.boxen.back().text.startsWith(QStringLiteral("Der Rechenweg wurde gespeichert:")))
        << w.dialoge.boxen.back().text.toStdString();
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
    for (const char* option : {"--vollbild", "--export", "--help", "--version"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(option))) << option;
    for (std::string_view zeile : tastenbelegung)
        EXPECT_TRUE(
            t.contains(QString::fromUtf8(zeile.data(), static_cast<qsizetype>(zeile.size()))))
            << zeile;
}
