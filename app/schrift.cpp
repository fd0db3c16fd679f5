/*
 * Builds a font sized in pixels, independent of the screen's DPI.
 */
#include "app/schrift.hpp"

namespace sigmora {

QFont courier_schrift(int pixelgroesse)
{
    QFont f("Liberation Mono");
    f.setPixelSize(pixelgroesse);
    f.setFixedPitch(true);
    f.setHintingPreference(QFont::PreferFullHinting);
    // A missing character borrows no other font's glyph.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

} // namespace sigmora
