#include "app/dialoge.hpp"

#include "app/exportdialog.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace sigmora {

QString titel_von(Meldungsart art)
{
    switch (art) {
    case Meldungsart::information: return QStringLiteral("Informationen");
    case Meldungsart::bestaetigung: return QStringLiteral("Bestätigen");
    case Meldungsart::warnung: return QStringLiteral("Warnung");
    }
    return {};
}

Antwort Meldungsfenster::zeigen(Meldungsart art, const QString& text, Knoepfe knoepfe)
{
    const QMessageBox::Icon symbol = art == Meldungsart::information ? QMessageBox::Information
                                     : art == Meldungsart::warnung   ? QMessageBox::Warning
                                                                     : QMessageBox::Question;
    QString zeilen = text;
    zeilen.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(symbol, titel_von(art), zeilen, QMessageBox::NoButton, eltern);
    box.setTextFormat(Qt::PlainText);
    if (knoepfe == Knoepfe::ja_nein) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    }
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
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), zeilen, QMessageBox::Ok,
                    eltern);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

std::optional<Exportauftrag> Meldungsfenster::export_erfragen(const Exportauftrag& vorschlag)
{
    Exportdialog dialog(vorschlag, eltern);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.auftrag();
}

void Meldungsfenster::ueber(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Über SIGMORA"), text, QMessageBox::Ok,
                    eltern);
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

} // namespace sigmora
