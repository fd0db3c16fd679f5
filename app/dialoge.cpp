/*
 * Builds the modal message boxes and turns the button pressed into an answer the program can act
 * on. The callers pass finished texts, while titles and most button captions are chosen here by
 * language. Each box lives on the stack and blocks until it is closed, so the results are read
 * from it before it goes.
 */
#include "app/dialoge.hpp"

#include "app/exportdialog.hpp"
#include "app/sprachwahl.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace sigmora {

// A value outside the three kinds gives an empty title.
QString titel_von(Meldungsart art, Sprache sprache)
{
    switch (art) {
    case Meldungsart::information: return ui_text("Informationen", sprache);
    case Meldungsart::bestaetigung: return ui_text("Bestätigen", sprache);
    case Meldungsart::warnung: return ui_text("Warnung", sprache);
    }
    return {};
}

Antwort Meldungsfenster::zeigen(Meldungsart art, const QString& text, Knoepfe knoepfe)
{
    const QMessageBox::Icon symbol = art == Meldungsart::information ? QMessageBox::Information
                                     : art == Meldungsart::warnung   ? QMessageBox::Warning
                                                                     : QMessageBox::Question;
    // Works on a copy, one character for one: "a\rb" becomes two lines, whereas "a\r\nb" would get
    // an empty line between them.
    QString zeilen = text;
    zeilen.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(symbol, titel_von(art, sprache), zeilen, QMessageBox::NoButton, eltern);
    // Plain text keeps Qt from guessing at markup, so a "<" in a message is shown as it is.
    box.setTextFormat(Qt::PlainText);
    if (knoepfe == Knoepfe::ja_nein) {
        // The standard buttons must be set first, since button() finds only those the box already
        // has.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(ui_text("&Ja", sprache));
        box.button(QMessageBox::No)->setText(ui_text("&Nein", sprache));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    }
    // Closing a yes/no box by Escape arrives here as No and so answers nein; abbruch is left for
    // results that are none of the three buttons.
    switch (box.exec()) {
    case QMessageBox::Yes: return Antwort::ja;
    case QMessageBox::No: return Antwort::nein;
    case QMessageBox::Ok: return Antwort::ok;
    default: return Antwort::abbruch;
    }
}

void Meldungsfenster::fehler(const QString& text)
{
    QString zeilen = text;
    zeilen.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Critical, ui_text("Fehler", sprache), zeilen, QMessageBox::Ok,
                    eltern);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

std::optional<Exportauftrag> Meldungsfenster::export_erfragen(const Exportauftrag& vorschlag)
{
    Exportdialog dialog(vorschlag, eltern);
    // An empty result means cancelled; otherwise the job is taken from the dialog as the user left
    // it, not from the proposal.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.auftrag();
}

bool Meldungsfenster::ueber(const QString& text, Sprache s)
{
    QMessageBox box(QMessageBox::NoIcon, ui_text("Über SIGMORA", s), text, QMessageBox::Ok, eltern);
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    // With a second button Qt finds no Esc button of its own; presenter remotes send Esc.
    box.setEscapeButton(QMessageBox::Ok);
    // Named in both languages, so that whoever cannot read the one finds the other.
    QPushButton* sprachknopf =
        box.addButton(s == Sprache::deutsch ? QStringLiteral("Sprache / Language: English")
                                            : QStringLiteral("Sprache / Language: Deutsch"),
                      QMessageBox::ActionRole);
    box.exec();
    // The language button is no standard button, so the value exec returns does not identify it
    // and the clicked button is compared instead. OK and Escape both give false.
    return box.clickedButton() == sprachknopf;
}

} // namespace sigmora
