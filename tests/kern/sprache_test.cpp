// The English catalogue as the core uses it, and the language as a part of the controller's
// state: the command line, the captions, the letters and the kept time.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "export/kommandozeile.hpp"
#include "sprache/sprache.hpp"
#include "steuerung/steuerung.hpp"

using namespace sigmora;

TEST(Sprache, KatalogSortiertUndVollstaendig)
{
    ASSERT_GT(katalog_groesse(), 0U);
    for (std::size_t i = 0; i < katalog_groesse(); ++i) {
        const Katalogeintrag& e = katalog_eintrag(i);
        EXPECT_FALSE(std::string_view(e.englisch).empty()) << e.deutsch;
        if (i > 0) {
            EXPECT_LT(katalog_eintrag(i - 1).deutsch, e.deutsch);
        }
        // The lookup finds every entry, and German stays German byte for byte.
        const std::string de(e.deutsch);
        EXPECT_STREQ(uebersetzt(de.c_str(), Sprache::englisch), e.englisch);
        EXPECT_EQ(uebersetzt(de, Sprache::deutsch), de);
    }
    EXPECT_STREQ(uebersetzt("kein Eintrag", Sprache::englisch), "kein Eintrag");
    EXPECT_THROW(katalog_eintrag(katalog_groesse()), std::out_of_range);
}

TEST(Sprache, KuerzelHinUndZurueck)
{
    for (Sprache s : {Sprache::deutsch, Sprache::englisch})
        EXPECT_EQ(sprache_aus_kuerzel(kuerzel(s)), s);
    for (const char* falsch : {"", "DE", "english", "fr", "en "})
        EXPECT_FALSE(sprache_aus_kuerzel(falsch).has_value()) << falsch;
}

TEST(Sprache, Kommandozeile)
{
    using A = std::vector<std::string>;
    EXPECT_EQ(kommandozeile_lesen(A{"--sprache", "en"}).sprache, Sprache::englisch);
    EXPECT_EQ(kommandozeile_lesen(A{"--sprache=de"}).sprache, Sprache::deutsch);
    EXPECT_FALSE(kommandozeile_lesen(A{}).sprache.has_value());
    EXPECT_EQ(kommandozeile_lesen(A{"--export", "a.png", "--sprache", "en"}).auftrag.sprache,
              Sprache::englisch);
    EXPECT_EQ(kommandozeile_lesen(A{"--export", "a.png"}).auftrag.sprache, Sprache::deutsch);
    try {
        kommandozeile_lesen(A{"--sprache", "fr"});
        ADD_FAILURE() << "»fr« angenommen";
    } catch (const Aufruffehler& e) {
        EXPECT_STREQ(e.what(), "»--sprache« erwartet »de« oder »en«, nicht »fr«.");
    }
    // The help speaks the language asked for, wherever --sprache stands.
    const Aufruf hilfe = kommandozeile_lesen(A{"--sprache", "en", "--help"});
    EXPECT_EQ(hilfe.art, Startart::hilfe);
    const std::string englisch = hilfe_text(*hilfe.sprache);
    EXPECT_EQ(englisch.rfind("SIGMORA – convolution, step by step\n", 0), 0U);
    EXPECT_NE(englisch.find("  --sprache de|en "), std::string::npos);
    EXPECT_EQ(hilfe_text().rfind("SIGMORA – Lehrprogramm zur Faltung\n", 0), 0U);
}

TEST(Sprache, UmschaltenBehaeltZeitWahlUndAnimation)
{
    Steuerung s;
    s.aktivieren();
    s.knopf(Knopf::uein);
    s.knopf(Knopf::einzel);
    s.knopf(Knopf::einzel);
    s.knopf(Knopf::start);
    const Anzeigezustand vorher = s.zustand();

    EXPECT_EQ(s.sprache_setzen(Sprache::englisch).durchlauf, Durchlauf::ganz);
    const Anzeigezustand& z = s.zustand();
    EXPECT_EQ(z.zeitindex, vorher.zeitindex);
    EXPECT_EQ(z.wahl_e, vorher.wahl_e);
    EXPECT_EQ(z.anim_laeuft, vorher.anim_laeuft);
    EXPECT_EQ(z.ausgang_werte[1], vorher.ausgang_werte[1]);
    EXPECT_EQ(s.bedienung().sprache, Sprache::englisch);
    EXPECT_EQ(s.bedienung()[Knopf::start].text, "    Stop       animation");
    EXPECT_EQ(s.bedienung()[Knopf::uein].text, " Next  x ( t )");
    EXPECT_EQ(s.bedienung()[Knopf::eia].text, " Next  h ( t )");
    // The same language again draws nothing.
    EXPECT_EQ(s.sprache_setzen(Sprache::englisch).durchlauf, Durchlauf::keiner);

    // The letters follow the textbooks of the language, in both namings.
    EXPECT_EQ(std::u16string({z.zeichen_e, z.zeichen_a, z.zeichen_g}), u"xyh");
    s.knopf(Knopf::bez);
    EXPECT_EQ(std::u16string({z.zeichen_e, z.zeichen_a, z.zeichen_g}), u"uyg");
    s.sprache_setzen(Sprache::deutsch);
    EXPECT_EQ(std::u16string({z.zeichen_e, z.zeichen_a, z.zeichen_g}), u"xyg");
    s.knopf(Knopf::bez);
    EXPECT_EQ(std::u16string({z.zeichen_e, z.zeichen_a, z.zeichen_g}), u"eag");

    // Back in German every caption is what it was before, byte for byte.
    Steuerung frisch;
    frisch.aktivieren();
    frisch.sprache_setzen(Sprache::englisch);
    frisch.sprache_setzen(Sprache::deutsch);
    Steuerung nie;
    nie.aktivieren();
    EXPECT_EQ(frisch.bedienung(), nie.bedienung());
}

TEST(Sprache, HerstellenNimmtDieSpracheDesAuftrags)
{
    Steuerung s;
    Exportauftrag a;
    a.sprache = Sprache::englisch;
    s.herstellen(a, 3);
    EXPECT_EQ(s.zustand().sprache, Sprache::englisch);
    EXPECT_EQ(s.bedienung()[Knopf::beenden].text, "Quit      program");
    a.sprache = Sprache::deutsch;
    s.herstellen(a, 3);
    EXPECT_EQ(s.bedienung()[Knopf::beenden].text, "Programm      beenden");
}

// Values go in where their number stands, once each place, and are never read again: a file
// name with "%2" in it stays as it is.
TEST(Sprache, PlatzhalterInEinemDurchgang)
{
    const struct {
        const char* muster;
        std::vector<std::string> werte;
        const char* ergebnis;
    } faelle[] = {
        {"%1 und %2", {"a", "b"}, "a und b"},
        {"%2 vor %1", {"a", "b"}, "b vor a"},
        {"%1%1", {"x"}, "xx"},
        {"»%1« bleibt", {"%2%1"}, "»%2%1« bleibt"},
        {"ohne Wert: %3", {"a"}, "ohne Wert: %3"},
        {"am Ende %", {"a"}, "am Ende %"},
        {"100 %d", {"a"}, "100 %d"},
        {"%1", {""}, ""},
    };
    for (const auto& f : faelle) {
        const std::vector<std::string_view> w(f.werte.begin(), f.werte.end());
        std::string text;
        switch (w.size()) {
        case 1: text = uebersetzt(f.muster, Sprache::deutsch, {w[0]}); break;
        case 2: text = uebersetzt(f.muster, Sprache::deutsch, {w[0], w[1]}); break;
        }
        EXPECT_EQ(text, f.ergebnis) << f.muster;
    }
}
