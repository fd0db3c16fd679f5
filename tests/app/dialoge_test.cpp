#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/dialoge.hpp"

using namespace sigmora;

namespace {

// Inspects the next modal box once it is active, then answers it with a key.
Antwort beantworten(Meldungsart art, const QString& text, Knoepfe knoepfe,
                    const std::function<void(QMessageBox&)>& pruefen, int taste)
{
    Meldungsfenster dialoge;
    QTimer wache;
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    wache.start(5000); // never hang on a box that was not answered
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (!QTest::qWaitForWindowActive(box)) return;
        pruefen(*box);
        QTest::keyClick(box, static_cast<Qt::Key>(taste));
    });
    return dialoge.zeigen(art, text, knoepfe);
}

QStringList knopftexte(const QMessageBox& box)
{
    QStringList r;
    for (QAbstractButton* b : box.buttons()) r << b->text();
    r.sort();
    return r;
}

} // namespace

TEST(Meldungen, TitelKnoepfeUndZeilenumbruch)
{
    bool geprueft = false;
    const Antwort a = beantworten(
        Meldungsart::information, "eins\rzwei", Knoepfe::ok,
        [&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "Informationen");
            EXPECT_EQ(box.text(), "eins\nzwei");
            EXPECT_EQ(knopftexte(box), QStringList({"OK"}));
            geprueft = true;
        },
        Qt::Key_Return);
    EXPECT_TRUE(geprueft);
    EXPECT_EQ(a, Antwort::ok);

    const struct {
        int taste;
        Antwort antwort;
    } faelle[] = {{Qt::Key_Return, Antwort::ja}, {Qt::Key_Escape, Antwort::nein}};
    for (auto fall : faelle) {
        geprueft = false;
        const Antwort b = beantworten(
            Meldungsart::bestaetigung, "Frage", Knoepfe::ja_nein,
            [&](QMessageBox& box) {
                EXPECT_EQ(box.windowTitle(), "Bestätigen");
                EXPECT_EQ(knopftexte(box), QStringList({"&Ja", "&Nein"}));
                geprueft = true;
            },
            fall.taste);
        EXPECT_TRUE(geprueft);
        EXPECT_EQ(b, fall.antwort);
    }
    EXPECT_EQ(titel_von(Meldungsart::warnung), "Warnung");
}
