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

namespace sigmora {

namespace {

struct Formatwahl {
    Exportformat format;
    const char* name;
    const char* endung;
};

constexpr Formatwahl formate[] = {
    {Exportformat::png, "PNG-Bild", "png"},
    {Exportformat::svg, "SVG-Grafik", "svg"},
    {Exportformat::pdf, "PDF-Dokument", "pdf"},
    {Exportformat::gif, "GIF-Animation aller Schritte", "gif"},
    {Exportformat::csv, "Rechenweg als CSV-Tabelle", "csv"},
};

QString filter_von(const Formatwahl& f)
{
    return QStringLiteral("%1 (*.%2)")
        .arg(QString::fromUtf8(f.name), QString::fromLatin1(f.endung));
}

// The format whose extension a file name has, or -1.
int format_index(const QString& name)
{
    const QString endung = QFileInfo(name).suffix().toLower();
    for (int i = 0; i < static_cast<int>(std::size(formate)); ++i)
        if (endung == QLatin1String(formate[i].endung)) return i;
    return -1;
}

} // namespace

const char* endung_von(Exportformat f)
{
    for (const auto& w : formate)
        if (w.format == f) return w.endung;
    return "png";
}

Exportdialog::Exportdialog(const Exportauftrag& v, QWidget* eltern) : QDialog(eltern), vorschlag(v)
{
    setWindowTitle(ui_text("Bild exportieren", vorschlag.sprache));
    auto* form = new QFormLayout(this);

    datei = new QLineEdit(QString::fromStdString(v.datei.string()), this);
    datei->setMinimumWidth(360);
    auto* waehlen = new QPushButton(ui_text("Auswählen …", vorschlag.sprache), this);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(datei, 1);
    zeile->addWidget(waehlen);
    form->addRow(ui_text("Datei:", vorschlag.sprache), zeile);

    format = new QComboBox(this);
    for (const auto& f : formate) format->addItem(filter_von(f));
    format->setCurrentIndex(static_cast<int>(v.format));
    form->addRow(ui_text("Format:", vorschlag.sprache), format);

    bereich = new QComboBox(this);
    bereich->addItems({ui_text("nur die Bilder (ohne Knöpfe)", vorschlag.sprache),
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

    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(ui_text("Exportieren", vorschlag.sprache), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    knoepfe->addButton(ui_text("Abbrechen", vorschlag.sprache), QDialogButtonBox::RejectRole);
    form->addRow(knoepfe);

    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(waehlen, &QPushButton::clicked, this, &Exportdialog::datei_waehlen);
    connect(format, &QComboBox::currentIndexChanged, this, &Exportdialog::format_gewaehlt);
    // A typed extension chooses the format.
    connect(datei, &QLineEdit::editingFinished, this, [this] {
        const int i = format_index(datei->text());
        if (i >= 0 && i != format->currentIndex()) format->setCurrentIndex(i);
    });
    format_gewaehlt();
}

void Exportdialog::format_gewaehlt()
{
    const Formatwahl& f = formate[format->currentIndex()];
    // The name follows the format, so that the extension always says what the file is.
    QFileInfo info(datei->text());
    const QString name = info.completeBaseName() + QLatin1Char('.') + QLatin1String(f.endung);
    datei->setText(info.path() == QLatin1String(".") &&
                           !datei->text().startsWith(QLatin1String("./"))
                       ? name
                       : info.path() + QLatin1Char('/') + name);
    const bool bild = f.format != Exportformat::csv;
    bereich->setEnabled(bild);
    skala->setEnabled(bild);
    alle->setEnabled(f.format == Exportformat::pdf);
    if (f.format == Exportformat::gif) alle->setChecked(true);
    if (f.format != Exportformat::gif && f.format != Exportformat::pdf) alle->setChecked(false);
    bildzeit->setEnabled(f.format == Exportformat::gif);
}

void Exportdialog::datei_waehlen()
{
    QFileDialog wahl(this, ui_text("Exportdatei wählen", vorschlag.sprache), datei->text());
    wahl.setOption(QFileDialog::DontUseNativeDialog);
    wahl.setAcceptMode(QFileDialog::AcceptSave);
    // Asking about an existing file is the export's own business, with its German box.
    wahl.setOption(QFileDialog::DontConfirmOverwrite);
    // A picture export has no business deleting or renaming the user's files.
    wahl.setOption(QFileDialog::ReadOnly);
    QStringList filter;
    for (const auto& f : formate) filter << filter_von(f);
    wahl.setNameFilters(filter);
    wahl.selectNameFilter(filter[format->currentIndex()]);
    wahl.setLabelText(QFileDialog::Accept, ui_text("Übernehmen", vorschlag.sprache));
    wahl.setLabelText(QFileDialog::Reject, ui_text("Abbrechen", vorschlag.sprache));
    wahl.setLabelText(QFileDialog::FileName, ui_text("Dateiname:", vorschlag.sprache));
    wahl.setLabelText(QFileDialog::FileType, ui_text("Format:", vorschlag.sprache));
    wahl.setLabelText(QFileDialog::LookIn, ui_text("Suchen in:", vorschlag.sprache));
    if (wahl.exec() != QDialog::Accepted || wahl.selectedFiles().isEmpty()) return;
    format->setCurrentIndex(static_cast<int>(filter.indexOf(wahl.selectedNameFilter())));
    datei->setText(wahl.selectedFiles().front());
    format_gewaehlt();
}

Exportauftrag Exportdialog::auftrag() const
{
    Exportauftrag a = vorschlag;
    a.datei = datei->text().toStdString();
    const int i = format_index(datei->text());
    a.format = formate[i >= 0 ? i : format->currentIndex()].format;
    a.bereich = bereich->currentIndex() == 0 ? Bildbereich::szene : Bildbereich::fenster;
    a.skala = skala->value();
    a.breite.reset();
    a.alle_zeiten = alle->isChecked() || a.format == Exportformat::gif;
    if (a.format != Exportformat::gif && a.format != Exportformat::pdf) a.alle_zeiten = false;
    a.bildzeit_ms = bildzeit->value();
    return a;
}

} // namespace sigmora
