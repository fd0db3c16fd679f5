// The table of export formats, every format with one row found by its extension, and the
// names and sentences the export offers.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "export/exportformate.hpp"
#include "export/exportname.hpp"
#include "tests/support/arbeitsverzeichnis.hpp"

using namespace sigmora;

// Addresses are compared, so both lookups must return the table's own row and not a copy. Two rows
// with the same format would fail, because formatzeile can give back only one of them.
TEST(Exportformate, JedesFormatEineZeileUndEineEndung)
{
    std::set<std::string_view> endungen;
    for (const Formatzeile& z : exportformate) {
        EXPECT_EQ(&formatzeile(z.format), &z) << z.endung;
        EXPECT_TRUE(endungen.insert(z.endung).second) << z.endung;
        EXPECT_EQ(format_zur_endung(z.endung), &z);
    }
    // A value outside the enumeration must throw and not fall back to some row.
    EXPECT_THROW(formatzeile(static_cast<Exportformat>(99)), std::out_of_range);
}

TEST(Exportformate, EndungInJederSchreibweise)
{
    // Case is ignored, but the rest must match exactly: neither pngx nor .png with its dot finds a
    // row, and the result is then a null pointer.
    const struct {
        const char* endung;
        const Formatzeile* zeile;
    } faelle[] = {
        {"png", &formatzeile(Exportformat::png)},
        {"PNG", &formatzeile(Exportformat::png)},
        {"Gif", &formatzeile(Exportformat::gif)},
        {"csv", &formatzeile(Exportformat::csv)},
        {"", nullptr},
        {"bmp", nullptr},
        {"pngx", nullptr},
        {".png", nullptr},
    };
    for (const auto& f : faelle) EXPECT_EQ(format_zur_endung(f.endung), f.zeile) << f.endung;
}

TEST(Exportformate, AufzaehlungenFuerSaetze)
{
    // The predicate picks the rows. The word und stands only before the last entry, and a single
    // entry does without it.
    EXPECT_EQ(endungen([](const Formatzeile&) { return true; }), ".png, .svg, .pdf, .gif und .csv");
    EXPECT_EQ(dateiarten([](const Formatzeile& z) { return z.bildzeit; }), "GIF-Dateien");
    EXPECT_EQ(dateiarten([](const Formatzeile& z) { return z.bild; }),
              "PNG-, SVG-, PDF- und GIF-Dateien");
}

TEST(Exportname, ZeitteilNurFuerEinenSchritt)
{
    // For one step, kont chooses the letter before the time, _t53 or _k53. With alle set the whole
    // part is dropped, whatever kont says.
    const struct {
        Exportformat format;
        bool alle, kont;
        const char* name;
    } faelle[] = {
        {Exportformat::png, false, true, "sigmora_e3_g2_t53.png"},
        {Exportformat::svg, false, false, "sigmora_e3_g2_k53.svg"},
        {Exportformat::pdf, false, true, "sigmora_e3_g2_t53.pdf"},
        {Exportformat::pdf, true, true, "sigmora_e3_g2.pdf"},
        {Exportformat::gif, true, false, "sigmora_e3_g2.gif"},
        {Exportformat::csv, false, false, "sigmora_e3_g2_k53.csv"},
        {Exportformat::csv, true, true, "sigmora_e3_g2.csv"},
    };
    for (const auto& f : faelle) {
        Exportauftrag a;
        a.wahl_e = 3, a.wahl_g = 2, a.zeit = 53;
        a.format = f.format, a.alle_zeiten = f.alle, a.kont_modus = f.kont;
        EXPECT_EQ(exportname(a), f.name);
    }
}

TEST(Exportname, EigeneSignaleHeissenEigen)
{
    // The letter stays apart from the word: which of the two is the own one reads at once.
    const struct {
        // 7 selects the own signal, for e and g independently.
        int e, g;
        bool kont;
        const char* name;
    } faelle[] = {
        {7, 2, true, "sigmora_e-eigen_g2_t4.png"},
        {1, 7, true, "sigmora_e1_g-eigen_t4.png"},
        {7, 7, true, "sigmora_e-eigen_g-eigen_t4.png"},
        {7, 7, false, "sigmora_e-eigen_g-eigen_k4.png"},
    };
    for (const auto& f : faelle) {
        // format and alle_zeiten keep their defaults here; the expected names rely on these being
        // PNG and a single step.
        Exportauftrag a;
        a.wahl_e = f.e, a.wahl_g = f.g, a.zeit = 4, a.kont_modus = f.kont;
        EXPECT_EQ(exportname(a), f.name);
    }
}

TEST(Exportname, NaechsterFreierName)
{
    TempVerzeichnis tmp;
    // The temporary stream closes at the end of the statement, so the file exists once anlegen
    // returns.
    const auto anlegen = [&](const char* name) { std::ofstream(tmp.pfad / name) << "x"; };
    const auto pfad = tmp.pfad / "sigmora_e1_g1_t0.png";
    // The checks build on each other: a free name comes back unchanged, a taken one gets the first
    // free number from 2 up, so with _2 and _3 present the answer is _4.
    EXPECT_EQ(freier_name(pfad), pfad);
    anlegen("sigmora_e1_g1_t0.png");
    EXPECT_EQ(freier_name(pfad), tmp.pfad / "sigmora_e1_g1_t0_2.png");
    anlegen("sigmora_e1_g1_t0_2.png");
    anlegen("sigmora_e1_g1_t0_3.png");
    EXPECT_EQ(freier_name(pfad), tmp.pfad / "sigmora_e1_g1_t0_4.png");
    // A dangling link takes its name as well as a file.
    std::filesystem::create_symlink(tmp.pfad / "fehlt", tmp.pfad / "sigmora_e1_g1_t0_4.png");
    // std::filesystem::exists follows links and reports a dangling one as absent, so relying on it
    // alone would hand out _4 again.
    EXPECT_EQ(freier_name(pfad), tmp.pfad / "sigmora_e1_g1_t0_5.png");
}

TEST(Exportname, MeldungSagtWasGespeichertWurde)
{
    // The sentence depends on format and extent together: a CSV mentions the 56 steps only when
    // alle is set.
    const struct {
        Exportformat format;
        bool alle;
        const char* satz;
    } faelle[] = {
        {Exportformat::png, false, "Das Bild wurde gespeichert:"},
        {Exportformat::pdf, true, "Das Dokument aller 56 Schritte wurde gespeichert:"},
        {Exportformat::gif, true, "Die Animation wurde gespeichert:"},
        {Exportformat::csv, false, "Der Rechenweg wurde gespeichert:"},
        {Exportformat::csv, true, "Der Rechenweg aller 56 Schritte wurde gespeichert:"},
    };
    for (const auto& f : faelle) {
        Exportauftrag a;
        a.format = f.format, a.alle_zeiten = f.alle;
        EXPECT_EQ(gespeichert_satz(a), f.satz);
    }
}
