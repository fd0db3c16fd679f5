/*
 * Collects text lines apart from the widget and shows them only when they differ from what it
 * already displays. A pass clears the count, appends its lines and then calls uebernehmen; until
 * then the visible text stays as it was.
 */
#include "app/infomemo.hpp"

#include "app/rasterleinwand.hpp"

#include <algorithm>

namespace sigmora {

Infomemo::Infomemo(QWidget* eltern) : QPlainTextEdit(eltern)
{
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFont(courier_schrift());
    document()->setDocumentMargin(0);
}

// The strings stay in gesammelt, so the next pass overwrites them from index 0 and can reuse their
// memory.
void Infomemo::zeilen_loeschen() { anzahl = 0; }

void Infomemo::zeile_anfuegen(const std::string& utf8)
{
    if (anzahl < gesammelt.size())
        gesammelt[anzahl].assign(utf8);
    else
        gesammelt.push_back(utf8);
    ++anzahl;
}

void Infomemo::uebernehmen()
{
    // Every pass collects the lines anew; mostly they are the ones shown already.
    const std::span<const std::string> neu = zeilen();
    // Before the first call uebernommen holds nothing, so even an empty first pass goes on.
    if (uebernommen && std::ranges::equal(neu, *uebernommen)) return;
    uebernommen.emplace(neu.begin(), neu.end());
    QString text;
    for (std::size_t i = 0; i < neu.size(); ++i) {
        if (i) text += QLatin1Char('\n');
        text += QString::fromStdString(neu[i]);
    }
    // The stored carriage return shows as a line break.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.truncate(hoechstlaenge);
    // Different lines can give the same text: "a\rb" as one line equals "a" and "b" as two.
    // Skipping setPlainText then keeps cursor and selection.
    if (text == angezeigt) return;
    angezeigt = text;
    setPlainText(text);
}

void Infomemo::farben_setzen(Farbe hintergrund, Farbe text)
{
    QPalette p = palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppe, QPalette::Base, QColor::fromRgb(als_qrgb(hintergrund)));
        p.setColor(gruppe, QPalette::Text, QColor::fromRgb(als_qrgb(text)));
    }
    // Without auswahl_bleibt, a selection in the inactive state takes the plain colours and cannot
    // be told from the other text.
    if (!auswahl_bleibt) {
        p.setColor(QPalette::Inactive, QPalette::Highlight, QColor::fromRgb(als_qrgb(hintergrund)));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor::fromRgb(als_qrgb(text)));
    }
    setPalette(p);
}

} // namespace sigmora
