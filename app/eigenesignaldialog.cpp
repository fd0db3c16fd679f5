/*
 * Lets the user enter the input and the response as a formula or by drawing, and hands both to the
 * controller. A preview converts mouse and finger positions into sample coordinates and emits them
 * as a stroke; its row turns the stroke or the typed text into a signal, shows the outcome and
 * reports the change. The dialog then allows accepting only while neither row has an error. After
 * acceptance the form applies the pair first and saves it second.
 */
#include "app/eigenesignaldialog.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTouchEvent>
#include <QVBoxLayout>

#include "app/eigenesignalspeicher.hpp"
#include "app/form1.hpp"
#include "app/sprachwahl.hpp"
#include "texts/formelmeldung.hpp"

namespace sigmora {

namespace {

// 0x00BBGGRR, as the scene keeps its colours.
QColor farbe(Farbe f) { return QColor(f & 0xFF, (f >> 8) & 0xFF, (f >> 16) & 0xFF); }

} // namespace

Signalvorschau::Signalvorschau(bool antwort, const Farbsatz& farben, QWidget* eltern)
    : QWidget(eltern), antwort(antwort), farben(farben)
{
    // Fingers draw as the mouse does; the events come here, not as synthesised mouse events.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // The size is fixed because punkt and ort convert with constants and never look at the
    // widget's actual size. Both lengths are margins plus the plotted range: 100 samples at 4
    // pixels need 400 pixels besides links and the 12 on the right.
    const int breite = links + px_je_probe() * static_cast<int>(letzte_sichtbare()) + 12;
    const int hoehe = 2 * oben + static_cast<int>(2 * zeichnung_grenze * einheit) + 14;
    setFixedSize(breite, hoehe);
    setCursor(Qt::CrossCursor);
}

void Signalvorschau::zeigen(const std::optional<Abtastwerte>& w)
{
    werte = w;
    update();
}

// The inverse of ort. The position is neither rounded nor limited: a point two and a half sample
// widths right of links gives 2.5, and one left of links gives a negative value.
Strichpunkt Signalvorschau::punkt(QPointF p) const
{
    const long double y0 = oben + zeichnung_grenze * einheit;
    return {static_cast<long double>(p.x() - links) / px_je_probe(),
            (y0 - static_cast<long double>(p.y())) / einheit};
}

// Pixel rows grow downwards and values upwards, hence the subtraction; the value 1 lies einheit
// pixels above the zero line.
QPointF Signalvorschau::ort(long i, long double wert) const
{
    const double y0 = oben + static_cast<double>(zeichnung_grenze) * einheit;
    return {links + static_cast<double>(i) * px_je_probe(),
            y0 - static_cast<double>(wert) * einheit};
}

void Signalvorschau::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), farbe(farben.hintergrund));
    const long letzte = letzte_sichtbare();
    // The ±1 lines and a mark every time unit (every ten for the response's long axis).
    p.setPen(QPen(farbe(farben.raster), 1, Qt::DotLine));
    for (long double v : {1.0L, -1.0L}) p.drawLine(ort(0, v), ort(letzte, v));
    // Five samples make one time unit, so the marks stand 1 apart for the input and 10 apart for
    // the response. Sample 50 is labelled 50 / 5 = 10.
    const long takt = antwort ? 50 : 5;
    for (long i = 0; i <= letzte; i += takt) p.drawLine(ort(i, 1.0L), ort(i, -1.0L));
    // The input ends at t = 6.6: a stroke beyond it changes nothing.
    if (!antwort)
        p.drawLine(ort(letzte_eingangsprobe, zeichnung_grenze),
                   ort(letzte_eingangsprobe, -zeichnung_grenze));
    p.setPen(QPen(farbe(farben.text), 1));
    p.drawLine(ort(0, zeichnung_grenze), ort(0, -zeichnung_grenze));
    p.drawLine(ort(0, 0), ort(letzte, 0));
    QFont f = font();
    f.setPixelSize(10);
    p.setFont(f);
    for (long i = 0; i <= letzte; i += takt)
        p.drawText(ort(i, 0) + QPointF(2, 11), QString::number(i / 5));
    p.drawText(QPointF(2, ort(0, 1.0L).y() + 4), QStringLiteral("1"));
    p.drawText(QPointF(0, ort(0, -1.0L).y() + 4), QStringLiteral("-1"));
    // Without a signal the grid and axes remain, so there is still something to draw on.
    if (!werte) return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(farbe(antwort ? farben.antwort : farben.eingang), 2));
    QPainterPath pfad(ort(0, (*werte)[0]));
    // Neighbouring samples are joined by straight lines, so a jump shows as a steep slope one
    // sample wide.
    for (long i = 1; i <= letzte; ++i) pfad.lineTo(ort(i, (*werte)[i]));
    p.drawPath(pfad);
}

void Signalvorschau::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    // Marks a stroke in progress; moves and releases that do not follow a left press or a first
    // touch are ignored.
    zieht = true;
    emit strich_begonnen(punkt(e->position()));
}

