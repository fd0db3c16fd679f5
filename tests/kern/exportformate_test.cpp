// The table of export formats: every format has exactly one row, found by its extension.
#include <gtest/gtest.h>

#include <set>

#include "export/exportformate.hpp"

using namespace sigmora;

TEST(Exportformate, JedesFormatEineZeileUndEineEndung)
{
    std::set<std::string_view> endungen;
    for (const Formatzeile& z : exportformate) {
        EXPECT_EQ(&formatzeile(z.format), &z) << z.endung;
        EXPECT_TRUE(endungen.insert(z.endung).second) << z.endung;
        EXPECT_EQ(format_zur_endung(z.endung), &z);
    }
    EXPECT_THROW(formatzeile(static_cast<Exportformat>(99)), std::out_of_range);
}

TEST(Exportformate, EndungInJederSchreibweise)
{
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
    EXPECT_EQ(endungen([](const Formatzeile&) { return true; }), ".png, .svg, .pdf, .gif und .csv");
    EXPECT_EQ(dateiarten([](const Formatzeile& z) { return z.bildzeit; }), "GIF-Dateien");
    EXPECT_EQ(dateiarten([](const Formatzeile& z) { return z.bild; }),
              "PNG-, SVG-, PDF- und GIF-Dateien");
}
