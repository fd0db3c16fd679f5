// The language the user chose, kept between starts, and texts of the window in it.
#pragma once
#include <QString>

#include "texts/sprache.hpp"

namespace sigmora {

// German unless the user chose English once; the system's locale plays no part.
Sprache gespeicherte_sprache();
void sprache_speichern(Sprache s);

// A German text of the window in the language, for Qt.
inline QString ui_text(const char* deutsch, Sprache s)
{
    return QString::fromUtf8(uebersetzt(deutsch, s));
}

} // namespace sigmora
