// What the window offers beyond the scene: the export of what it shows, the About box and the
// context menu.
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QProgressDialog>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/bildexport.hpp"
#include "app/form1.hpp"
#include "app/malerleinwand.hpp"
#include "app/sprachwahl.hpp"
#include "export/bitmapexport.hpp"
#include "export/exportname.hpp"
#include "render/bild.hpp"

namespace sigmora {

// The controller takes over the job's state at step zeit first; the full pass after it then draws
// that state.
void TForm1::zustand_herstellen(const Exportauftrag& a, int zeit)
{
    steuerung.herstellen(a, zeit);
    ausfuehren({true, Durchlauf::ganz, Folge::keine});
}

// Paints the window's content at scale s into any painter, first the picture and then the widgets
// over it. At scale 1 the finished raster is copied, at other scales the picture is drawn anew
// into a scaled bitmap, and for vector output the drawing calls go straight to the painter. Saving
// and restoring the painter keeps clip and scale from reaching the caller.
void TForm1::abbild_zeichnen(QPainter& maler, double s, bool vektor, Bildbereich bereich)
{
    const int breite = bereich == Bildbereich::szene ? szene_breite : fenster_breite;
    maler.save();
    // For the scene alone the clip ends at szene_breite, which cuts off whatever the picture has
    // to the right of it.
    maler.setClipRect(QRectF(0, 0, breite * s, bild_hoehe * s));
    if (s == 1.0 && !vektor) {
        maler.drawImage(0, 0, als_qimage(raster));
    } else if (!vektor) {
        // The steps of an export one after the other: each on the background the last kept.
        Memos m = memos();
        Anzeigezustand& z = steuerung.zustand_fuer_durchgang();
        abbild_skaliert.zeichnen(s, z, m, raster, nullptr, z.paar(), z.zeitindex);
        maler.drawImage(0, 0, abbild_skaliert.bild());
    } else {
        Memos m = memos();
        MalerLeinwand lw(maler, s);
        // Pen, font and brush are taken over from the raster canvas, so that the drawing starts
        // with the same settings as there.
        lw.stift = raster.stift;
        lw.schrift = raster.schrift;
        lw.pinsel = raster.pinsel;
        Anzeigezustand& z = steuerung.zustand_fuer_durchgang();
        sigmora::bild_zeichnen(z, lw, m, z.paar(), z.zeitindex);
    }
    // The memos and the controls inside the scene (the Info buttons its texts point at) belong
    // to the scene; the column of controls beside it only to the whole window.
    maler.scale(s, s);
    // The drawing above was given s itself, while from here on the painter scales. Rectangles and
    // positions of the widgets therefore stay in window units.
    const QRect szene(0, 0, szene_breite, bild_hoehe);
    // Direct children are enough: render draws their own children with them, and a deeper search
    // would paint those twice.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool memo = dynamic_cast<Infomemo*>(w) != nullptr;
        // A control must lie wholly inside the scene to count; one that crosses its edge belongs
        // to the column beside it. A memo counts wherever it lies.
        const bool in_szene = memo || szene.contains(w->geometry());
        // Controls hidden under the enlarged part belong to the window all the same.
        const bool sichtbar = w->isVisibleTo(this) ||
                              std::find(versteckt_fuer_lupe.begin(), versteckt_fuer_lupe.end(),
                                        w) != versteckt_fuer_lupe.end();
        if (!sichtbar || (!in_szene && bereich == Bildbereich::szene)) continue;
        // A button's rounded corners show the scene under it, as in the window.
        w->render(&maler, w->pos(), QRegion(),
                  memo ? QWidget::DrawWindowBackground | QWidget::DrawChildren
                       : QWidget::RenderFlags(QWidget::DrawChildren));
    }
    maler.restore();
}

// The name is worked out last, since exportname derives it from the filled job; freier_name then
// looks for one not taken in the export folder.
Exportauftrag TForm1::aktueller_auftrag() const
{
    Exportauftrag a = auftrag_aus(steuerung);
    a.datei = freier_name(exportordner() / exportname(a));
    return a;
}

// Switches dialogs, Qt's own texts and the window to the language s. Saving comes last, so that a
// message about a failure already appears in the new language, which einstellungen_melden reads
// from the controller's state. With merken false the choice is not saved.
void TForm1::sprache_waehlen(Sprache s, bool merken)
{
    dialoge.sprache = s;
    qt_sprache_setzen(s);
    ausfuehren(steuerung.sprache_setzen(s));
    if (merken) einstellungen_melden(sprache_speichern(s));
}

