// The language the user chose, kept between starts, and texts of the window in it.
#pragma once
#include <QString>

#include "app/einstellungen.hpp"
#include "sprache/sprache.hpp"

namespace sigmora {

// German unless the user chose English once; the system's locale plays no part.
Sprache gespeicherte_sprache();
// Nothing when the choice was kept, else why not.
std::optional<Einstellungsfehler> sprache_speichern(Sprache s);

// Qt's own texts (the file dialog's columns, buttons and tooltips) in the language: Qt's German
// catalogue while the program speaks German, Qt's built-in English otherwise. Needs the
// application object.
void qt_sprache_setzen(Sprache s);

// A German text of the window in the language, for Qt.
inline QString ui_text(const char* deutsch, Sprache s)
{
    return QString::fromUtf8(uebersetzt(deutsch, s));
}

} // namespace sigmora
