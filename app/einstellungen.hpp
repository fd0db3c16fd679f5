// The settings file that keeps the language and the own signals between starts,
// ~/.config/sigmora/sigmora.conf ($XDG_CONFIG_HOME in place of ~/.config). It is opened only
// when it is a regular file: a FIFO or a device in its place would block the start for good.
#pragma once
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "sprache/sprache.hpp"

class QSettings;

namespace sigmora {

std::filesystem::path einstellungsdatei();

// Why the settings cannot be read or kept: the file or folder where the cause lies and the
// system's error number; 0 when the file is there but no regular file.
struct Einstellungsfehler {
    std::filesystem::path pfad;
    int fehler = 0;
    bool operator==(const Einstellungsfehler&) const = default;
};

// Nothing when the file is a regular file or not there yet.
std::optional<Einstellungsfehler> einstellungen_pruefen();

// The settings to read; nothing (the defaults hold) when the file is no regular file.
std::unique_ptr<QSettings> einstellungen_oeffnen();

// Lets `aendern` change the settings and writes them out; the cause when they were not kept.
std::optional<Einstellungsfehler>
einstellungen_schreiben(const std::function<void(QSettings&)>& aendern);

// The start's message when the settings are no regular file.
QString einstellungen_ungelesen_text(const Einstellungsfehler& f, Sprache s);
// The message when the settings could not be written.
QString einstellungen_verloren_text(const Einstellungsfehler& f, Sprache s);

} // namespace sigmora
