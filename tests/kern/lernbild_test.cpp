// The learning functions' drawing on the recording canvas: every pair, presentation and
// function draws to its end, inside the scene, and leaves the usual scene alone when off.
#include <gtest/gtest.h>

#include "render/bild.hpp"
#include "render/lernbild.hpp"
#include "steuerung/steuerung.hpp"
#include "tests/support/aufzeichnung.hpp"
#include "tests/support/szene.hpp"

using namespace sigmora;

namespace {

std::string zeichnen(Steuerung& s, Aufzeichnung& lw, Memosatz& m)
{
    lw.vorgaenge.clear();
    Anzeigezustand& z = s.zustand_fuer_durchgang();
    bild_zeichnen(z, lw, m.memos, z.paar(), z.zeitindex);
    return lw.journal();
}

} // namespace

TEST(Lernbild, JedeFunktionZeichnetImBild)
{
    for (bool kont : {true, false}) {
        Steuerung s;
        Aufzeichnung lw;
        Memosatz m;
        // Every action with the pass the face runs after it, as a[] fills only so.
        const auto tun = [&](Wirkung w) {
            if (w.durchlauf != Durchlauf::keiner) zeichnen(s, lw, m);
        };
        tun(s.aktivieren());
        if (!kont) tun(s.knopf(Knopf::kontdisk));
        for (int paar = 0; paar < 36; ++paar) {
            tun(s.knopf(Knopf::uein));
            if (paar % 6 == 5) tun(s.knopf(Knopf::eia));
            for (int schritt = 0; schritt < 12; ++schritt) tun(s.knopf(Knopf::einzel));
            const std::string ohne = zeichnen(s, lw, m);
            for (auto an : {&Steuerung::vorhersage_umschalten, &Steuerung::abstimmung_umschalten,
                            &Steuerung::einzel_umschalten}) {
                tun((s.*an)());
                // A sketch across the whole output picture, a guess, a reveal.
                std::vector<std::pair<int, int>> strich;
                for (int k = 0; k < 56; ++k) strich.push_back({x0_links + 1 + 5 * k, 600 - k});
                tun(s.vorhersage_strich(strich));
                tun(s.einzel_hoehe(560));
                tun(s.aufdecken());
                zeichnen(s, lw, m);
                for (const Vorgang& v : lw.vorgaenge) {
                    ASSERT_GE(std::min(v.x1, v.x2), 0) << lw.journal();
                    ASSERT_LE(std::max(v.x1, v.x2), fenster_breite)
                        << v.text << " " << v.x1 << "," << v.y1 << " " << v.x2;
                    ASSERT_GE(std::min(v.y1, v.y2), 0);
                    ASSERT_LE(std::max(v.y1, v.y2), 768); // the dotted time lines reach 760
                }
                tun(s.lernen_beenden());
                if (s.zustand().anim_laeuft) tun(s.knopf(Knopf::start));
                tun(s.taste(Taste::pos1, false));
                for (int schritt = 0; schritt < 12; ++schritt) tun(s.knopf(Knopf::einzel));
            }
            // Off again: the scene as it was, to the operation.
            const std::string wieder = zeichnen(s, lw, m);
            if (wieder != ohne) {
                std::size_t i = 0;
                while (i < wieder.size() && i < ohne.size() && wieder[i] == ohne[i]) ++i;
                ADD_FAILURE() << "Paar " << paar << (kont ? " kont" : " disk") << ": "
                              << ohne.substr(i > 80 ? i - 80 : 0, 200) << "\n---\n"
                              << wieder.substr(i > 80 ? i - 80 : 0, 200);
                return;
            }
        }
    }
}
