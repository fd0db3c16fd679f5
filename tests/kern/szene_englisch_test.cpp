// Every English text of the scene against its place: it starts where the German one does and
// takes no cell the German text does not take, so it stays inside the scene and every frame the
// German text stands in and touches no other text the German one does not touch; it keeps the
// German text's brackets, and under a Greek letter lies what lies under it in German.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "render/zeichensatz.hpp"
#include "tests/support/szene.hpp"

using namespace sigmora;

namespace {

struct Feld {
    int x1, y1, x2, y2; // x1..x2 - 1, y1..y2 - 1
    bool schneidet(const Feld& f) const { return x1 < f.x2 && f.x1 < x2 && y1 < f.y2 && f.y1 < y2; }
    bool in(const Feld& r) const { return x1 >= r.x1 && x2 <= r.x2 && y1 >= r.y1 && y2 <= r.y2; }
};

Feld feld(const Vorgang& t)
{
    const int zellen = static_cast<int>(anzeigezeichen(t.schrift.name, t.text).size());
    return {t.x1, t.y1, t.x1 + zellen * zellbreite, t.y1 + zellhoehe};
}

struct Bild {
    std::vector<Vorgang> texte;
    std::vector<Feld> rahmen;
};

// The brackets of a text in order, as a formula shows them.
std::string klammern(const std::string& text)
{
    std::string k;
    for (char c : text)
        if (std::string_view("(){}[]").find(c) != std::string_view::npos) k += c;
    return k;
}

// What of `text` lies under the Greek letter `symbol`: the characters of its cells there.
std::string unter_symbol(const Vorgang& text, const Vorgang& symbol)
{
    const Feld f = feld(text), s = feld(symbol);
    if (text.schrift.name == schrift_symbol || !f.schneidet(s)) return "";
    const std::vector<char32_t> z = anzeigezeichen(text.schrift.name, text.text);
    std::string r;
    for (std::size_t i = 0; i < z.size(); ++i) {
        const int x = text.x1 + static_cast<int>(i) * zellbreite;
        if (x < s.x2 && s.x1 < x + zellbreite) r += z[i] < 0x80 ? static_cast<char>(z[i]) : '#';
    }
    return r;
}

Bild zeichnen(Sprache sprache, bool kont, bool ea, int g, int e, int zeit)
{
    Szene s(kont, true);
    s.z.sprache = sprache;
    bezeichnung_setzen(s.z, ea);
    s.schritte(g, e, zeit);
    Bild b{s.lw.texte(), {}};
    for (const Vorgang& v : s.lw.vorgaenge)
        if (v.art == Vorgang::Art::rechteck) b.rahmen.push_back({v.x1, v.y1, v.x2, v.y2});
    return b;
}

} // namespace

TEST(SzeneEnglisch, JederTextPasstAnSeinenPlatz)
{
    for (bool kont : {true, false})
        for (bool ea : {true, false})
            for (int zeit : {0, 7, 30, 36, 55})
                for (auto [g, e] : {std::pair{1, 1}, {3, 5}, {6, 2}}) {
                    const Bild de = zeichnen(Sprache::deutsch, kont, ea, g, e, zeit);
                    const Bild en = zeichnen(Sprache::englisch, kont, ea, g, e, zeit);
                    ASSERT_EQ(de.texte.size(), en.texte.size());
                    for (std::size_t i = 0; i < en.texte.size(); ++i) {
                        const std::string wo =
                            std::string(kont ? "kont" : "diskret") + (ea ? " ea" : " xy") +
                            " Zeit " + std::to_string(zeit) + ": »" + en.texte[i].text + "«";
                        const Feld fe = feld(en.texte[i]), fd = feld(de.texte[i]);
                        ASSERT_EQ(fe.x1, fd.x1) << wo;
                        ASSERT_EQ(fe.y1, fd.y1) << wo;
                        EXPECT_LE(fe.x2, fd.x2) << wo << " statt »" << de.texte[i].text << "«";
                        EXPECT_EQ(klammern(en.texte[i].text), klammern(de.texte[i].text)) << wo;
                        if (en.texte[i].schrift.name == schrift_symbol) {
                            for (std::size_t j = 0; j < en.texte.size(); ++j) {
                                EXPECT_EQ(unter_symbol(en.texte[j], en.texte[i]),
                                          unter_symbol(de.texte[j], de.texte[i]))
                                    << wo << " liegt auf »" << en.texte[j].text << "«";
                            }
                        }
                        // The scene ends at the line x = 928, the selection column beyond it.
                        if (fd.x1 < 928) {
                            EXPECT_LE(fe.x2, 928) << wo;
                        }
                        for (const Feld& r : de.rahmen) {
                            if (fd.in(r)) {
                                EXPECT_TRUE(fe.in(r)) << wo;
                            }
                        }
                        for (std::size_t j = 0; j < en.texte.size(); ++j) {
                            if (j != i && fe.schneidet(feld(en.texte[j]))) {
                                EXPECT_TRUE(fd.schneidet(feld(de.texte[j])))
                                    << wo << " trifft »" << en.texte[j].text << "«";
                            }
                        }
                    }
                }
}

TEST(SzeneEnglisch, BuchstabenUndBegriffe)
{
    Szene s(true, true);
    s.z.sprache = Sprache::englisch;
    bezeichnung_setzen(s.z, true);
    s.zeichnen(1, 1, 0);
    for (const char* t : {"Input signal", "Output signal", "y(t) = IR = h(t)",
                          "Convolution integral: y(t)= Integral {x(  ) · h(t-  )}  d  ",
                          "TF :  H(s)", "IR :  h(t)"}) {
        bool da = false;
        for (const Vorgang& v : s.lw.texte()) da = da || v.text.find(t) != std::string::npos;
        EXPECT_TRUE(da) << t;
    }
}

// Each English memo has as many lines as the German one, none longer than the longest German
// line of the same memo, so it fits the memo as the German text does.
TEST(SzeneEnglisch, InfotexteSoBreitWieDieDeutschen)
{
    for (bool kont : {true, false})
        for (bool ea : {true, false}) {
            std::map<std::string, std::vector<std::string>> texte[2];
            for (Sprache sp : {Sprache::deutsch, Sprache::englisch}) {
                Szene s(kont, true);
                s.z.sprache = sp;
                bezeichnung_setzen(s.z, ea);
                s.zeichnen(2, 3, 5);
                texte[sp == Sprache::englisch] = s.infomemos.alle();
            }
            for (const auto& [memo, de] : texte[0]) {
                const std::vector<std::string>& en = texte[1].at(memo);
                ASSERT_EQ(en.size(), de.size()) << memo;
                std::size_t breiteste = 0;
                for (const std::string& z : de)
                    breiteste = std::max(breiteste, zeichen_von(z).size());
                for (std::size_t i = 0; i < en.size(); ++i) {
                    EXPECT_LE(zeichen_von(en[i]).size(), breiteste) << memo << ": " << en[i];
                    // Where the German memo has text, the English one has too.
                    if (!de[i].empty() && de[i].find_first_not_of(' ') != std::string::npos) {
                        EXPECT_NE(en[i], de[i]) << memo << ": " << en[i];
                    }
                }
            }
        }
}
