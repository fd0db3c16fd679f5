#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "render/glyphen.hpp"
#include "render/zeichensatz.hpp"

using namespace sigmora;

TEST(Glyphen, TabelleHatJedesZeichenDerSzenentexteBeiderSprachen)
{
    // Every character outside ASCII in the sources of the scene's texts and in the English
    // catalogue: a new text with a character the table lacks would show the missing-glyph box.
    const std::filesystem::path wurzel = QUELLEN;
    std::set<char32_t> fehlend;
    int dateien = 0;
    auto pruefen = [&](const std::filesystem::path& datei) {
        std::ifstream ein(datei);
        std::stringstream inhalt;
        inhalt << ein.rdbuf();
        ++dateien;
        for (char32_t c : zeichen_von(inhalt.str()))
            if (c >= 0x80 && !in_glyphentabelle(c)) fehlend.insert(c);
    };
    for (const char* ordner : {"render", "signals", "texts", "anzeige", "steuerung"})
        for (const auto& e : std::filesystem::recursive_directory_iterator(wurzel / ordner))
            if (e.path().extension() == ".cpp" || e.path().extension() == ".hpp") pruefen(e.path());
    pruefen(wurzel / "texts" / "en.po");
    EXPECT_GT(dateien, 10);
    for (char32_t c : fehlend) ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
}

TEST(Glyphen, TabelleGeordnetUndZeichenDerSzeneDarin)
{
    for (std::size_t i = 1; i < glyphenzahl; ++i)
        ASSERT_LT(glyphentabelle[i - 1].zeichen, glyphentabelle[i].zeichen) << i;
    for (char32_t c : std::u32string(U" AZaz09~äöüÄÖÜßτεΣ·×−→…„“–"))
        EXPECT_TRUE(in_glyphentabelle(c)) << static_cast<unsigned>(c);
    // A blank is blank, a letter is not, and what the font lacks is the box.
    EXPECT_EQ(deckung_von(U' '), Deckung{});
    EXPECT_NE(deckung_von(U'A'), Deckung{});
    for (char32_t c : {U'\uE000', U'\u4E00', U'\U0001F600', U'\x01'}) {
        EXPECT_FALSE(in_glyphentabelle(c));
        EXPECT_EQ(&deckung_von(c), &glyphe_ersatz);
    }
    EXPECT_NE(glyphe_ersatz, Deckung{});
}

TEST(Glyphen, MischungRundetWieDerMaler)
{
    // Foreground v over background h at coverage d, as the painter of the desktop gave them;
    // the middle ones differ from rounding the exact blend once.
    const struct {
        std::uint32_t v, h, d, soll;
    } faelle[] = {
        {255, 0, 0, 0},     {255, 0, 255, 255},  {0, 255, 0, 255},    {0, 255, 255, 0},
        {255, 0, 137, 137}, {0, 255, 137, 118},  {80, 192, 168, 119}, {80, 192, 99, 148},
        {80, 48, 125, 63},  {80, 240, 181, 127}, {80, 86, 132, 82},   {80, 18, 161, 58},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(kanal_mischen(f.v, f.h, f.d), f.soll) << f.v << " " << f.h << " " << f.d;
    EXPECT_EQ(pixel_mischen(0xFF00FF00, 0xFF0000FF, 255), 0xFF00FF00u);
    EXPECT_EQ(pixel_mischen(0xFFFFFFFF, 0xFF000000, 64), 0xFF404040u);
}
