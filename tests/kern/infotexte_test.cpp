/*
 * Compares the lines that info_texte_fuellen writes into the info memos with fixture files, once
 * for each combination of the two flags a Szene is built with. Further tests check that the line
 * counts are equal in all four combinations and that changes of signal, time and colours leave the
 * texts alone. The last test drives a Gesicht step by step and compares the memos it has kept with
 * memos filled from nothing out of the same state.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <map>

#include "signals/signale.hpp"
#include "steuerung/gesicht.hpp"
#include "tests/support/szene.hpp"
#include "texts/infotexte.hpp"

using namespace sigmora;

namespace {

// Fixture: "== memo" opens a memo; every line ends at "|"; "\r" is a carriage return.
std::map<std::string, std::vector<std::string>> erwartet_lesen(const std::string& datei)
{
    std::ifstream ein(std::string(TESTDATEN) + "/" + datei, std::ios::binary);
    EXPECT_TRUE(ein) << datei;
    std::map<std::string, std::vector<std::string>> memos;
    std::vector<std::string>* memo = nullptr;
    for (std::string zeile; std::getline(ein, zeile);) {
        if (zeile.starts_with("#")) continue;
        if (zeile.starts_with("== ")) {
            // operator[] creates the entry at once, so a memo without lines is still expected,
            // with zero lines. The pointer stays valid while later memos are added, because a
            // std::map does not move its elements.
            memo = &memos[zeile.substr(3)];
            continue;
        }
        EXPECT_TRUE(memo && zeile.ends_with("|")) << datei << ": " << zeile;
        // EXPECT_TRUE only reports and carries on, so a line before the first header must be
        // skipped here or the null memo would be dereferenced.
        if (!memo || !zeile.ends_with("|")) continue;
        zeile.pop_back();
        // The search is for two characters, a backslash and an r, and only the first pair in a
        // line is replaced: the fixture line "ab\r|" becomes "ab" and one carriage return.
        if (const auto cr = zeile.find("\\r"); cr != std::string::npos) zeile.replace(cr, 2, "\r");
        memo->push_back(zeile);
    }
    return memos;
}

struct Fall {
    bool kont, ea;
    const char* datei;
};

constexpr Fall faelle[] = {
    {true, true, "infotexte_kont_ea.txt"},
    {true, false, "infotexte_kont_xy.txt"},
    {false, true, "infotexte_diskret_ea.txt"},
    {false, false, "infotexte_diskret_xy.txt"},
};

} // namespace

TEST(Infotexte, JedeZeileNachDarstellungUndBezeichnung)
{
    for (const Fall& f : faelle) {
        const auto erwartet = erwartet_lesen(f.datei);
        Szene s(f.kont, f.ea);
        s.infomemos.links.zeilen = {"von vorher"}; // a pass replaces, never appends
        info_texte_fuellen(s.z, s.infomemos.memos);
        for (const auto& [memo, zeilen] : s.infomemos.alle()) {
            // ASSERT leaves the test here, since at() below would throw for a missing memo. The
            // size check does the same for the index loop.
            ASSERT_TRUE(erwartet.contains(memo)) << f.datei << " " << memo;
            const auto& soll = erwartet.at(memo);
            ASSERT_EQ(zeilen.size(), soll.size()) << f.datei << " " << memo;
            for (std::size_t i = 0; i < soll.size(); ++i)
                EXPECT_EQ(zeilen[i], soll[i]) << f.datei << " " << memo << " Zeile " << i + 1;
        }
    }
}

TEST(Infotexte, ZeilenzahlenBleibenBeimUmschalten)
{
    for (const Fall& f : faelle) {
        Szene s(f.kont, f.ea);
        info_texte_fuellen(s.z, s.infomemos.memos);
        // The four memos hold 36 + 14 + 4 + 15 = 69 lines in every case; a text added for one
        // presentation needs a counterpart in the other three.
        EXPECT_EQ(s.infomemos.links.zeilen.size(), 36u) << f.datei;
        EXPECT_EQ(s.infomemos.rechts_o.zeilen.size(), 14u) << f.datei;
        EXPECT_EQ(s.infomemos.rechts_m.zeilen.size(), 4u) << f.datei;
        EXPECT_EQ(s.infomemos.rechts_u.zeilen.size(), 15u) << f.datei;
    }
}

TEST(Infotexte, SignalAntwortZeitUndFarbenAendernNichts)
{
    for (const Fall& f : faelle) {
        Szene s(f.kont, f.ea);
        info_texte_fuellen(s.z, s.infomemos.memos);
        const auto vorher = s.infomemos.alle();

        Anzeigezustand& z = s.z;
        z.wahl_e = 4;
        z.wahl_g = 5;
        z.zeitindex = 37;
        eia_berechnen(5, z.eia_werte);
        signal_berechnen(4, z.signal_werte);
        z.ausgang_werte.fuellen(0.5L);
        farbsatz_setzen(z, !z.hg_schwarz);
        info_texte_fuellen(z, s.infomemos.memos);
        EXPECT_EQ(s.infomemos.alle(), vorher) << f.datei;
    }
}

// A time step on the kept background leaves the memos as the whole pass wrote them; whatever
// changes their texts (naming, language, presentation) or other memos get them written anew.
TEST(Infotexte, NachJedemSchrittWieNachEinemFrischenDurchgang)
{
    Gesicht g;
    g.ausfuehren(g.steuerung.aktivieren());
    const auto frisch = [&g] {
        std::array<Textmemo, 4> t;
        Memos m{t[0], t[1], t[2], t[3]};
        info_texte_fuellen(g.steuerung.zustand(), m);
        return std::array{t[0].text, t[1].text, t[2].text, t[3].text};
    };
    const auto texte = [&g] {
        return std::array{g.texte[0].text, g.texte[1].text, g.texte[2].text, g.texte[3].text};
    };
    // The steps build on each other: naming and language are changed and later changed back, while
    // kontdisk is clicked once, so the last two steps run in the other presentation.
    const std::function<void()> schritte[] = {
        [&] { g.klicken(Knopf::bez); },
        [&] { g.ausfuehren(g.steuerung.sprache_setzen(Sprache::englisch)); },
        [&] { g.klicken(Knopf::kontdisk); },
        [&] { g.klicken(Knopf::bez); },
        [&] { g.ausfuehren(g.steuerung.sprache_setzen(Sprache::deutsch)); },
    };
    for (const auto& schritt : schritte) {
        schritt();
        EXPECT_EQ(texte(), frisch());
        for (int k = 0; k < 3; ++k) g.ausfuehren(g.steuerung.zeitschritt());
        EXPECT_EQ(texte(), frisch());
    }
    // The same kept pass handed other memos on a time step: they are written.
    Anzeigezustand& z = g.steuerung.zustand_fuer_durchgang();
    std::array<Textmemo, 4> andere;
    Memos m{andere[0], andere[1], andere[2], andere[3]};
    g.raster_durchgang.zeichnen(z, g.raster, g.raster, m, z.paar(), z.zeitindex + 1);
    // Without this check a full pass could have filled the memos, and the comparison below would
    // say nothing about a time step.
    EXPECT_TRUE(g.raster_durchgang.nur_bereich());
    EXPECT_EQ((std::array{andere[0].text, andere[1].text, andere[2].text, andere[3].text}),
              frisch());
}
