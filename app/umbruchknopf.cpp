/*
 * Splits a caption into lines at blanks and paints them centred on a button whose frame the style
 * draws. The lines are worked out anew from the current text, font and size at each paint, so
 * nothing has to be updated when one of these changes.
 */
#include "app/umbruchknopf.hpp"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace sigmora {

// With one unit per character and breite 5, " ab cd  ef" gives " ab", "cd", "ef": " ab cd" and "cd
// ef" both measure 6. An empty or all-blank text gives no line.
QStringList zeilen_umbrechen(const QString& text, int breite,
                             const std::function<int(const QString&)>& textbreite)
{
    QStringList zeilen;
    QString zeile;
    bool zeilenanfang = true;
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n) {
        int w = i;
        while (w < n && text[w] == QLatin1Char(' ')) ++w;
        const QString luecke = text.mid(i, w - i);
        int e = w;
        while (e < n && text[e] != QLatin1Char(' ')) ++e;
        const QString wort = text.mid(w, e - w);
        i = e;
        if (wort.isEmpty()) break; // blanks at the end of the caption are dropped
        if (zeilenanfang) {
            // Leading blanks of the caption stay; those at a break are dropped.
            zeile = zeilen.isEmpty() ? luecke + wort : wort;
            zeilenanfang = false;
        } else if (textbreite(zeile + luecke + wort) <= breite) {
            zeile += luecke + wort;
        } else {
            zeilen << zeile;
            zeile = wort;
        }
    }
    if (!zeilenanfang) zeilen << zeile;
    return zeilen;
}

Umbruchknopf::Umbruchknopf(const QString& text, QWidget* eltern) : QPushButton(text, eltern) {}

namespace {
// Leaves 3 pixels free at each side: an 80-pixel button wraps at 74.
QRect textfeld(const QRect& r) { return r.adjusted(3, 2, -3, -2); }
} // namespace

QStringList Umbruchknopf::zeilen() const
{
    if (einzeilig) return {text()};
    const QFontMetrics fm(font());
    return zeilen_umbrechen(text(), textfeld(rect()).width(),
                            [&fm](const QString& s) { return fm.horizontalAdvance(s); });
}

void Umbruchknopf::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws only the button itself; with the text left in, the caption would appear
    // twice.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);

    const QStringList z = zeilen();
    const QFontMetrics fm(font());
    const int hoehe = fm.height() * static_cast<int>(z.size());
    const bool gedrueckt = isDown();
    // Centres the block of lines: two lines of 15 in a height of 45 start at 7, or at 8 while
    // pressed.
    int y = (height() - hoehe) / 2 + (gedrueckt ? 1 : 0);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    for (const QString& zeile : z) {
        const QRect r(gedrueckt ? 1 : 0, y, width(), fm.height());
        // Leading blanks only steer the wrapping; each line is centred on its letters.
        p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, zeile.trimmed());
        y += fm.height();
    }
}

} // namespace sigmora
