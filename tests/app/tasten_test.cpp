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

struct Ruhig : Dialoge {
    std::vector<QString> fehler_texte;
    Antwort zeigen(Meldungsart, const QString&, Knoepfe) override { return Antwort::ok; }
    void fehler(const QString& t) override { fehler_texte.push_back(t); }
};

struct Vortrag {
    Ruhig dialoge;
    TForm1 f{dialoge, {1024, 768, 96}};
    Vortrag()
    {
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    }
    void tasten(std::initializer_list<int> folge, QWidget* fokus = nullptr)
    {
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
        for (int k = 0; k <= 56; ++k)
            EXPECT_EQ(z.ausgang_werte[k], k <= z.zeitindex ? faltungssumme(g, e, k) : 0.0L) << k;
    }
};

} // namespace

TEST(Tasten, SchrittVorZurueckAnfangEnde)
{
    const struct {
        const char* name;
        std::initializer_list<int> folge;
        int zeit;
    } faelle[] = {
        {"Bild runter", {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Right}, 3},
        {"zurück", {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp}, 1},
        {"Pfeil links", {Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Left}, 0},
        {"Ende", {Qt::Key_End}, 55},
        {"Ende, zurück", {Qt::Key_End, Qt::Key_PageUp}, 54},
        {"Ende, vor", {Qt::Key_End, Qt::Key_PageDown}, 55},
        {"Pos1", {Qt::Key_End, Qt::Key_Home}, 0},
        {"unbenutzt", {Qt::Key_A, Qt::Key_F9, Qt::Key_Insert}, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Vortrag v;
        knopf(v.f, "B_eia")->click(); // pair 1/2, a response that is not the impulse
        v.tasten(fall.folge);
        EXPECT_EQ(v.f.anzeigezustand().zeitindex, fall.zeit);
        v.ausgang_pruefen();
        EXPECT_TRUE(v.dialoge.fehler_texte.empty());
    }
}

TEST(Tasten, GleichesBildWieSchrittweise)
{
    Vortrag v, w;
    v.tasten({Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageUp});
    for (int i = 0; i < 53; ++i) knopf(w.f, "B_einzel")->click();
    const QImage &a = v.f.leinwand().bild(), &b = w.f.leinwand().bild();
    int anders = 0;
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
    v.tasten({Qt::Key_PageDown, Qt::Key_PageDown}, cb);
    EXPECT_EQ(v.f.anzeigezustand().zeitindex, 2);
    EXPECT_EQ(cb->currentIndex(), 2); // the interval stays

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
    const struct {
        QPoint p;
        int zeit;
    } faelle[] = {
        {{36 + 5 * 12, 400}, 12}, {{631 + 5 * 30 + 2, 600}, 30},
        {{20, 300}, 0},           {{920, 300}, 55},
        {{460, 300}, 0},          {{100, 60}, 0},
    };
    for (const auto& fall : faelle) {
        Vortrag v;
        QTest::mouseClick(&v.f, Qt::LeftButton, Qt::NoModifier, fall.p);
        EXPECT_EQ(v.f.anzeigezustand().zeitindex, fall.zeit) << fall.p.x() << "," << fall.p.y();
        v.ausgang_pruefen();
    }
    Vortrag v;
    QTest::mousePress(&v.f, Qt::LeftButton, Qt::NoModifier, {36, 400});
    QMouseEvent ziehen(QEvent::MouseMove, QPointF(36 + 5 * 40, 420), QPointF(), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&v.f, &ziehen);
    EXPECT_EQ(v.f.anzeigezustand().zeitindex, 40);
    v.ausgang_pruefen();
}
