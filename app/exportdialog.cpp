/*
 * Shows an export job in widgets and reads the user's choice back as a new job. The rows of the
 * format box are the indices into exportformate, with the sheet one row past the end, and the
 * helpers and the file chooser rely on that order. A change of format or of the steps box runs
 * format_gewaehlt, which enables the fields that apply and rewrites the file name; a typed
 * extension in turn changes the format. When the job is read, a known extension in the name
 * outranks the format box.
 */
#include "app/exportdialog.hpp"

#include "app/sprachwahl.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <filesystem>

#include "export/exportname.hpp"

namespace sigmora {

namespace {

// The format's label in the dialog's language, with its extension for the chooser.
QString filter_von(const Formatzeile& f, Sprache sprache)
{
    // Both places are filled in one call, so a percent sign in the label is not taken for a
    // placeholder. The extension is passed with its length and needs no terminator.
    return QStringLiteral("%1 (*.%2)")
        .arg(QString::fromStdString(uebersetzt(std::string(f.bezeichnung), sprache)),
             QString::fromLatin1(f.endung.data(), static_cast<qsizetype>(f.endung.size())));
}

QString endung_von(const Formatzeile& f)
{
    return QString::fromLatin1(f.endung.data(), static_cast<qsizetype>(f.endung.size()));
}

// The row whose extension a file name has, or -1.
int format_index(const QString& name)
{
    // The pointer found lies in exportformate, so its distance from the start is the row. Only the
    // part after the last dot counts: "a.b.pdf" is looked up as "pdf", and a name without a dot as
    // an empty text.
    const Formatzeile* z = format_zur_endung(QFileInfo(name).suffix().toStdString());
    return z ? static_cast<int>(z - exportformate.data()) : -1;
}

// The sheet's row, after the formats while a series runs.
QString blatt_text(Sprache sprache) { return ui_text("Aufgabenblatt (PDF)", sprache); }

// Works only while formatzeile returns a reference into exportformate itself; a copy would make
// the subtraction meaningless.
int index_von(Exportformat f) { return static_cast<int>(&formatzeile(f) - exportformate.data()); }

} // namespace

// The widgets get their values before the signals are connected, because format_gewaehlt touches
// several of them and must not run while some are still missing. One call at the end then brings
// fields and name into line with the starting format.
Exportdialog::Exportdialog(const Exportauftrag& v, QWidget* eltern) : QDialog(eltern), vorschlag(v)
{
    setWindowTitle(ui_text("Bild exportieren", vorschlag.sprache));
    auto* form = new QFormLayout(this);

    datei = new QLineEdit(QString::fromStdString(v.datei.string()), this);
    datei->setMinimumWidth(360);
    // Kept to tell an offered name from one of the user's own: format_gewaehlt compares the field
    // with it.
    vorgeschlagen = datei->text();
    auto* waehlen = new QPushButton(ui_text("Auswählen …", vorschlag.sprache), this);
    // Return exports, also with the focus still on this button after choosing a file.
    waehlen->setAutoDefault(false);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(datei, 1);
    zeile->addWidget(waehlen);
    form->addRow(ui_text("Datei:", vorschlag.sprache), zeile);

    format = new QComboBox(this);
    for (const auto& f : exportformate) format->addItem(filter_von(f, vorschlag.sprache));
    // A running series offers its sheet after the formats, so that their rows keep their places.
    if (v.aufgabe) format->addItem(blatt_text(vorschlag.sprache));
    format->setCurrentIndex(index_von(v.format));
    form->addRow(ui_text("Format:", vorschlag.sprache), format);

    bereich = new QComboBox(this);
    // The order counts: row 0 is the scene, both in the preselection below and in auftrag().
    bereich->addItems({ui_text("nur die Bilder (ohne die Knöpfe rechts)", vorschlag.sprache),
                       ui_text("das ganze Fenster", vorschlag.sprache)});
    bereich->setCurrentIndex(v.bereich == Bildbereich::szene ? 0 : 1);
    form->addRow(ui_text("Bereich:", vorschlag.sprache), bereich);

    skala = new QDoubleSpinBox(this);
    skala->setRange(kleinste_skala, groesste_skala);
    skala->setSingleStep(0.25);
    skala->setDecimals(2);
    skala->setValue(v.skala);
    skala->setSuffix(QStringLiteral(" ×"));
    form->addRow(ui_text("Vergrößerung:", vorschlag.sprache), skala);

    alle = new QCheckBox(ui_text("alle Schritte (0 bis 55)", vorschlag.sprache), this);
    alle->setChecked(v.alle_zeiten);
    form->addRow(QString(), alle);

    bildzeit = new QSpinBox(this);
    bildzeit->setRange(kuerzeste_bildzeit, laengste_bildzeit);
    bildzeit->setSingleStep(50);
    bildzeit->setValue(v.bildzeit_ms);
    bildzeit->setSuffix(QStringLiteral(" ms"));
    form->addRow(ui_text("Bildzeit (GIF):", vorschlag.sprache), bildzeit);

    // Without a series anzahl stays null, and the other methods take that as the sign that no
    // sheet is on offer.
    if (v.aufgabe) {
        anzahl = new QSpinBox(this);
        anzahl->setRange(1, groesste_anzahl);
        anzahl->setValue(std::clamp(v.anzahl, 1, groesste_anzahl));
        form->addRow(ui_text("Aufgaben (Blatt):", vorschlag.sprache), anzahl);
    }

    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(ui_text("Exportieren", vorschlag.sprache), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    knoepfe->addButton(ui_text("Abbrechen", vorschlag.sprache), QDialogButtonBox::RejectRole);
    form->addRow(knoepfe);

    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(waehlen, &QPushButton::clicked, this, &Exportdialog::datei_waehlen);
    connect(format, &QComboBox::currentIndexChanged, this, &Exportdialog::format_gewaehlt);
    connect(alle, &QCheckBox::toggled, this, &Exportdialog::format_gewaehlt);
    // A typed extension chooses the format.
    connect(datei, &QLineEdit::editingFinished, this, [this] {
        // An unknown or missing extension gives -1 and leaves the format as it is.
        const int i = format_index(datei->text());
        // A .pdf name leaves the sheet chosen: the sheet is a PDF too.
        if (blatt_gewaehlt() && i == index_von(Exportformat::pdf)) return;
        if (i >= 0 && i != format->currentIndex()) format->setCurrentIndex(i);
    });
    format_gewaehlt();
}

bool Exportdialog::blatt_gewaehlt() const
{
    // Formats take the rows 0 to size - 1, so row size is the sheet. Without a series that row
    // does not exist.
    return anzahl && format->currentIndex() == static_cast<int>(exportformate.size());
}

// Brings the fields and the file name into line with the chosen row. An offered name is made anew
// from the job; another name keeps its folder and loses just its last extension, so "a.b.png"
// becomes "a.b.pdf" for PDF. Setting the text from here does not emit editingFinished, so the name
// does not call back into the format choice.
void Exportdialog::format_gewaehlt()
{
    const bool blatt = blatt_gewaehlt();
    // The sheet is a PDF of its own pages: the seed chooses signals and times.
    const Formatzeile& f = blatt ? formatzeile(Exportformat::pdf)
                                 : exportformate[static_cast<std::size_t>(format->currentIndex())];
    bereich->setEnabled(f.bild && !blatt);
    skala->setEnabled(f.bild && !blatt);
    alle->setEnabled(f.schritte == Schrittumfang::wahlweise && !blatt);
    // A real change of the tick emits toggled and runs this method once more inside itself. That
    // inner run finds the tick already right, so it goes no deeper.
    if (f.schritte == Schrittumfang::alle) alle->setChecked(true);
    if (f.schritte == Schrittumfang::einer) alle->setChecked(false);
    bildzeit->setEnabled(f.bildzeit);
    if (anzahl) anzahl->setEnabled(blatt);

    QFileInfo info(datei->text());
    // QFileInfo gives the path "." for "bild.png" as well as for "./bild.png". The second test
    // tells them apart, so that a bare name stays bare and a typed "./" is kept.
    const bool im_verzeichnis =
        info.path() == QLatin1String(".") && !datei->text().startsWith(QLatin1String("./"));
    const auto mit_pfad = [&](const QString& name) {
        return im_verzeichnis ? name : info.path() + QLatin1Char('/') + name;
    };
    if (datei->text() == vorgeschlagen) {
        // The offered name follows format and steps and stays free.
        Exportauftrag a = vorschlag;
        a.format = f.format;
        a.alle_zeiten = alle->isChecked();
        // The starting job may carry a series; it is taken out here so that exportname sees it
        // only for the sheet.
        if (!blatt) a.aufgabe.reset();
        const std::filesystem::path frei = freier_name(
            std::filesystem::path(mit_pfad(QString::fromStdString(exportname(a))).toStdString()));
        // Remembered together with the new text; otherwise the next change of format would take
        // the name for the user's own.
        vorgeschlagen = QString::fromStdString(frei.string());
        datei->setText(vorgeschlagen);
        return;
    }
    // A name of the user's own keeps its stem; the extension says what the file is.
    datei->setText(mit_pfad(info.completeBaseName() + QLatin1Char('.') + endung_von(f)));
}

// Lets the user pick file and format in Qt's own file dialog and carries both back into the
// fields. Cancelling changes nothing.
void Exportdialog::datei_waehlen()
{
    QFileDialog wahl(this, ui_text("Exportdatei wählen", vorschlag.sprache), datei->text());
    wahl.setOption(QFileDialog::DontUseNativeDialog);
    wahl.setAcceptMode(QFileDialog::AcceptSave);
    // Asking about an existing file is the export's own business, with its German box.
    wahl.setOption(QFileDialog::DontConfirmOverwrite);
    // A picture export has no business deleting or renaming the user's files.
    wahl.setOption(QFileDialog::ReadOnly);
    // Built in the order of the format box, the sheet last, so that one index serves both lists.
    QStringList filter;
    for (const auto& f : exportformate) filter << filter_von(f, vorschlag.sprache);
    if (anzahl) filter << blatt_text(vorschlag.sprache) + QStringLiteral(" (*.pdf)");
    wahl.setNameFilters(filter);
    wahl.selectNameFilter(filter[format->currentIndex()]);
    wahl.setLabelText(QFileDialog::Accept, ui_text("Übernehmen", vorschlag.sprache));
    wahl.setLabelText(QFileDialog::Reject, ui_text("Abbrechen", vorschlag.sprache));
    wahl.setLabelText(QFileDialog::FileName, ui_text("Dateiname:", vorschlag.sprache));
    wahl.setLabelText(QFileDialog::FileType, ui_text("Format:", vorschlag.sprache));
    wahl.setLabelText(QFileDialog::LookIn, ui_text("Suchen in:", vorschlag.sprache));
    if (wahl.exec() != QDialog::Accepted || wahl.selectedFiles().isEmpty()) return;
    // The format comes first: its signal may still rewrite the old name, which the next line
    // replaces. The explicit call after that gives the chosen name its extension even when the row
    // did not change and no signal came, so "/tmp/x.png" picked with PDF becomes "/tmp/x.pdf".
    format->setCurrentIndex(static_cast<int>(filter.indexOf(wahl.selectedNameFilter())));
    datei->setText(wahl.selectedFiles().front());
    format_gewaehlt();
    datei->setFocus();
}

Exportauftrag Exportdialog::auftrag() const
{
    // Starting from the offered job carries along what the dialog has no field for.
    Exportauftrag a = vorschlag;
    a.datei = datei->text().toStdString();
    const int i = format_index(datei->text());
    a.aufgabe.reset();
    // The sheet holds for a .pdf name and for one without a known extension. Any other known
    // extension wins over the chosen row and gives an ordinary export, whose job has no aufgabe.
    if (blatt_gewaehlt() && (i < 0 || i == index_von(Exportformat::pdf))) {
        a.format = Exportformat::pdf;
        a.aufgabe = vorschlag.aufgabe;
        a.anzahl = anzahl->value();
        a.alle_zeiten = false;
        a.breite.reset();
        return a;
    }
    const Formatzeile& f =
        exportformate[static_cast<std::size_t>(i >= 0 ? i : format->currentIndex())];
    a.format = f.format;
    a.bereich = bereich->currentIndex() == 0 ? Bildbereich::szene : Bildbereich::fenster;
    a.skala = skala->value();
    // A width from the offered job is dropped, leaving the scale set in the dialog.
    a.breite.reset();
    // Decided from the format's row again and not from the tick alone: the extension may have
    // picked another format than the one the tick was last adjusted for.
    a.alle_zeiten = f.schritte == Schrittumfang::alle ||
                    (f.schritte == Schrittumfang::wahlweise && alle->isChecked());
    a.bildzeit_ms = bildzeit->value();
    return a;
}

} // namespace sigmora
