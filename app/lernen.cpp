// The window's side of the learning functions: the pointer on the output pictures, the
// context menu's entries and the questions a series asks by dialog.
#include <QFileDialog>
#include <QInputDialog>

#include "app/bildexport.hpp"
#include "app/form1.hpp"
#include "app/sprachwahl.hpp"

namespace sigmora {

// Turns the widget position into layout coordinates before offering it to steuerung. The effect
// runs only if the event was taken, and the return value passes that on, so the caller can tell a
// used pointer event from one left for other handling.
bool TForm1::lernen_zeigen(QPoint p, bool beginn)
{
    const QPoint l = ins_layout(p);
    const Wirkung w = steuerung.lern_zeiger(l.x(), l.y(), beginn);
    if (w.genommen) ausfuehren(w);
    return w.genommen;
}

// Takes the seed as text because both callers have it so: the menu passes what was typed, the
// program start passes saat_text of the number from the command line.
void TForm1::aufgaben_starten(const std::string& saat, bool mit_eigenen)
{
    sicher([&] {
        Serienwahl wahl;
        // Both flags get the same value: the choice covers the two own signals together, even if
        // just one of them exists.
        wahl.eigenes_e = wahl.eigenes_g = mit_eigenen;
        ausfuehren(steuerung.aufgaben_starten(saat, wahl));
        // A seed that cannot be taken: the message in a box, nothing else changes.
        if (steuerung.lernen().modus != Lernmodus::aufgaben)
            dialoge.zeigen(Meldungsart::warnung, QString::fromStdString(steuerung.lernen().satz),
                           Knoepfe::ok);
    });
}

// Builds the submenu from the state at the time of the call. Check marks, enabled entries and the
// entries present are not updated afterwards, so a menu shown later needs a fresh call.
void TForm1::lernmenue(QMenu& menue)
{
    const Sprache sp = steuerung.zustand().sprache;
    const Lernmodus m = steuerung.lernen().modus;
    QMenu* lernen = menue.addMenu(ui_text("Lernen", sp));
    // The slot copies tun: this helper and the locals it refers to are gone by the time an entry
    // is clicked.
    const auto eintrag = [&](const char* text, bool an, auto tun) {
        QAction* a = lernen->addAction(ui_text(text, sp));
        a->setCheckable(true);
        a->setChecked(an);
        a->setEnabled(steuerung.zeitwahl_moeglich());
        connect(a, &QAction::triggered, this, [this, tun] { sicher([&] { tun(); }); });
    };
    // Qt shows what follows the tab in the shortcut column; the text alone binds no key.
    eintrag(zu_uebersetzen("Vorhersage zeichnen\tV"), m == Lernmodus::vorhersage,
            [this] { ausfuehren(steuerung.vorhersage_umschalten()); });
    eintrag(zu_uebersetzen("Abstimmung\tA"), m == Lernmodus::abstimmung,
            [this] { ausfuehren(steuerung.abstimmung_umschalten()); });
    eintrag(zu_uebersetzen("Wie hoch wird der nächste Schritt?\tH"), m == Lernmodus::einzel,
            [this] { ausfuehren(steuerung.einzel_umschalten()); });
    QAction* aufdecken = lernen->addAction(ui_text("Aufdecken / vergleichen\tB", sp));
    // Disabled with no function running and during a series, whose answers go through the entry
    // further down.
    aufdecken->setEnabled(m != Lernmodus::aus && m != Lernmodus::aufgaben);
    connect(aufdecken, &QAction::triggered, this,
            [this] { sicher([&] { ausfuehren(steuerung.aufdecken()); }); });
    lernen->addSeparator();
    // The seed alone gives the same series everywhere; with the own signals it may choose them
    // too, and then only for whoever has the same own signals.
    const bool eigene_da = steuerung.zustand().eigen_e || steuerung.zustand().eigen_g;
    // The plain series comes first and is offered in any case. With only eigen_g set, for example,
    // the second round adds the other entry; with neither set the loop ends there.
    for (const bool mit_eigenen : {false, true}) {
        if (mit_eigenen && !eigene_da) break;
        QAction* serie = lernen->addAction(
            ui_text(mit_eigenen ? zu_uebersetzen("Aufgabenserie mit eigenen Signalen …")
                                : zu_uebersetzen("Aufgabenserie …"),
                    sp));
        connect(serie, &QAction::triggered, this, [this, sp, mit_eigenen] {
            // getText returns an empty string on cancel too, so only ok tells a cancelled dialog
            // from an empty input that was confirmed.
            bool ok = false;
            const QString saat = QInputDialog::getText(
                this, ui_text("Aufgabenserie", sp),
                ui_text("Saat (eine Zahl von 0 bis 999999, etwa 4711-8):", sp), QLineEdit::Normal,
                QString(), &ok);
            // Not wrapped in sicher here, since aufgaben_starten does that itself.
            if (ok) aufgaben_starten(saat.toStdString(), mit_eigenen);
        });
    }
    if (m == Lernmodus::aufgaben && !steuerung.lernen().serie.fertig()) {
        QAction* antwort = lernen->addAction(ui_text("Antwort …", sp));
        // Once the current task is answered, only the entry for the next one stays enabled.
        antwort->setEnabled(!steuerung.lernen().serie.beantwortet);
        // State and task are looked up on the click, not captured when the menu is built. The
        // index aktuell is used unchecked and relies on the series not being finished.
        connect(antwort, &QAction::triggered, this, [this, sp] {
            const Lernzustand& l = steuerung.lernen();
            const Aufgabe& a = l.serie.aufgaben[static_cast<std::size_t>(l.serie.aktuell)];
            if (a.art == Aufgabenart::skizze) {
                // The sketch is the answer, as drawn.
                sicher([&] { ausfuehren(steuerung.aufgabe_antworten("")); });
                return;
            }
            bool ok = false;
            const QString text =
                QInputDialog::getText(this, ui_text("Antwort", sp), QString::fromStdString(l.satz),
                                      QLineEdit::Normal, QString(), &ok);
            // A cancelled dialog sends nothing, so the task stays as it was.
            if (ok) sicher([&] { ausfuehren(steuerung.aufgabe_antworten(text.toStdString())); });
        });
        QAction* weiter = lernen->addAction(ui_text("Nächste Aufgabe", sp));
        connect(weiter, &QAction::triggered, this,
                [this] { sicher([&] { ausfuehren(steuerung.aufgabe_weiter()); }); });
    }
    // Separate from the block above so that a finished series can still be saved as a sheet.
    if (m == Lernmodus::aufgaben) {
        // The series as a sheet with solutions, as --export blatt.pdf --aufgabe SAAT makes it.
        QAction* blatt = lernen->addAction(ui_text("Aufgabenblatt als PDF …", sp));
        connect(blatt, &QAction::triggered, this, [this, sp] {
            const Aufgabenserie& serie = steuerung.lernen().serie;
            QFileDialog wahl(this, ui_text("Aufgabenblatt als PDF", sp),
                             QString::fromStdString("blatt_" + saat_text(serie.saat) + ".pdf"));
            // Qt's own dialog follows the language set by qt_sprache_setzen at the start, which a
            // native one need not do.
            wahl.setOption(QFileDialog::DontUseNativeDialog);
            // Save mode also brings the question before overwriting, on which a.ersetzen below
            // relies.
            wahl.setAcceptMode(QFileDialog::AcceptSave);
            wahl.setNameFilter(QStringLiteral("PDF (*.pdf)"));
            if (wahl.exec() != QDialog::Accepted || wahl.selectedFiles().isEmpty()) return;
            Exportauftrag a;
            a.datei = wahl.selectedFiles().front().toStdString();
            // Stated explicitly, because a typed name need not end in .pdf; the name filter only
            // limits what is listed.
            a.format = Exportformat::pdf;
            a.aufgabe = serie.saat;
            a.anzahl = static_cast<int>(serie.aufgaben.size());
            a.sprache = sp;
            a.bez_ea = steuerung.zustand().bez_ea;
            a.ersetzen = true; // the file dialog asked before an existing file is replaced
            // Export and message share one block: if exportieren throws, the box reporting success
            // is skipped.
            sicher([&] {
                exportieren(a);
                dialoge.zeigen(
                    Meldungsart::information,
                    QString::fromStdString(uebersetzt("Das Aufgabenblatt »%1« wurde gespeichert.",
                                                      sp, {a.datei.string()})),
                    Knoepfe::ok);
            });
        });
    }
    QAction* beenden = lernen->addAction(ui_text("Lernfunktion beenden", sp));
    // Also enabled after the last task, since a finished series still counts as a running mode.
    beenden->setEnabled(m != Lernmodus::aus);
    connect(beenden, &QAction::triggered, this,
            [this] { sicher([&] { ausfuehren(steuerung.lernen_beenden()); }); });
}

} // namespace sigmora
