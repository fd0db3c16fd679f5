// Keys and pointer for lectures: stepping forward and back, start and end, the animation.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "app/form1.hpp"
#include "signals/faltungssumme.hpp"
#include "signals/signale.hpp"
#include "tests/support/fenster.hpp"

using namespace sigmora;

namespace {

// Dialogs that answer at once, so no test waits for a user. Error texts are collected, which lets
// a test require that none came.
struct Ruhig : Dialoge {
    std::vector<QString> fehler_texte;
    Antwort zeigen(Meldungsart, const QString&, Knoepfe) override { return Antwort::ok; }
    void fehler(const QString& t) override { fehler_texte.push_back(t); }
};

// A shown window with its dialogs. The order of the members matters: the form is given dialoge,
// which must therefore be built before it and destroyed after it.
struct Vortrag {
    Ruhig dialoge;
    TForm1 f{dialoge, {1024, 768, 96}};
    Vortrag()
    {
        f.show();
        // Events are sent only once the window is exposed. A constructor cannot use ASSERT_TRUE,
        // which returns from the function, so a timeout is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    }
    void tasten(std::initializer_list<int> folge, QWidget* fokus = nullptr)
    {
        // The target is chosen once for the whole sequence: the given widget, else the one with
        // the focus, else the window. A key that moves the focus does not redirect the keys after
        // it.
        QWidget* ziel = fokus ? fokus : f.focusWidget() ? f.focusWidget() : &f;
        for (int t : folge) QTest::keyClick(ziel, static_cast<Qt::Key>(t));
    }
    // a[0..z] as stepping computes them, zero beyond.
    void ausgang_pruefen()
    {
        const Anzeigezustand& z = f.anzeigezustand();
        Abtastwerte g, e;
        eia_berechnen(z.wahl_g, g);
        signal_berechnen(z.wahl_e, e);
        // Exact comparison of long double is intended, as the expected sums come from the same
        // function. Index 56 lies beyond the last time step, 55, and so must stay zero.
        for (int k = 0; k <= 56; ++k)
            EXPECT_EQ(z.ausgang_werte[k], k <= z.zeitindex ? faltungssumme(g, e, k) : 0.0L) << k;
    }
};

} // namespace

// What each key does is tested as tables against the controller (kern_tests, Steuerung.*);
// these tests keep the window's key and pointer wiring honest.

TEST(Tasten, ErreichenDieSteuerung)
{
    // The times follow from single steps: two pages down and one arrow give 3; the end is 55, and
    // two steps back give 53.
    const struct {
        const char* name;
        std::initializer_list<int> folge;
        int zeit;
    } faelle[] = {
        {"Bild runter, Pfeil rechts", {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Right}, 3},
        {"Ende, Bild hoch, Pfeil links", {Qt::Key_End, Qt::Key_PageUp, Qt::Key_Left}, 53},
        {"Ende, Pos1", {Qt::Key_End, Qt::Key_Home}, 0},
        {"unbenutzt", {Qt::Key_A, Qt::Key_F9, Qt::Key_Insert}, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new window for each row, so counting starts at time 0.
        Vortrag v;
        knopf(v.f, "B_eia")->click(); // pair 1/2, a response that is not the impulse
        v.tasten(fall.folge);
        EXPECT_EQ(v.f.anzeigezustand().zeitindex, fall.zeit);
        v.ausgang_pruefen();
        EXPECT_TRUE(v.dialoge.fehler_texte.empty());
    }
}

TEST(Tasten, TastenMitZusatzGehenWeiter)
{
    // A key with one of these modifiers must map to keine, leaving combinations such as Alt+F5 to
    // others. Ctrl+S is the exception checked below, and S alone means nothing.
    for (const Qt::KeyboardModifiers mod : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier})
        for (int t : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_F5})
            EXPECT_EQ(taste_von(t, mod), Taste::keine) << t;
    EXPECT_EQ(taste_von(Qt::Key_S, Qt::ControlModifier), Taste::strg_s);
    EXPECT_EQ(taste_von(Qt::Key_S, Qt::NoModifier), Taste::keine);
    EXPECT_EQ(taste_von(Qt::Key_Right, Qt::NoModifier), Taste::rechts);
}

