/*
 * Opens real modal windows (a message box, the About box and the export dialog's file chooser) and
 * answers them from code. Each opening call blocks in an event loop of its own, so a test first
 * queues a zero-delay timer and then makes the call; the queued lambda runs inside that loop,
 * finds the window through QApplication::activeModalWidget(), checks it and answers it. A longer
 * watchdog timer ends a window left open. Flags set inside the lambdas prove afterwards that they
 * ran to the point that matters, as a lambda that finds no window leaves early.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>

#include "app/dialoge.hpp"
#include "app/exportdialog.hpp"
#include "tests/support/arbeitsverzeichnis.hpp"

using namespace sigmora;

namespace {

// Inspects the next modal box once it is active, then answers it with a key.
Antwort beantworten(Meldungsart art, const QString& text, Knoepfe knoepfe,
                    const std::function<void(QMessageBox&)>& pruefen, int taste)
{
    Meldungsfenster dialoge;
    // Local, so that returning destroys the timer and a late timeout cannot hit a box of the next
    // call.
    QTimer wache;
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    wache.start(5000); // never hang on a box that was not answered
    // Must be queued before zeigen(), which returns only after the answer. The captures by
    // reference hold because zeigen() still keeps this frame alive.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // A key sent to an inactive window may not reach its buttons. If the box stays inactive,
        // neither the checks nor the key follow, and the caller sees that from its own flag.
        if (!QTest::qWaitForWindowActive(box)) return;
        pruefen(*box);
        QTest::keyClick(box, static_cast<Qt::Key>(taste));
    });
    return dialoge.zeigen(art, text, knoepfe);
}

// Sorted, as the order of buttons() is not what is tested; expected lists must be sorted too. The
// texts keep their "&" for the shortcut.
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
    // Without this flag, a box that was never found would skip the checks above unnoticed.
    EXPECT_TRUE(geprueft);
    EXPECT_EQ(a, Antwort::ok);

    const struct {
        int taste;
        Antwort antwort;
    } faelle[] = {{Qt::Key_Return, Antwort::ja}, {Qt::Key_Escape, Antwort::nein}};
    for (auto fall : faelle) {
        // Reset for each case, or the first pass's true would hide a second box that was never
        // checked.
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

// Esc closes the About box as Return does (presenter remotes send Esc); only the language
// button asks for the other language.
TEST(Meldungen, UeberSchliesstMitEscUndReturn)
{
    const struct {
        int taste; // 0: the language button is clicked
        bool andere_sprache;
    } faelle[] = {{Qt::Key_Escape, false}, {Qt::Key_Return, false}, {0, true}};
    for (auto fall : faelle) {
        Meldungsfenster dialoge;
        QTimer wache;
        wache.setSingleShot(true);
        // Kept apart from the answer: a box ended by the watchdog is rejected and could yield the
        // same false that the Esc case expects.
        bool haengen_geblieben = false;
        QObject::connect(&wache, &QTimer::timeout, [&] {
            // done(), as a box without an Esc button refuses close().
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                haengen_geblieben = true;
                d->done(QDialog::Rejected);
            }
        });
        wache.start(5000);
        bool geschlossen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !QTest::qWaitForWindowActive(box)) return;
            EXPECT_EQ(box->windowTitle(), "Über SIGMORA");
            if (fall.taste) {
                QTest::keyClick(box, static_cast<Qt::Key>(fall.taste));
            } else {
                for (QAbstractButton* b : box->buttons())
                    if (b->text().startsWith("Sprache / Language")) b->click();
            }
            // Read right after the key or click, while ueber() is still running, so it is true
            // only if that input itself hid the box.
            geschlossen = !box->isVisible();
        });
        EXPECT_EQ(dialoge.ueber("SIGMORA", Sprache::deutsch), fall.andere_sprache) << fall.taste;
        EXPECT_TRUE(geschlossen) << fall.taste;
        EXPECT_FALSE(haengen_geblieben) << fall.taste;
    }
}

TEST(Exportdialog, DateiwahlLoeschtKeineDatei)
{
    TempVerzeichnis tmp;
    const QString bild = QString::fromStdString((tmp.pfad / "bild.png").string());
    std::ofstream(bild.toStdString()) << "Bild";
    Exportauftrag vorschlag;
    // Same folder as bild.png, so that the chooser opened from this proposal lists that file.
    vorschlag.datei = tmp.pfad / "neu.png";
    Exportdialog dialog(vorschlag, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    QTimer wache; // never hang on a box that was not answered
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, [] {
        while (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    wache.start(10000);
    bool geloescht_gefragt = false;
    bool gedrueckt = false;
    QTimer::singleShot(0, [&] {
        auto* wahl = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda: the chooser stays open until the watchdog
        // closes it, and gedrueckt stays false.
        ASSERT_NE(wahl, nullptr);
        auto* liste = wahl->findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(liste, nullptr);
        QModelIndex eintrag;
        // The file model fills its rows in the background, so the entry is polled for until it
        // appears.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const QModelIndexList gefunden =
                liste->model()->match(liste->model()->index(0, 0, liste->rootIndex()),
                                      Qt::DisplayRole, QStringLiteral("bild.png"));
            if (!gefunden.isEmpty()) eintrag = gefunden.front();
            return eintrag.isValid();
        }));
        liste->setFocus();
        liste->setCurrentIndex(eintrag);
        ASSERT_TRUE(QTest::qWaitForWindowActive(wahl));
        // Should a box ask whether to delete, it is answered "Ja", as random input did.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                geloescht_gefragt = true;
                box->button(QMessageBox::Yes)->click();
            }
        });
        QTest::keyClick(liste, Qt::Key_Delete);
        gedrueckt = true;
        // Ends the chooser's loop, so that the mouseClick() below can return.
        wahl->reject();
    });
    QPushButton* waehlen = nullptr;
    for (QPushButton* k : dialog.findChildren<QPushButton*>())
        if (k->text() == QStringLiteral("Auswählen …")) waehlen = k;
    ASSERT_NE(waehlen, nullptr);
    QTest::mouseClick(waehlen, Qt::LeftButton);
    EXPECT_TRUE(gedrueckt);
    EXPECT_FALSE(geloescht_gefragt);
    EXPECT_TRUE(QFileInfo::exists(bild));
}
