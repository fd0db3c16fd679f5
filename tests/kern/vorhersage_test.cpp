// A sketched prediction against the truth and the named errors: what a student reads off a
// curve, and the answer each kind of sketch gets, in German and English.
#include <gtest/gtest.h>

#include "render/bild.hpp"
#include "signals/signale.hpp"
#include "signals/vorhersage.hpp"
#include "texts/lernsaetze.hpp"

using namespace sigmora;

namespace {

// Copies samples von to bis, both included, and marks them as drawn; the others stay undrawn, so a
// narrow range gives a sketch too short to judge.
Skizze skizze_aus(const Verlauf& v, int von = 0, int bis = verlauf_schritte - 1)
{
    Skizze s;
    // The comma keeps both assignments in the loop body, so no value is set without its mark.
    for (int k = von; k <= bis; ++k) s.werte[k] = v[k], s.gezeichnet[k] = true;
    return s;
}

// One pair of response p.g and input p.e with what vergleichen needs besides a sketch: the
// candidates, which are the truth and the named errors, and the picture scale.
struct Paarfall {
    Paar p;
    std::vector<Kandidat> k;
    int skala;
    explicit Paarfall(Paar paar) : p(paar)
    {
        Abtastwerte g, e;
        eia_berechnen(p.g, g);
        signal_berechnen(p.e, e);
        // The scale has to be read first, since the candidates are built with it.
        skala = tabelle_lesen(skala_tabelle, p);
        k = kandidaten(g, e, skala);
    }
    // The reference points into k and is valid only while this Paarfall lives. A missing candidate
    // throws, so no sketch is compared with the wrong curve.
    const Verlauf& von(Fehlerart f) const
    {
        for (const Kandidat& c : k)
            if (c.fehler == f) return c.werte;
        throw std::logic_error("kein solcher Kandidat");
    }
};

} // namespace

TEST(Vorhersage, MerkmaleEinesVerlaufs)
{
    Verlauf v{};
    v[2] = 1, v[3] = 2, v[4] = -2.5L, v[5] = 0.01L, v[6] = 1;
    const Merkmale m = merkmale(v, 10); // half a pixel: 0.05
    EXPECT_EQ(m.anfang, 2);
    EXPECT_EQ(m.ausschlag_bei, 4);
    // Found by magnitude but reported with its sign: 2.5 beats 2, and −2.5 comes back.
    EXPECT_EQ(m.ausschlag, -2.5L);
    EXPECT_EQ(m.wechsel, (std::vector<int>{4, 6})); // 0.01 rounds to no stroke and is skipped
    EXPECT_EQ(m.null_ab, 7);
    // From sample 7 on the values are exactly 0, not merely below half a pixel; the sentences
    // tested further down word the two cases differently.
    EXPECT_TRUE(m.null_genau);
    EXPECT_FALSE(merkmale(Verlauf{}, 10).anfang);
}

