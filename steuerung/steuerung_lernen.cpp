// The controller's learning functions: predict and see, the vote, the single step, exercises.
#include <algorithm>
#include <cmath>

#include "render/bild.hpp"
#include "signals/signale.hpp"
#include "signals/zeichnung.hpp"
#include "steuerung/steuerung.hpp"
#include "texts/lernsaetze.hpp"

namespace sigmora {

namespace {

// The pointer's height is taken in units of this many pixels, so that the drawing code's
// clip (±1.2) lies just beyond the output picture's band.
constexpr long double strich_einheit = 220.0L;

// The two output pictures' columns: step k stands at x0 + 1 + 5k.
const Ansicht* ansicht_unter(int x)
{
    // The range reaches 20 pixels left of the view's origin and 290 pixels right of step 0, so a
    // hand may start a little beside the curve. A null result means that x belongs to neither
    // picture, and callers must check for it.
    for (const Ansicht* a : {&ansicht_links, &ansicht_rechts})
        if (x >= a->x0 - 20 && x <= a->x0 + 291) return a;
    return nullptr;
}

} // namespace

Paarwerte Steuerung::paarwerte(int wahl_g, int wahl_e) const
{
    return paarwerte_im_zustand(z, wahl_g, wahl_e);
}

Paarwerte paarwerte_im_zustand(const Anzeigezustand& z, int wahl_g, int wahl_e)
{
    Paarwerte p;
    // The choice index alone is not enough: the stored samples are taken only if the own signal
    // exists as well, otherwise the index goes to the calculation.
    if (wahl_g == wahl_eigen && z.eigen_g)
        p.g = z.eigen_g->werte;
    else
        eia_berechnen(wahl_g, p.g);
    if (wahl_e == wahl_eigen && z.eigen_e)
        p.e = z.eigen_e->werte;
    else
        signal_berechnen(wahl_e, p.e);
    // The scale depends on both signals and on the pair, so it has to be worked out after both
    // sample rows are filled.
    p.skala = skala_und_nulllinie(p.g, p.e, Paar{wahl_g, wahl_e}).first;
    return p;
}

// Returns first the layout pixels per unit of output, then the row of the zero line. Both change
// with the chosen pair, so they are worked out anew at each call and not kept.
std::pair<int, int> Steuerung::ausgangsmasse() const
{
    const Paarwerte p = paarwerte(z.wahl_g, z.wahl_e);
    return skala_und_nulllinie(p.g, p.e, z.paar());
}

// Switches the mode by replacing the whole learning state, so sketch, comparison, candidates,
// series and sentence of the previous mode are gone afterwards. Callers must set whatever the new
// mode needs after this call, not before it.
void Steuerung::lernmodus_setzen(Lernmodus m)
{
    Lernzustand& l = z.lernen;
    // The random start and the round counter outlive the reset. Without them a vote turned off and
    // on again would begin at the same round and repeat its order.
    const std::uint64_t zufall = l.zufall, runde = l.abstimmung.runde;
    l = Lernzustand{};
    l.zufall = zufall;
    l.abstimmung.runde = runde;
    l.modus = m;
    // Pair and presentation are remembered here so that lernen_nach_wahl can tell a real change
    // from a call that changed nothing.
    l.wahl_g = z.wahl_g;
    l.wahl_e = z.wahl_e;
    l.kont_modus = z.kont_modus;
}

void Steuerung::lernen_nach_wahl()
{
    Lernzustand& l = z.lernen;
    // The exercises change pair and presentation themselves in aufgabe_zeigen; a reset at this
    // point would throw away the running series.
    if (l.modus == Lernmodus::aus || l.modus == Lernmodus::aufgaben) return;
    if (l.wahl_g == z.wahl_g && l.wahl_e == z.wahl_e && l.kont_modus == z.kont_modus) return;
    // Another pair: the sketch and the candidates belonged to the one before.
    const Lernmodus m = l.modus;
    // This also stores the new pair as the remembered one, so a second call without a further
    // change returns early.
    lernmodus_setzen(m);
    if (m == Lernmodus::abstimmung) abstimmungsrunde();
}

void Steuerung::lernen_nach_zeit()
{
    Lernzustand& l = z.lernen;
    const Schreibweise w = schreibweise(z);
    switch (l.modus) {
    case Lernmodus::vorhersage:
        // The comparison waits for the last time step, and a sketch without any drawn step is
        // passed over, so that letting the time run through does not produce a complaint.
        if (z.zeitindex == verlauf_schritte - 1 && l.skizze.anzahl_gezeichnet() > 0)
            vorhersage_vergleichen();
        break;
    case Lernmodus::einzel:
        // Reveals only when the time lands exactly on the asked step. Example: at time 6 a height
        // is dragged for step 7; time 7 reveals it, while a jump to 9 drops the height and asks
        // for step 10. Moving on to 8 after the reveal asks for step 9.
        if (l.einzel.hoehe && !l.einzel.aufgedeckt && z.zeitindex == l.einzel.zeit) {
            l.einzel.aufgedeckt = true;
            const Paarwerte p = paarwerte(z.wahl_g, z.wahl_e);
            // The true course is the candidate calculation with no error applied, read at the step
            // just reached.
            l.einzel.wahr = fehlerverlauf(Fehlerart::keiner, p.g, p.e)[z.zeitindex];
            l.satz = einzelsatz(l.einzel.zeit, *l.einzel.hoehe, l.einzel.wahr, w);
        } else {
            // Time went elsewhere, or on after a reveal: the next step is asked.
            l.einzel = Einzelvorhersage{};
            l.einzel.zeit = std::min<int>(z.zeitindex + 1, verlauf_schritte - 1);
            l.satz = einzelfrage(l.einzel.zeit, w);
        }
        break;
    default: break;
    }
}

bool Steuerung::skizze_gefragt() const
{
    const Lernzustand& l = z.lernen;
    if (l.modus == Lernmodus::vorhersage) return true;
    // The finished check must come before the index: aufgabe_weiter counts aktuell on past the
    // last exercise, where there is no element to read.
    return l.modus == Lernmodus::aufgaben && !l.serie.fertig() && !l.serie.beantwortet &&
           l.serie.aufgaben[static_cast<std::size_t>(l.serie.aktuell)].art == Aufgabenart::skizze;
}

bool Steuerung::im_ausgangsbild(int x, int y) const
{
    if (!ansicht_unter(x) || y > bereich_hoehe) return false;
    const auto [skala, nulllinie] = ausgangsmasse();
    (void)skala;
    // Rows grow downwards, so the upper edge is 220 + 10 = 230 pixels above the zero line. With
    // the zero line at row 300, rows from 70 down to bereich_hoehe count as the picture.
    return y >= nulllinie - static_cast<int>(strich_einheit) - 10;
}

Wirkung Steuerung::vorhersage_umschalten()
{
    // Pressed while another learning function is on, this changes over to the prediction; only
    // pressed during the prediction does it turn learning off.
    const bool an = z.lernen.modus != Lernmodus::vorhersage;
    lernmodus_setzen(an ? Lernmodus::vorhersage : Lernmodus::aus);
    if (an)
        z.lernen.satz = uebersetzt("Zeichnen Sie %1 in ein Ausgangsbild.", z.sprache,
                                   {als_text(z.zeichen_a) + notation(z).zeit});
    return zeichnen();
}

Wirkung Steuerung::vorhersage_strich(const std::vector<std::pair<int, int>>& punkte)
{
    // An empty Wirkung means taken but nothing to draw, which differs from {false}, where the face
    // handles the pointer itself.
    if (!skizze_gefragt() || punkte.empty()) return {};
    const Ansicht* a = ansicht_unter(punkte.front().first);
    // Only the first point is tested. Later points may leave the picture and are still measured
    // against the view in which the stroke began.
    if (!a || !im_ausgangsbild(punkte.front().first, punkte.front().second)) return {};
    const auto [skala, nulllinie] = ausgangsmasse();
    Lernzustand& l = z.lernen;
    // The sketch in the drawing code's units, the stroke onto it, and back into values.
    const long double faktor = strich_einheit / static_cast<long double>(skala);
    Abtastwerte roh;
    for (int k = 0; k < verlauf_schritte; ++k) roh[k] = l.skizze.werte[k] / faktor;
    std::vector<Strichpunkt> strich;
    long double links = 1e9L, rechts = -1e9L;
    for (const auto& [x, y] : punkte) {
        // The inverse of the column rule: x = x0 + 36 gives (36 − 1) / 5 = 7, and x0 + 38 gives
        // 7.4, which rounds to step 7.
        const long double k = static_cast<long double>(x - (a->x0 + 1)) / 5.0L;
        strich.push_back({k, static_cast<long double>(nulllinie - y) / strich_einheit});
        links = std::min(links, k);
        rechts = std::max(rechts, k);
    }
    strich_uebernehmen(strich, 0, verlauf_schritte - 1, roh);
    // The steps strich_uebernehmen changed: those between the stroke's rounded ends, or the
    // one nearest a tap.
    long von = std::max(0L, std::lround(static_cast<double>(links)));
    long bis = std::min<long>(verlauf_schritte - 1, std::lround(static_cast<double>(rechts)));
    // Reached only by a stroke lying wholly beside the steps. A tap at x0 − 20 gives k = −4.2, so
    // von is 0 and bis is −4; both become −4 and the loop below runs over no step.
    if (von > bis) von = bis = std::lround(static_cast<double>(strich.back().x));
    for (long k = std::max(0L, von); k <= std::min<long>(bis, verlauf_schritte - 1); ++k) {
        // Only the covered steps are written back and marked as drawn. The others keep their exact
        // values and do not go through the conversion, so a sketch can be built up in several
        // strokes.
        l.skizze.werte[static_cast<std::size_t>(k)] = roh[k] * faktor;
        l.skizze.gezeichnet[static_cast<std::size_t>(k)] = true;
    }
    // A comparison made earlier judged the sketch before this stroke and must not stay on show
    // beside the new one.
    l.vergleich.reset();
    return zeichnen();
}

Wirkung Steuerung::vorhersage_vergleichen()
{
    Lernzustand& l = z.lernen;
    // A sketch drawn for an exercise is not compared here; aufgabe_antworten judges it and records
    // the result.
    if (l.modus != Lernmodus::vorhersage) return {};
    const Paarwerte p = paarwerte(z.wahl_g, z.wahl_e);
    const Vergleich v = vergleichen(l.skizze, kandidaten(p.g, p.e, p.skala), p.skala);
    l.satz = vergleichssatz(v, schreibweise(z));
    // An empty or too short sketch gets its message and no comparison to show.
    if (v.urteil == Urteil::leer || v.urteil == Urteil::zu_kurz)
        l.vergleich.reset();
    else
        l.vergleich = v;
    return zeichnen();
}

void Steuerung::abstimmungsrunde()
{
    Lernzustand& l = z.lernen;
    const Paarwerte p = paarwerte(z.wahl_g, z.wahl_e);
    std::vector<Kandidat> alle = kandidaten(p.g, p.e, p.skala);
    // The counter is raised before use, so successive rounds start from different values, while
    // the same random start and round number lead to the same choice and order again.
    Zufall r(l.zufall ^ (++l.abstimmung.runde * 0x9E3779B97F4A7C15ULL));
    // The truth and three of the wrong ones at most, chosen and ordered at random.
    std::vector<Kandidat> falsch(alle.begin() + 1, alle.end());
    // Shuffles from the back, swapping each place with one at or before it. It relies on r.bis(i +
    // 1) giving 0 to i; a larger result would index past the part still to be shuffled.
    for (int i = static_cast<int>(falsch.size()) - 1; i > 0; --i)
        std::swap(falsch[static_cast<std::size_t>(i)],
                  falsch[static_cast<std::size_t>(r.bis(i + 1))]);
    // Cutting after the shuffle makes the remaining three a random choice. Six wrong candidates
    // leave three and so four curves to vote on; two wrong ones give three curves.
    if (falsch.size() > 3) falsch.erase(falsch.begin() + 3, falsch.end());
    std::vector<Kandidat> gezeigt = falsch;
    gezeigt.push_back(alle.front());
    // The second shuffle is needed because the truth was just appended and would otherwise always
    // carry the last letter.
    for (int i = static_cast<int>(gezeigt.size()) - 1; i > 0; --i)
        std::swap(gezeigt[static_cast<std::size_t>(i)],
                  gezeigt[static_cast<std::size_t>(r.bis(i + 1))]);
    l.abstimmung.gezeigt = gezeigt;
    l.abstimmung.aufgedeckt = false;
    l.satz = abstimmungsfrage(static_cast<int>(gezeigt.size()), schreibweise(z));
}

Wirkung Steuerung::abstimmung_umschalten()
{
    const bool an = z.lernen.modus != Lernmodus::abstimmung;
    lernmodus_setzen(an ? Lernmodus::abstimmung : Lernmodus::aus);
    if (an) {
        // The hall votes before the animation: time 0, stopped.
        if (z.anim_laeuft) start_umschalten();
        zeit_zuruecksetzen();
        abstimmungsrunde();
    }
    return zeichnen();
}

Wirkung Steuerung::aufdecken()
{
    Lernzustand& l = z.lernen;
    switch (l.modus) {
    case Lernmodus::abstimmung: {
        if (l.abstimmung.aufgedeckt) return {};
        l.abstimmung.aufgedeckt = true;
        // The shuffle lost the truth's place, so it is found again by its error kind; its position
        // in gezeigt is what the solution sentence names.
        const auto wahr =
            std::find_if(l.abstimmung.gezeigt.begin(), l.abstimmung.gezeigt.end(),
                         [](const Kandidat& k) { return k.fehler == Fehlerart::keiner; });
        l.satz = abstimmungsloesung(static_cast<int>(wahr - l.abstimmung.gezeigt.begin()),
                                    schreibweise(z));
        // The animation builds the truth from time 0.
        zeit_zuruecksetzen();
        if (!z.anim_laeuft) start_umschalten();
        return zeichnen();
    }
    case Lernmodus::einzel:
        if (!l.einzel.hoehe || l.einzel.aufgedeckt) return {};
        // The reveal is an ordinary time step: once the time reaches the asked step,
        // lernen_nach_zeit fills in the true height and the sentence.
        return einzelschritt();
    case Lernmodus::vorhersage: return vorhersage_vergleichen();
    default: return {};
    }
}

Wirkung Steuerung::einzel_umschalten()
{
    const bool an = z.lernen.modus != Lernmodus::einzel;
    lernmodus_setzen(an ? Lernmodus::einzel : Lernmodus::aus);
    if (an) {
        if (z.anim_laeuft) start_umschalten();
        // At the last step the minimum keeps the asked step within the course; einzel_hoehe then
        // accepts no height, since no step follows.
        z.lernen.einzel.zeit = std::min<int>(z.zeitindex + 1, verlauf_schritte - 1);
        z.lernen.satz = einzelfrage(z.lernen.einzel.zeit, schreibweise(z));
    }
    return zeichnen();
}

Wirkung Steuerung::einzel_hoehe(int y)
{
    Lernzustand& l = z.lernen;
    if (l.modus != Lernmodus::einzel || l.einzel.aufgedeckt || z.zeitindex >= verlauf_schritte - 1)
        return {};
    const auto [skala, nulllinie] = ausgangsmasse();
    l.einzel.zeit = z.zeitindex + 1;
    l.einzel.hoehe = static_cast<long double>(nulllinie - y) / static_cast<long double>(skala);
    l.satz = einzelgewaehlt(l.einzel.zeit, *l.einzel.hoehe, schreibweise(z));
    return zeichnen();
}

void Steuerung::aufgabe_zeigen()
{
    Lernzustand& l = z.lernen;
    const Aufgabe& a = l.serie.aufgaben.at(static_cast<std::size_t>(l.serie.aktuell));
    // The exercise's pair and presentation, by the controls' own actions.
    if (z.kont_modus != a.kont_modus) kontdisk_umschalten();
    // Presses the button until the wanted signal is reached. The count limits the presses, so a
    // choice the cycle does not offer ends the loop instead of hanging it.
    for (int i = 0; i < wahl_eigen && z.wahl_e != a.wahl_e; ++i) knopf(Knopf::uein);
    for (int i = 0; i < wahl_eigen && z.wahl_g != a.wahl_g; ++i) knopf(Knopf::eia);
    if (z.anim_laeuft) start_umschalten();
    zeit_zuruecksetzen();
    // The fields are cleared one by one because lernmodus_setzen would wipe the series along with
    // them.
    l.skizze = Skizze{};
    l.vergleich.reset();
    l.serie.beantwortet = false;
    l.abstimmung.gezeigt.clear();
    l.abstimmung.aufgedeckt = false;
    // The vote's candidate list also serves the multiple choice. The entries of buchstaben are
    // indices into the candidates: 2, 0, 1 puts candidate 2 at the first letter.
    if (a.art == Aufgabenart::auswahl)
        for (int i : a.buchstaben)
            l.abstimmung.gezeigt.push_back(a.kandidaten.at(static_cast<std::size_t>(i)));
    const Schreibweise w = schreibweise(z, a.kont_modus);
    l.satz = aufgabe_kopf(l.serie.aktuell, static_cast<int>(l.serie.aufgaben.size()),
                          saat_text(l.serie.saat), w.sprache) +
             aufgabe_frage(a, w);
}

Wirkung Steuerung::aufgaben_starten(std::string_view saat, const Serienwahl& wahl)
{
    const Saatlesung s = saat_lesen(saat);
    // Returns before the mode is touched, so a learning function already running keeps its state
    // and only the sentence changes.
    if (!s.saat) {
        z.lernen.satz = saatfehler_text(s.fehler, saat, z.sprache);
        return {};
    }
    Serienwahl w = wahl;
    // The own signals only where there are some.
    w.eigenes_e = w.eigenes_e && z.eigen_e.has_value();
    w.eigenes_g = w.eigenes_g && z.eigen_g.has_value();
    // The series is built completely before the old learning state is dropped, so an exception on
    // the way leaves that state as it was.
    std::vector<Aufgabe> serie =
        serie_erzeugen(*s.saat, w, [this](int g, int e) { return paarwerte(g, e); });
    lernmodus_setzen(Lernmodus::aufgaben);
    z.lernen.serie.saat = *s.saat;
    // Stored is the selection after the own signals were checked, so it matches the exercises
    // actually made, not the request.
    z.lernen.serie.wahl = w;
    z.lernen.serie.aufgaben = std::move(serie);
    aufgabe_zeigen();
    return zeichnen();
}

Wirkung Steuerung::aufgabe_antworten(std::string_view text)
{
    Lernzustand& l = z.lernen;
    if (l.modus != Lernmodus::aufgaben || l.serie.fertig() || l.serie.beantwortet) return {};
    const Aufgabe& a = l.serie.aufgaben[static_cast<std::size_t>(l.serie.aktuell)];
    const Schreibweise w = schreibweise(z, a.kont_modus);
    Bewertung b;
    switch (a.art) {
    case Aufgabenart::skizze: {
        b = skizze_bewerten(a, l.skizze);
        // Such a sketch does not count as an answer: nothing is recorded, the exercise stays open,
        // and the user can draw on and answer again. Unreadable letters and numbers below are
        // treated the same way.
        if (b.vergleich.urteil == Urteil::leer || b.vergleich.urteil == Urteil::zu_kurz) {
            l.satz = vergleichssatz(b.vergleich, w);
            return {};
        }
        l.vergleich = b.vergleich;
        break;
    }
    case Aufgabenart::auswahl: {
        const auto i = buchstabe_lesen(a, text);
        if (!i) {
            l.satz = buchstabenfehler_text(a, text, z.sprache);
            return {};
        }
        b = buchstabe_bewerten(a, *i);
        l.abstimmung.aufgedeckt = true;
        break;
    }
    // The remaining kinds expect a number; the language is passed along because it affects how the
    // typed text is read.
    default: {
        const Zahllesung n = zahl_lesen(text, z.sprache == Sprache::deutsch);
        if (!n.zahl) {
            l.satz = zahlfehler_text(n.fehler, text, z.sprache);
            return {};
        }
        b = zahl_bewerten(a, *n.zahl);
    }
    }
    // Each exercise gets one rating, here or in aufgabe_weiter when skipped. The beantwortet flag
    // keeps a second answer from adding another.
    l.serie.bewertungen.push_back(b);
    l.serie.beantwortet = true;
    l.satz = bewertung_text(a, b, w);
    return zeichnen();
}

Wirkung Steuerung::aufgabe_weiter()
{
    Lernzustand& l = z.lernen;
    if (l.modus != Lernmodus::aufgaben || l.serie.fertig()) return {};
    if (!l.serie.beantwortet) l.serie.bewertungen.push_back(Bewertung{}); // skipped: not right
    ++l.serie.aktuell;
    // The mode stays on after the last exercise so that the summary remains readable;
    // lernen_beenden or another learning function ends it.
    if (l.serie.fertig()) {
        l.satz = zusammenfassung(l.serie.bewertungen, schreibweise(z));
        l.abstimmung.gezeigt.clear();
        l.vergleich.reset();
        return zeichnen();
    }
    aufgabe_zeigen();
    return zeichnen();
}

Wirkung Steuerung::lernen_beenden()
{
    if (z.lernen.modus == Lernmodus::aus) return {};
    lernmodus_setzen(Lernmodus::aus);
    return zeichnen();
}

Wirkung Steuerung::lern_zeiger(int x, int y, bool beginn)
{
    if (!zeitwahl_moeglich()) return {false};
    // In the single step mode a point outside the output picture falls through to the next check,
    // which refuses it, so the face can set the time there.
    if (z.lernen.modus == Lernmodus::einzel && im_ausgangsbild(x, y)) return einzel_hoehe(y);
    if (!skizze_gefragt()) return {false};
    if (beginn) {
        // The press decides for the whole drag: one begun outside the picture never turns into a
        // stroke, even if it later crosses the picture.
        strich_aktiv = im_ausgangsbild(x, y);
        strich.clear();
    }
    if (!strich_aktiv) return {false};
    // The stroke so far, taken anew at every point: the steps it covers follow the hand.
    strich.emplace_back(x, y);
    return vorhersage_strich(strich);
}

} // namespace sigmora