// Reports trouble with the settings once per window: a message at the start also silences later
// ones about saving.
void TForm1::einstellungen_melden(const std::optional<Einstellungsfehler>& f, bool beim_start)
{
    if (!f || einstellungen_gemeldet) return;
    // Set before the box opens, so that a second failure while it is shown does not open another.
    einstellungen_gemeldet = true;
    const Sprache sp = steuerung.zustand().sprache;
    dialoge.zeigen(Meldungsart::warnung,
                   beim_start ? einstellungen_ungelesen_text(*f, sp)
                              : einstellungen_verloren_text(*f, sp),
                   Knoepfe::ok);
}

// Runs an export from the question to the closing message: ask for the job, confirm replacing a
// file, draw with a progress box, report. Declining, cancelling and failing all leave by an early
// return, and the animation is resumed on each of these ways.
void TForm1::bild_exportieren()
{
    const Sprache sp = steuerung.zustand().sprache;
    // The animation pauses while the dialog and the export run, and goes on after.
    struct Pause {
        // The destructor restarts the timer on any way out, exceptions included, but only if it
        // ran before. That is why isActive is read here, ahead of the stop below.
        QTimer* t;
        bool lief;
        ~Pause()
        {
            if (lief) t->start();
        }
    } pause{Timer1, Timer1->isActive()};
    Timer1->stop();

    std::optional<Exportauftrag> a = dialoge.export_erfragen(aktueller_auftrag());
    if (!a) return;
    std::error_code ohne_ordner; // a relative name with the working directory gone stays relative
    // The full path serves the check and the messages; the job keeps the name as entered. The
    // overload with an error code reports a failure there instead of throwing.
    std::filesystem::path ziel = std::filesystem::absolute(a->datei, ohne_ordner);
    if (ohne_ordner) ziel = a->datei;
    const QString name = QString::fromStdString(ziel.string());
    if (name_belegt(ziel)) {
        if (dialoge.zeigen(
                Meldungsart::bestaetigung,
                ui_text("Die Datei  »%1«  gibt es schon.\r\rSoll sie ersetzt werden?", sp)
                    .arg(name),
                Knoepfe::ja_nein) != Antwort::ja)
            return;
        // Reached only when the file exists and the user agreed, so the job does not ask for
        // replacing on its own.
        a->ersetzen = true;
    }

    // Many steps take a moment: a progress box that can cancel, leaving no file.
    std::unique_ptr<QProgressDialog> anzeige;
    // A single step gets no progress box; the callback below then simply lets the export go on.
    const int schritte = static_cast<int>(a->zeitschritte().size());
    if (schritte > 1) {
        anzeige = std::make_unique<QProgressDialog>(ui_text("Die Schritte werden gezeichnet …", sp),
                                                    ui_text("Abbrechen", sp), 0, schritte, this);
        anzeige->setWindowTitle(ui_text("Bild exportieren", sp));
        anzeige->setWindowModality(Qt::WindowModal);
        // Without this Qt would hold the box back for its default waiting time.
        anzeige->setMinimumDuration(0);
    }
    try {
        // The callback's answer steers the export: false asks it to stop, and a stopped export
        // comes back as false here.
        const bool fertig = exportieren(*a, [&](int i, int n) {
            if (!anzeige) return true;
            // The exporter's own count n replaces the one estimated above.
            anzeige->setMaximum(n);
            anzeige->setValue(i);
            // The export runs within this call, so a click on the cancel button is delivered only
            // when events are handled here. The box is window modal, which keeps input away from
            // the main window meanwhile.
            QCoreApplication::processEvents();
            return !anzeige->wasCanceled();
        });
        // The box is taken down before a message follows, here and in the error branch. After a
        // cancel no message is shown.
        anzeige.reset();
        if (!fertig) return;
    } catch (const Exportfehler& e) {
        anzeige.reset();
        dialoge.fehler(QString::fromUtf8(e.meldung(sp)));
        return;
    }
    dialoge.zeigen(Meldungsart::information,
                   QString::fromStdString(gespeichert_satz(*a) + "\r\r") + name, Knoepfe::ok);
}