void Signalvorschau::mouseMoveEvent(QMouseEvent* e)
{
    if (zieht) emit strich_weiter(punkt(e->position()));
}

void Signalvorschau::mouseReleaseEvent(QMouseEvent* e)
{
    // Releasing another button during the stroke does not end it.
    if (!zieht || e->button() != Qt::LeftButton) return;
    zieht = false;
    emit strich_beendet();
}

bool Signalvorschau::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* t = static_cast<QTouchEvent*>(e);
        if (t->points().isEmpty()) return true;
        // Only the first finger draws; further ones are ignored.
        const Strichpunkt p = punkt(t->points().first().position());
        if (e->type() == QEvent::TouchBegin) {
            zieht = true;
            emit strich_begonnen(p);
        } else if (zieht) {
            // The point where the finger lifts still belongs to the stroke, so it is sent before
            // the end is announced.
            emit strich_weiter(p);
            if (e->type() == QEvent::TouchEnd) {
                zieht = false;
                emit strich_beendet();
            }
        }
        // Accepting the first touch is what makes Qt deliver the following ones; otherwise the
        // stroke would stop at its first point.
        e->accept();
        return true;
    }
    default: return QWidget::event(e);
    }
}

Signalzeile::Signalzeile(bool antwort, const Anzeigezustand& z,
                         const std::optional<EigenesSignal>& jetzt, QWidget* eltern)
    : QWidget(eltern), antwort(antwort), sprache(z.sprache), feld_(new QLineEdit(this)),
      vorschau_(new Signalvorschau(antwort, z.farben, this)), meldung_(new QLabel(this)),
      entfernen_(new QPushButton(ui_text("Entfernen", z.sprache), this)), signal_(jetzt)
{
    const QString name = antwort ? ui_text("Impulsantwort %1(t) =", sprache)
                                       .arg(QString::fromStdString(als_text(z.zeichen_g)))
                                 : ui_text("Eingangssignal %1(t) =", sprache)
                                       .arg(QString::fromStdString(als_text(z.zeichen_e)));
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(name, this));
    kopf->addWidget(feld_, 1);
    kopf->addWidget(entfernen_);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addLayout(kopf);
    spalte->addWidget(vorschau_);
    spalte->addWidget(meldung_);
    meldung_->setWordWrap(true);
    // Room for two lines is kept from the start, so a longer message does not shift the layout
    // while the user types or draws.
    meldung_->setMinimumHeight(2 * meldung_->fontMetrics().height());
    // One character more than allowed, so that an overlong formula can be recognised as such
    // instead of being cut silently to a length that passes.
    feld_->setMaxLength(static_cast<int>(formel_hoechstlaenge) + 1);
    feld_->setPlaceholderText(ui_text("Formel in t, oder in das Bild zeichnen", sprache));
    if (jetzt && !jetzt->formel.empty()) feld_->setText(QString::fromStdString(jetzt->formel));
    // Only a drawn signal has samples to continue from here; with a formula they are fetched when
    // a stroke begins.
    if (jetzt && jetzt->formel.empty()) roh = jetzt->werte;

    // textEdited is sent for the user's typing but not for clear or setText. That is why a stroke
    // can empty the field without losing its signal, and why the remove button has to call
    // formel_lesen itself.
    connect(feld_, &QLineEdit::textEdited, this, &Signalzeile::formel_lesen);
    connect(entfernen_, &QPushButton::clicked, this, [this] {
        feld_->clear();
        formel_lesen({});
    });
    connect(vorschau_, &Signalvorschau::strich_begonnen, this, [this](Strichpunkt p) {
        // A drawing starts from what the preview shows; a formula gives way to it.
        if (!signal_ || !signal_->formel.empty()) roh = signal_ ? signal_->werte : Abtastwerte{};
        // The state before the stroke is kept, because each new point applies the whole stroke to
        // it again.
        vor_dem_strich = roh;
        strich = {p};
        zeichnung_uebernehmen();
    });
    connect(vorschau_, &Signalvorschau::strich_weiter, this, [this](Strichpunkt p) {
        strich.push_back(p);
        zeichnung_uebernehmen();
    });
    // Nothing is left to take over here, as the last point has already updated the signal.
    connect(vorschau_, &Signalvorschau::strich_beendet, this, [this] { strich.clear(); });
    anzeigen();
}

void Signalzeile::formel_lesen(const QString& text)
{
    fehler_ = false;
    // The old signal goes first, so a formula with an error leaves none behind. Blank text also
    // ends without a signal, but counts as no error.
    signal_.reset();
    const std::string formel = text.toStdString();
    if (!text.trimmed().isEmpty()) {
        try {
            signal_ = antwort ? eigene_antwort(formel) : eigener_eingang(formel);
        } catch (const Formelfehler& f) {
            fehler_ = true;
            meldung_->setText(QString::fromStdString(formelmeldung(f, sprache)));
        }
    }
    anzeigen();
    // Sent last, because the dialog's check reads the row's error state at once.
    emit geaendert();
}

