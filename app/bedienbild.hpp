// The window's controls and info memos drawn by the style straight onto a painter, as the
// widgets draw themselves, without building any: the picture of the whole window for an
// export. The window builds its controls from the same places, fonts and style.
#pragma once
#include <QFont>
#include <QPainter>
#include <QProxyStyle>
#include <QRect>

#include "export/kommandozeile.hpp"
#include "steuerung/gesicht.hpp"

namespace sigmora {

// Where each control stands in the 1018×715 client area, by its name (children of the
// interval panel: in the panel); an empty rectangle for any other name.
QRect steuerlage(const char* name);

// The captions' font at a pixel size.
QFont knopfschrift(int pixel);
// Buttons whose caption shows unbroken, and those in the larger font.
bool knopf_einzeilig(Knopf k);
int knopfpixel(Knopf k);

// A narrower drop-down arrow, so that " 500 ms" fits the 72-pixel combo box whole.
class Auswahlstil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override;
};
inline constexpr unsigned intervallfarbe = 0xC0DCC0; // of the interval panel
inline const char* const intervalltexte[] = {" 100 ms", " 250 ms", " 500 ms", " 750 ms", "1000 ms"};

// The controls and memos the face shows, at scale 1 from the painter's origin: the column
// beside the scene only for the whole window.
void bedienung_malen(QPainter& maler, const Gesicht& g, Bildbereich bereich);

} // namespace sigmora
