#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "signals/signale.hpp"
#include "texts/infotexte.hpp"

using namespace sigmora;

namespace {

struct Vier {
    Zeilenmemo links, rechts_o, rechts_m, rechts_u;
    Memos memos{links, rechts_o, rechts_m, rechts_u};

    std::map<std::string, std::vector<std::string>> alle() const
    {
        return {{"M_links", links.zeilen},
                {"M_rechts_o", rechts_o.zeilen},
                {"M_rechts_m", rechts_m.zeilen},
                {"M_rechts_u", rechts_u.zeilen}};
    }
};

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
            memo = &memos[zeile.substr(3)];
            continue;
        }
        EXPECT_TRUE(memo && zeile.ends_with("|")) << datei << ": " << zeile;
        if (!memo || !zeile.ends_with("|")) continue;
        zeile.pop_back();
        if (const auto cr = zeile.find("\\r"); cr != std::string::npos) zeile.replace(cr, 2, "\r");
        memo->push_back(zeile);
    }
    return memos;
}

Anzeigezustand zustand(bool kont, bool ea)
{
    Anzeigezustand z;
    z.kont_modus = kont;
    bezeichnung_setzen(z, ea);
    return z;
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
        Vier v;
        v.links.zeilen = {"von vorher"}; // a pass replaces, never appends
        info_texte_fuellen(zustand(f.kont, f.ea), v.memos);
        for (const auto& [memo, zeilen] : v.alle()) {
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
        Vier v;
        info_texte_fuellen(zustand(f.kont, f.ea), v.memos);
        EXPECT_EQ(v.links.zeilen.size(), 36u) << f.datei;
        EXPECT_EQ(v.rechts_o.zeilen.size(), 14u) << f.datei;
        EXPECT_EQ(v.rechts_m.zeilen.size(), 4u) << f.datei;
        EXPECT_EQ(v.rechts_u.zeilen.size(), 15u) << f.datei;
    }
}

TEST(Infotexte, SignalAntwortZeitUndFarbenAendernNichts)
{
    for (const Fall& f : faelle) {
        Vier vorher;
        Anzeigezustand z = zustand(f.kont, f.ea);
        info_texte_fuellen(z, vorher.memos);

        z.wahl_e = 4;
        z.wahl_g = 5;
        z.zeitindex = 37;
        eia_berechnen(5, z.eia_werte);
        signal_berechnen(4, z.signal_werte);
        z.ausgang_werte.fuellen(0.5L);
        farbsatz_setzen(z, !z.hg_schwarz);
        Vier nachher;
        info_texte_fuellen(z, nachher.memos);
        EXPECT_EQ(nachher.alle(), vorher.alle()) << f.datei;
    }
}
