// The settings of one test in a folder of its own, never the user's: XDG_CONFIG_HOME points
// there while it lives, so the settings file is pfad/sigmora/sigmora.conf.
#pragma once
#include <QFile>
#include <QSettings>

#include "app/einstellungen.hpp"
#include "tests/support/arbeitsverzeichnis.hpp"
#include "tests/support/umgebungsvariablen.hpp"

struct Einstellungsordner : TempVerzeichnis {
    Umgebungsvariablen umgebung;
    Einstellungsordner() { umgebung.setzen("XDG_CONFIG_HOME", pfad.c_str()); }

    // The file as the program reads it, to write into it as a hand or another version would.
    static QSettings direkt()
    {
        return QSettings(QFile::decodeName(sigmora::einstellungsdatei().c_str()),
                         QSettings::IniFormat);
    }
};