// Puts together the text of the About box and shows it. The list of keys comes from tastentabelle,
// so a new row there appears here without further work.
void TForm1::ueber_zeigen()
{
    const Sprache sp = steuerung.zustand().sprache;
    QString text =
        QStringLiteral("SIGMORA  -  ") + ui_text("Faltung von Signalen Schritt für Schritt", sp) +
        QStringLiteral("\nVersion " SIGMORA_VERSION "\n\n") +
        ui_text(
            "SIGMORA zeigt, wie das Ausgangssignal eines linearen, zeitinvarianten Systems als "
            "Faltung des Eingangssignals mit der Impulsantwort entsteht: links als Überlagerung "
            "der Antworten auf einzelne Impulse, rechts durch Falten, Verschieben und "
            "Multiplizieren.\n\nTasten und Maus:\n",
            sp);
    for (const Tastenzeile& zeile : tastentabelle)
        text += QStringLiteral("   ") + QString::fromStdString(tastenzeile(zeile, sp)) +
                QLatin1Char('\n');
    text += ui_text("\nKommandozeile:\n"
                    "   sigmora --vollbild   im Vollbild starten\n"
                    "   sigmora --sprache en   auf Englisch starten (»de«: deutsch)\n"
                    "   sigmora --export DATEI …   Bild, Animation oder Rechenweg speichern\n"
                    "   sigmora --export DATEI --e-formel \"…\" --g-formel \"…\"   mit eigenen "
                    "Signalen als Formel in t\n"
                    "   sigmora --help, --version\n"
                    "Alle Optionen zeigt  »sigmora --help«.\n\n"
                    "Lizenz: GNU General Public License, Version 3 oder später "
                    "(GPL-3.0-or-later).\n\n"
                    "Sprache / Language: im Kontextmenü der Szene oder mit dem Knopf unten.",
                    sp);
    // A true result asks for the other language: from German to English, and from anything else to
    // German. That choice is saved.
    if (dialoge.ueber(text, sp))
        sprache_waehlen(sp == Sprache::deutsch ? Sprache::englisch : Sprache::deutsch, true);
}

// Builds the context menu afresh for each request, so its texts and ticks follow the current
// state, and acts on the choice after the menu has closed. The keys after the tabs are mere labels
// here; these lines set up no shortcuts.
void TForm1::contextMenuEvent(QContextMenuEvent* e)
{
    const Sprache sp = steuerung.zustand().sprache;
    QMenu menue(this);
    QAction* exportieren = menue.addAction(ui_text("Bild exportieren …\tStrg+S", sp));
    QAction* vollbild_aktion = menue.addAction(vollbild ? ui_text("Vollbild verlassen\tF11", sp)
                                                        : ui_text("Vollbild\tF11", sp));
    QAction* lupe_aktion = menue.addAction(ui_text("Lupe: nächster Teil groß\tL", sp));
    lupe_aktion->setEnabled(steuerung.zeitwahl_moeglich());
    QAction* eigene = menue.addAction(ui_text("Eigene Signale …\tStrg+E", sp));
    // Adds entries of its own, which the comparisons at the end do not cover.
    lernmenue(menue);
    QAction* ueber = menue.addAction(ui_text("Über SIGMORA\tF1", sp));
    // Named in both languages, so that whoever cannot read the one finds the other.
    QMenu* sprachmenue = menue.addMenu(QStringLiteral("Sprache / Language"));
    QAction* deutsch = sprachmenue->addAction(QStringLiteral("Deutsch"));
    QAction* englisch = sprachmenue->addAction(QStringLiteral("English"));
    for (QAction* a : {deutsch, englisch}) a->setCheckable(true);
    (sp == Sprache::deutsch ? deutsch : englisch)->setChecked(true);
    // Waits until the menu closes and gives null when nothing was chosen, so that none of the
    // comparisons below holds. The actions belong to the menu, which lives until the end of this
    // method, so the pointers stay valid for them.
    QAction* gewaehlt = menue.exec(e->globalPos());
    sicher([&] {
        if (gewaehlt == deutsch) sprache_waehlen(Sprache::deutsch, true);
        if (gewaehlt == englisch) sprache_waehlen(Sprache::englisch, true);
        if (gewaehlt == exportieren) bild_exportieren();
        if (gewaehlt == vollbild_aktion) vollbild_umschalten();
        if (gewaehlt == ueber) ueber_zeigen();
        if (gewaehlt == lupe_aktion) lupe_weiter();
        if (gewaehlt == eigene) eigene_signale_bearbeiten();
    });
}

} // namespace sigmora
