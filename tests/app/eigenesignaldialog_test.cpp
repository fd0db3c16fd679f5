// "Eigene Signale …": live messages and previews, drawing with the mouse and a finger, and what
// the dialog gives back.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>

#include "app/eigenesignaldialog.hpp"

using namespace sigmora;

namespace {

// Maps a sample index and value to a widget position. Rounding to whole pixels means that a drawn
// value can differ slightly from the one asked for.
QPoint ort(const Signalvorschau* v, long i, long double wert) { return v->ort(i, wert).toPoint(); }

} // namespace

TEST(EigeneSignaleDialog, FormelnLiveGeprueftInBeidenSprachen)
{
    const struct {
        Sprache sprache;
        const char* formel;
        const char* meldung; // nullptr: accepted
    } faelle[] = {
        {Sprache::deutsch, "exp(-t/3)*cos(2*t", "Fehlende Klammer an Stelle 18."},
        {Sprache::englisch, "exp(-t/3)*cos(2*t", "Missing parenthesis at position 18."},
        {Sprache::deutsch, "0*t",
         "Die Impulsantwort ist überall null; es gibt nichts zu normieren."},
        {Sprache::deutsch, "exp(-t/3)*cos(2*t)", nullptr},
        // English names in either language, the product without "*", the nearest name
        {Sprache::deutsch, "exp(-t/3)cos(2t)", "Unerwartetes Zeichen »c« an Stelle 10."},
        {Sprache::deutsch, "exp(-t/3)*cos(2t)", nullptr},
        {Sprache::deutsch, "step(t - 1) - u(t - 3)", nullptr},
        {Sprache::englisch, "if(t < 2, 1, rect(t, 3, 4))", nullptr},
        {Sprache::englisch, "sprnug(t)",
         "Unknown name “sprnug” at position 1. Did you mean "
         "“sprung”?"},
        {Sprache::deutsch, "stepp(t)",
         "Unbekannter Name »stepp« an Stelle 1. Meinten Sie "
         "»step«?"},
    };
    for (const auto& f : faelle) {
        Anzeigezustand z;
        z.sprache = f.sprache;
        EigeneSignaleDialog d(z);
        QTest::keyClicks(d.antwort()->feld(), f.formel);
        EXPECT_EQ(d.uebernehmen_knopf()->isEnabled(), f.meldung == nullptr) << f.formel;
        if (f.meldung) {
            EXPECT_EQ(d.antwort()->meldung()->text().toStdString(), f.meldung);
            EXPECT_FALSE(d.ergebnis().g.has_value());
        } else {
            ASSERT_TRUE(d.ergebnis().g.has_value());
            EXPECT_EQ(d.ergebnis().g->formel, f.formel);
        }
    }
    // The hint above the rows names the English functions and the product without "*".
    for (Sprache sp : {Sprache::deutsch, Sprache::englisch}) {
        Anzeigezustand z;
        z.sprache = sp;
        EigeneSignaleDialog d(z);
        bool genannt = false;
        for (const QLabel* l : d.findChildren<QLabel*>())
            genannt = genannt || (l->text().contains("step") && l->text().contains("rect") &&
                                  l->text().contains("if") && l->text().contains("2t"));
        EXPECT_TRUE(genannt) << kuerzel(sp);
    }
    // An input beyond −1..1 is scaled, and the dialog says so.
    Anzeigezustand z;
    EigeneSignaleDialog d(z);
    QTest::keyClicks(d.eingang()->feld(), "3*sin(t)");
    EXPECT_EQ(d.eingang()->meldung()->text(),
              QString::fromUtf8("Das Signal verlässt −1..1 und wird in −1..1 skaliert."));
    EXPECT_TRUE(d.ergebnis().e->skaliert);
}

TEST(EigeneSignaleDialog, ZeichnenMitMausUndFingerUndEntfernen)
{
    Anzeigezustand z;
    // A constant formula gives each sample the same known value, so samples the stroke left alone
    // are easy to tell from drawn ones.
    z.eigen_e = eigener_eingang("0.5");
    EigeneSignaleDialog d(z);
    d.show();
    Signalvorschau* v = d.eingang()->vorschau();
    // A mouse stroke at 0.8 over samples 10..20 replaces only those of the formula's samples.
    QTest::mousePress(v, Qt::LeftButton, {}, ort(v, 10, 0.8L));
    for (long i = 11; i <= 20; ++i) QTest::mouseMove(v, ort(v, i, 0.8L));
    QTest::mouseRelease(v, Qt::LeftButton, {}, ort(v, 20, 0.8L));
    ASSERT_TRUE(d.ergebnis().e.has_value());
    const EigenesSignal gezeichnet = *d.ergebnis().e;
    // A stroke turns the formula's signal into a drawn one, which no formula describes any more,
    // so both the stored formula and the input field must be empty.
    EXPECT_TRUE(gezeichnet.formel.empty());
    EXPECT_TRUE(d.eingang()->feld()->text().isEmpty());
    // Samples 5 and 25 lie on either side of the stroke and must keep exactly 0.5. Sample 15 was
    // drawn through pixel positions, hence the tolerance of 0.01.
    EXPECT_EQ(gezeichnet.werte[5], 0.5L);
    EXPECT_NEAR(static_cast<double>(gezeichnet.werte[15]), 0.8, 0.01);
    EXPECT_EQ(gezeichnet.werte[25], 0.5L);
    EXPECT_TRUE(gezeichnet.sprung_flag);

    // A finger on the response's preview draws the same way.
    Signalvorschau* g = d.antwort()->vorschau();
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    QTest::touchEvent(g, finger.get()).press(0, ort(g, 40, -0.5L));
    // Each touchEvent call makes a temporary sequence that sends its event when destroyed, so
    // every move arrives on its own.
    for (long i = 42; i <= 80; i += 2) QTest::touchEvent(g, finger.get()).move(0, ort(g, i, -0.5L));
    QTest::touchEvent(g, finger.get()).release(0, ort(g, 80, -0.5L));
    ASSERT_TRUE(d.ergebnis().g.has_value());
    // The whole stroke lies at one height near −0.5, so its largest magnitude is that height.
    // Dividing by it gives exactly −1, with the sign kept and no pixel error left.
    EXPECT_EQ(d.ergebnis().g->werte[60], -1.0L); // normalised
    // There was no response before the stroke, so samples outside it are zero.
    EXPECT_EQ(d.ergebnis().g->werte[100], 0.0L);

    // Remove: no own input any more.
    QTest::mouseClick(d.eingang()->entfernen_knopf(), Qt::LeftButton);
    EXPECT_FALSE(d.ergebnis().e.has_value());
    // Having no own input is a valid state, not an error, so the dialog can still be accepted.
    EXPECT_TRUE(d.uebernehmen_knopf()->isEnabled());
}