TEST(Tasten, GleichesBildWieSchrittweise)
{
    // Two ways to time 53: back from the end in one window (55 - 2), forward by 53 clicks in the
    // other. Traces left by the longer way would show as differing pixels.
    Vortrag v, w;
    v.tasten({Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageUp});
    for (int i = 0; i < 53; ++i) knopf(w.f, "B_einzel")->click();
    const QImage &a = als_qimage(v.f.leinwand()), &b = als_qimage(w.f.leinwand());
    int anders = 0;
    // The counter rises only for differing pixels. The first five are reported by position, the
    // rest just counted.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && anders++ < 5) ADD_FAILURE() << x << "," << y;
    EXPECT_EQ(anders, 0);
    EXPECT_EQ(v.f.anzeigezustand().zeitindex, w.f.anzeigezustand().zeitindex);
}

TEST(Tasten, WirkenAuchMitFokusAufDerAuswahlUndNichtBeiInfoanzeige)
{
    Vortrag v;
    QComboBox* cb = auswahl(v.f);
    cb->setFocus();
    // The keys go to the combo box itself, which would otherwise take Page Down as a change of its
    // selection.
    v.tasten({Qt::Key_PageDown, Qt::Key_PageDown}, cb);
    EXPECT_EQ(v.f.anzeigezustand().zeitindex, 2);
    EXPECT_EQ(cb->currentIndex(), 2); // the interval stays

    // While an info page is shown, the stepping keys must leave the time at the 2 reached above.
    knopf(v.f, "B_info_links")->click();
    v.tasten({Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home}, &v.f);
    EXPECT_EQ(v.f.anzeigezustand().zeitindex, 2);
}

TEST(Tasten, NichtBeiOffenerAuswahlliste)
{
    Vortrag v;
    QComboBox* cb = auswahl(v.f);
    cb->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    // The open list is a window of its own and receives the key directly; End then belongs to the
    // list and must not move the time to 55.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_End);
    EXPECT_EQ(v.f.anzeigezustand().zeitindex, 0);
    cb->hidePopup();
}

TEST(Tasten, F5StartetUndHaeltDieAnimation)
{
    Vortrag v;
    v.tasten({Qt::Key_F5});
    EXPECT_TRUE(v.f.anzeigezustand().anim_laeuft);
    EXPECT_TRUE(zeitgeber(v.f)->isActive());
    v.tasten({Qt::Key_F5});
    EXPECT_FALSE(zeitgeber(v.f)->isActive());
    // A manual step stops a running animation, as the single-step button does.
    v.tasten({Qt::Key_F5, Qt::Key_PageDown});
    EXPECT_FALSE(zeitgeber(v.f)->isActive());
    EXPECT_EQ(knopf(v.f, "B_start")->text(), QStringLiteral("    Start         Animation"));
}

TEST(Zeiger, KlickUndZiehenAufDenBildernSetzenDieZeit)
{
    // Where the pointer sets which step is tested against the controller; here a click and a
    // drag reach it.
    {
        Vortrag v;
        // A step is 5 pixels wide. The 2 extra pixels put the click inside step 30 instead of on
        // its edge.
        QTest::mouseClick(&v.f, Qt::LeftButton, Qt::NoModifier, {631 + 5 * 30 + 2, 600});
        EXPECT_EQ(v.f.anzeigezustand().zeitindex, 30);
        v.ausgang_pruefen();
    }
    Vortrag v;
    QTest::mousePress(&v.f, Qt::LeftButton, Qt::NoModifier, {36, 400});
    // Built by hand so that the move carries the left button as held; a move itself has no button
    // of its own. From 36, 200 pixels to the right are 40 steps.
    QMouseEvent ziehen(QEvent::MouseMove, QPointF(36 + 5 * 40, 420), QPointF(), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&v.f, &ziehen);
    EXPECT_EQ(v.f.anzeigezustand().zeitindex, 40);
    v.ausgang_pruefen();
}
