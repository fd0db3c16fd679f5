// The export dialog: the offered name follows format and steps and stays free, a name of the
// user's own keeps its stem, and Return exports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "app/exportdialog.hpp"
#include "tests/support/arbeitsverzeichnis.hpp"

using namespace sigmora;

namespace {

// Members are built in declaration order, so tmp has to stand before d: the proposal handed to the
// dialog already needs tmp.pfad. The three pointers belong to d's widget tree and hold only while
// d lives.
struct Dialog {
    TempVerzeichnis tmp;
    Exportdialog d;
    QLineEdit* datei;
    QComboBox* format;
    QCheckBox* alle;

    explicit Dialog(bool kont = true) : d(vorschlag(tmp.pfad, kont), nullptr)
    {
        datei = d.findChild<QLineEdit*>();
        // The format list is found by position, not by name. Another combo box found ahead of it
        // would make waehlen() switch the wrong list.
        format = d.findChildren<QComboBox*>().at(0);
        alle = d.findChild<QCheckBox*>();
    }
    // Static, so that a test can get a proposal, change it and build its own dialog from it.
    static Exportauftrag vorschlag(const std::filesystem::path& ordner, bool kont)
    {
        Exportauftrag a;
        a.wahl_e = 2, a.wahl_g = 5, a.zeit = 7, a.kont_modus = kont;
        a.datei = ordner / (kont ? "sigmora_e2_g5_t7.png" : "sigmora_e2_g5_k7.png");
        return a;
    }
    std::string name() const
    {
        return std::filesystem::path(datei->text().toStdString()).filename().string();
    }
    // The enum value serves as the row index, so the list must keep the order of Exportformat.
    void waehlen(Exportformat f) { format->setCurrentIndex(static_cast<int>(f)); }
};

} // namespace

TEST(Exportdialog, VorschlagFolgtFormatUndSchritten)
{
    Dialog d;
    EXPECT_EQ(d.name(), "sigmora_e2_g5_t7.png");
    d.waehlen(Exportformat::gif);
    EXPECT_EQ(d.name(), "sigmora_e2_g5.gif");
    d.waehlen(Exportformat::pdf);
    EXPECT_TRUE(d.alle->isEnabled());
    // With all steps off the name has to say which step it holds, so _t7 returns; switching them
    // on drops it again.
    d.alle->setChecked(false);
    EXPECT_EQ(d.name(), "sigmora_e2_g5_t7.pdf");
    d.alle->setChecked(true);
    EXPECT_EQ(d.name(), "sigmora_e2_g5.pdf");
    // CSV can hold all steps too, one row each.
    d.waehlen(Exportformat::csv);
    EXPECT_TRUE(d.alle->isEnabled());
    EXPECT_EQ(d.name(), "sigmora_e2_g5.csv");
    // The order must agree with the name: no step part goes with alle_zeiten set.
    EXPECT_TRUE(d.d.auftrag().alle_zeiten);
    d.alle->setChecked(false);
    EXPECT_EQ(d.name(), "sigmora_e2_g5_t7.csv");
    EXPECT_FALSE(d.d.auftrag().alle_zeiten);
}

TEST(Exportdialog, VorschlagIstFreiUndDiskretMitK)
{
    Dialog d(false);
    // The temporary stream closes at the end of this statement, so the file exists before the
    // format changes. The svg name is then taken and the offer moves on to _2.
    std::ofstream(d.tmp.pfad / "sigmora_e2_g5_k7.svg") << "schon da";
    d.waehlen(Exportformat::svg);
    EXPECT_EQ(d.name(), "sigmora_e2_g5_k7_2.svg");
    EXPECT_EQ(std::filesystem::path(d.datei->text().toStdString()).parent_path(), d.tmp.pfad);
}

TEST(Exportdialog, EigenerNameBehaeltSeinenStamm)
{
    Dialog d;
    // setText() emits textChanged but not textEdited, so the dialog must recognise a foreign name
    // without a typed edit.
    d.datei->setText(QString::fromStdString((d.tmp.pfad / "folie.png").string()));
    d.waehlen(Exportformat::svg);
    EXPECT_EQ(d.name(), "folie.svg");
    d.waehlen(Exportformat::gif);
    EXPECT_EQ(d.name(), "folie.gif");
}

TEST(Exportdialog, ReturnExportiertAuchNachDerDateiwahl)
{
    // After the chooser the focus is back on its button; Return must not open it again.
    for (const bool nach_der_wahl : {false, true}) {
        Dialog d;
        d.d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.d));
        QWidget* ziel = d.datei;
        if (nach_der_wahl)
            for (QPushButton* k : d.d.findChildren<QPushButton*>())
                if (k->text().startsWith(QStringLiteral("Auswählen"))) ziel = k;
        ziel->setFocus();
        // Should a chooser open, it is closed again and the test fails.
        bool waehler = false;
        QTimer wache;
        // A modal chooser would run its own event loop inside keyClick(). The timer still fires
        // there, closes the chooser and lets the test go on; the dialog under test is left alone.
        QObject::connect(&wache, &QTimer::timeout, [&] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w != &d.d) {
                waehler = true;
                w->close();
            }
        });
        // Has to run before the key press, which would not return while a chooser is open.
        wache.start(50);
        QTest::keyClick(ziel, Qt::Key_Return);
        EXPECT_FALSE(waehler) << nach_der_wahl;
        EXPECT_EQ(d.d.result(), QDialog::Accepted) << nach_der_wahl;
    }
}

TEST(Exportdialog, FormateInDerSpracheDesDialogs)
{
    TempVerzeichnis tmp;
    for (const Sprache s : {Sprache::deutsch, Sprache::englisch}) {
        Exportauftrag a = Dialog::vorschlag(tmp.pfad, true);
        a.sprache = s;
        Exportdialog d(a, nullptr);
        const QComboBox* format = d.findChildren<QComboBox*>().at(0);
        ASSERT_EQ(format->count(), static_cast<int>(exportformate.size()));
        for (int i = 0; i < format->count(); ++i) {
            const std::string deutsch(exportformate[static_cast<std::size_t>(i)].bezeichnung);
            EXPECT_EQ(format->itemText(i).toStdString(),
                      uebersetzt(deutsch, s) + " (*." +
                          std::string(exportformate[static_cast<std::size_t>(i)].endung) + ")");
            // A label that reads the same in both languages counts as untranslated.
            if (s == Sprache::englisch) {
                EXPECT_NE(uebersetzt(deutsch, s), deutsch);
            }
        }
    }
}
