// The export dialog: the offered name follows format and steps and stays free, a name of the
// user's own keeps its stem, and Return exports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fstream>

#include "app/bildexport.hpp"
#include "app/exportdialog.hpp"
#include "export/bitmapexport.hpp"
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

namespace {

// The pages pdfinfo reads in the file; -1 when it cannot read it.
int pdf_seiten(const std::filesystem::path& pdf)
{
    const std::string befehl = "pdfinfo '" + pdf.string() + "' 2>/dev/null";
    FILE* aus = popen(befehl.c_str(), "r");
    if (!aus) return -1;
    int seiten = -1;
    char zeile[512];
    while (std::fgets(zeile, sizeof zeile, aus))
        if (std::sscanf(zeile, "Pages: %d", &seiten) == 1) break;
    pclose(aus);
    return seiten;
}

} // namespace

TEST(Exportdialog, AufgabenblattNurWaehrendEinerSerie)
{
    TempVerzeichnis tmp;
    // Without a series: the formats alone and the one spin box of the frame time.
    {
        Exportdialog d(Dialog::vorschlag(tmp.pfad, true), nullptr);
        EXPECT_EQ(d.findChildren<QComboBox*>().at(0)->count(),
                  static_cast<int>(exportformate.size()));
        EXPECT_EQ(d.findChildren<QSpinBox*>().size(), 1);
        EXPECT_FALSE(d.auftrag().aufgabe);
    }
    const Saat saat{4711};
    const std::string blatt = "blatt_" + saat_text(saat) + ".pdf";
    std::ofstream(tmp.pfad / blatt) << "schon da";
    Exportauftrag v = Dialog::vorschlag(tmp.pfad, true);
    v.aufgabe = saat;
    v.anzahl = 5;
    Exportdialog d(v, nullptr);
    QComboBox* format = d.findChildren<QComboBox*>().at(0);
    QLineEdit* datei = d.findChild<QLineEdit*>();
    QSpinBox* anzahl = nullptr;
    for (QSpinBox* k : d.findChildren<QSpinBox*>())
        if (k->suffix().isEmpty()) anzahl = k;
    ASSERT_NE(anzahl, nullptr);
    const auto name = [&] {
        return std::filesystem::path(datei->text().toStdString()).filename().string();
    };
    ASSERT_EQ(format->count(), static_cast<int>(exportformate.size()) + 1);
    EXPECT_EQ(format->itemText(format->count() - 1), QStringLiteral("Aufgabenblatt (PDF)"));
    // Offered, not chosen: the picture stays the job until the user picks the sheet.
    EXPECT_EQ(name(), "sigmora_e2_g5_t7.png");
    EXPECT_FALSE(d.auftrag().aufgabe);
    EXPECT_FALSE(anzahl->isEnabled());

    format->setCurrentIndex(format->count() - 1);
    EXPECT_EQ(name(), "blatt_" + saat_text(saat) + "_2.pdf"); // the offered name stays free
    EXPECT_TRUE(anzahl->isEnabled());
    EXPECT_EQ(anzahl->value(), 5);
    EXPECT_FALSE(d.findChild<QCheckBox*>()->isEnabled());
    EXPECT_FALSE(d.findChild<QDoubleSpinBox*>()->isEnabled());
    // A name of one's own ending in .pdf keeps the sheet.
    datei->setText(QString::fromStdString((tmp.pfad / "uebung.pdf").string()));
    emit datei->editingFinished();
    EXPECT_EQ(format->currentIndex(), format->count() - 1);

    // The sheet is written as every export is, and pdfinfo reads its pages: three exercises a
    // page, then six solutions a page.
    for (const auto& [n, seiten] : {std::pair{1, 2}, {4, 3}, {7, 5}}) {
        anzahl->setValue(n);
        const Exportauftrag a = d.auftrag();
        ASSERT_TRUE(a.aufgabe);
        EXPECT_EQ(*a.aufgabe, saat);
        EXPECT_EQ(a.anzahl, n);
        EXPECT_EQ(a.format, Exportformat::pdf);
        Exportauftrag neu = a;
        neu.datei = tmp.pfad / ("blatt" + std::to_string(n) + ".pdf");
        ASSERT_TRUE(exportieren(neu));
        EXPECT_EQ(pdf_seiten(neu.datei), seiten) << n;
        // No overwriting unless allowed.
        EXPECT_THROW(exportieren(neu), Exportfehler);
    }
    // Back to the picture formats: the job is no sheet any more.
    format->setCurrentIndex(static_cast<int>(Exportformat::pdf));
    EXPECT_FALSE(d.auftrag().aufgabe);
    EXPECT_FALSE(anzahl->isEnabled());
    EXPECT_TRUE(d.findChild<QCheckBox*>()->isEnabled());
}