TEST(Vorhersage, JedeSkizzeBekommtIhrUrteil)
{
    for (const Paar p : {Paar{1, 1}, Paar{5, 4}, Paar{3, 2}}) {
        const Paarfall f(p);
        const Verlauf& wahr = f.von(Fehlerart::keiner);
        Verlauf zitternd = wahr, flach{}, hoch{}, rampe{};
        // Shake and ramp are scaled by the peak to be equally rough for each pair. With a peak of
        // 5 the shake moves every sample by 0.4, and the ramp ends just below 1.5.
        long double spitze = 0;
        for (long double x : wahr) spitze = std::max(spitze, std::fabs(x));
        for (int k = 0; k < verlauf_schritte; ++k) {
            zitternd[k] += (k % 2 ? 0.08L : -0.08L) * spitze;
            hoch[k] = 2.0L;
            // A low rising line: like none of the candidates, however low some of them are.
            rampe[k] = 0.3L * spitze * k / verlauf_schritte;
        }
        // Samples 10 to 12 are three drawn values, too few for a verdict. Flat lines are tried at
        // 0 and at 2, so the verdict cannot hang on the value zero.
        const struct {
            const char* fall;
            Skizze skizze;
            Urteil urteil;
            Fehlerart naechster;
        } faelle[] = {
            {"leer", Skizze{}, Urteil::leer, Fehlerart::keiner},
            {"ein Tupfer", skizze_aus(wahr, 10, 12), Urteil::zu_kurz, Fehlerart::keiner},
            {"die Wahrheit", skizze_aus(wahr), Urteil::getroffen, Fehlerart::keiner},
            {"die Wahrheit, zittrig", skizze_aus(zitternd), Urteil::getroffen, Fehlerart::keiner},
            {"Korrelation", skizze_aus(f.von(Fehlerart::nicht_umgeklappt)), Urteil::fehler,
             Fehlerart::nicht_umgeklappt},
            {"Produkt", skizze_aus(f.von(Fehlerart::punktprodukt)), Urteil::fehler,
             Fehlerart::punktprodukt},
            {"flach bei 0", skizze_aus(flach), Urteil::flach, Fehlerart::keiner},
            {"flach bei 2", skizze_aus(hoch), Urteil::flach, Fehlerart::keiner},
            {"niedrige Rampe", skizze_aus(rampe), Urteil::abweichend, Fehlerart::keiner},
        };
        for (const auto& c : faelle) {
            const Vergleich v = vergleichen(c.skizze, f.k, f.skala);
            EXPECT_EQ(v.urteil, c.urteil) << c.fall << " g" << p.g << " e" << p.e;
            // The nearest candidate is checked for these two verdicts only; keiner in the other
            // rows of the table promises nothing.
            if (c.urteil == Urteil::fehler || c.urteil == Urteil::getroffen) {
                EXPECT_EQ(v.naechster, c.naechster) << c.fall << " g" << p.g << " e" << p.e;
            }
        }
    }
}

TEST(Vorhersage, DerSatzNenntFehlerUndVerlauf)
{
    const Paarfall f(Paar{1, 1});
    const Vergleich korrelation =
        vergleichen(skizze_aus(f.von(Fehlerart::nicht_umgeklappt)), f.k, f.skala);
    EXPECT_EQ(vergleichssatz(korrelation, Schreibweise{}),
              "Ihr Verlauf gleicht der Korrelation: die Impulsantwort wurde nicht umgeklappt. "
              "a(t) beginnt bei t = 0, hat den größten Ausschlag bei t = 6 (4,84) und ist ab "
              "t = 53 im Bild nicht mehr von null zu unterscheiden. Ihre Skizze hat den größten "
              "Ausschlag bei t = 0 (4,84).");
    // The output is now called y and the last argument selects the discrete form, hence y[k] where
    // the German text has a(t).
    Schreibweise englisch{Sprache::englisch, u'x', u'y', u'h', false};
    // substr counts bytes, and the part compared is plain ASCII, so the cut splits no character.
    // It ends inside the next sentence, which shows that the description of the curve follows.
    EXPECT_EQ(vergleichssatz(korrelation, englisch).substr(0, 78),
              "Your curve matches the correlation: the impulse response was not flipped. y[k]");

    // A sign change and an exact end: response 6 is zero from sample 29 on.
    const Paarfall stufe(Paar{6, 4});
    // The last input value, at 6, meets g(5), sample 26, at t = 11 and g(6), sample 31, at t = 12.
    // That is past sample 29, so the end is exact and the text says null outright.
    EXPECT_EQ(merkmalsatz(merkmale(stufe.von(Fehlerart::keiner), stufe.skala), Schreibweise{}),
              "a(t) beginnt bei t = 0, hat den größten Ausschlag bei t = 3 (3,33), wechselt das "
              "Vorzeichen bei t = 6 und ist ab t = 12 null.");
    // A line drawn at 0 is still a drawn sketch and is judged flat; the undrawn Skizze{} below
    // gets the invitation to draw.
    const Vergleich flach = vergleichen(skizze_aus(Verlauf{}), stufe.k, stufe.skala);
    EXPECT_EQ(vergleichssatz(flach, Schreibweise{}).substr(0, 50),
              "Ihre Skizze ist eine flache Linie, a(t) nicht. a(t");
    EXPECT_EQ(vergleichssatz(vergleichen(Skizze{}, stufe.k, stufe.skala), Schreibweise{}),
              "Noch keine Vorhersage: zeichnen Sie a(t) in das Ausgangsbild.");
}