void Signalzeile::zeichnung_uebernehmen()
{
    // Starts again from the samples before the stroke, so intermediate results do not pile up
    // while the pointer moves.
    roh = vor_dem_strich;
    // The response may be drawn up to its last sample, the input only up to the end of its own
    // range, even though the preview continues beyond it.
    const long bis = antwort ? anzahl_abtastwerte - 1 : letzte_eingangsprobe;
    strich_uebernehmen(strich, 0, bis, roh);
    feld_->clear();
    fehler_ = false;
    signal_.reset();
    try {
        signal_ = antwort ? gezeichnete_antwort(roh) : gezeichneter_eingang(roh);
    } catch (const Formelfehler& f) {
        fehler_ = true;
        meldung_->setText(QString::fromStdString(formelmeldung(f, sprache)));
    }
    anzeigen();
    emit geaendert();
}

// Brings preview, button and message in line with signal_ and fehler_, so both must be set before
// the call. With an error the message text stays as the caller wrote it and only turns red.
void Signalzeile::anzeigen()
{
    vorschau_->zeigen(signal_ ? std::optional<Abtastwerte>(signal_->werte) : std::nullopt);
    // The button also works for a faulty formula, where there is text to clear but no signal.
    entfernen_->setEnabled(signal_.has_value() || !feld_->text().isEmpty());
    if (fehler_) {
        meldung_->setStyleSheet(QStringLiteral("color: #c00000"));
        return;
    }
    meldung_->setStyleSheet({});
    if (!signal_)
        meldung_->setText(ui_text("Kein eigenes Signal: es gilt die Wahl 1 … 6.", sprache));
    else if (signal_->skaliert)
        meldung_->setText(
            ui_text("Das Signal verlässt −1..1 und wird in −1..1 skaliert.", sprache));
    else if (signal_->formel.empty())
        meldung_->setText(ui_text("gezeichnet", sprache));
    else
        meldung_->setText(ui_text("Die Formel ist gültig.", sprache));
}

EigeneSignaleDialog::EigeneSignaleDialog(const Anzeigezustand& z, QWidget* eltern)
    : QDialog(eltern), zeile_e(new Signalzeile(false, z, z.eigen_e, this)),
      zeile_g(new Signalzeile(true, z, z.eigen_g, this)),
      uebernehmen(new QPushButton(ui_text("Übernehmen", z.sprache), this))
{
    setWindowTitle(ui_text("Eigene Signale", z.sprache));
    auto* spalte = new QVBoxLayout(this);
    // As large as the rows need: the previews have fixed sizes, the messages take their lines.
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    auto* hinweis = new QLabel(
        ui_text("Formeln in t mit + - * / ^, pi, e, exp, sin, cos, sqrt, abs, min, max, "
                "sprung(t-2), rechteck(t, 1, 3), wenn(t < 2, t, 1), ebenso englisch step, u, "
                "heaviside, rect, if; 2t ist 2*t … Oder mit der Maus oder dem Finger in ein Bild "
                "zeichnen; ein neuer Strich ersetzt nur, was er überstreicht.",
                z.sprache),
        this);
    hinweis->setWordWrap(true);
    // A wrapping label has no natural width of its own, so it takes that of the response's
    // preview.
    hinweis->setFixedWidth(zeile_g->vorschau()->width());
    spalte->addWidget(hinweis);
    spalte->addWidget(zeile_e);
    spalte->addWidget(zeile_g);
    auto* knoepfe = new QHBoxLayout;
    auto* abbrechen = new QPushButton(ui_text("Abbrechen", z.sprache), this);
    knoepfe->addStretch(1);
    knoepfe->addWidget(uebernehmen);
    knoepfe->addWidget(abbrechen);
    spalte->addLayout(knoepfe);
    uebernehmen->setDefault(true);
    connect(uebernehmen, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // An empty row is no error: accepting it is how an own signal is removed.
    const auto pruefen = [this] {
        uebernehmen->setEnabled(!zeile_e->fehlerhaft() && !zeile_g->fehlerhaft());
    };
    connect(zeile_e, &Signalzeile::geaendert, this, pruefen);
    connect(zeile_g, &Signalzeile::geaendert, this, pruefen);
}

std::optional<EigeneSignale> Meldungsfenster::eigene_signale_erfragen(const Anzeigezustand& z)
{
    EigeneSignaleDialog dialog(z, eltern);
    // Cancelling gives an empty optional, which differs from an accepted pair with both signals
    // empty: the first changes nothing, the second removes both.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.ergebnis();
}

void TForm1::eigene_signale_bearbeiten()
{
    const auto neu = dialoge.eigene_signale_erfragen(steuerung.zustand());
    if (!neu) return;
    // Applied before saving, so the signals are already in use when the outcome of the save is
    // reported.
    ausfuehren(steuerung.eigene_signale_uebernehmen(neu->e, neu->g));
    einstellungen_melden(eigene_signale_speichern(*neu));
}

// Hands over signals obtained elsewhere; unlike after the dialog, nothing is run through
// ausfuehren or saved again here.
void TForm1::eigene_signale_laden(const EigeneSignale& s)
{
    steuerung.eigene_signale_vorgeben(s.e, s.g);
}

} // namespace sigmora
