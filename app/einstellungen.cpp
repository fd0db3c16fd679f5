#include "app/einstellungen.hpp"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "export/systemfehler.hpp"

namespace sigmora {

namespace fs = std::filesystem;

namespace {

// Causes of the program's own in Einstellungsfehler::fehler: Qt refused to write without
// saying why; the file is there but may not be written.
constexpr int unbekannt = -1;
constexpr int schreibgeschuetzt = -2;

QString als_qstring(const fs::path& p) { return QFile::decodeName(p.c_str()); }

// The folder of the settings, made if need be; else the folder that could not be made or
// looked at, with the cause.
std::optional<Einstellungsfehler> ordner_anlegen(const fs::path& ordner)
{
    if (ordner.empty()) return std::nullopt;
    struct stat st {};
    if (::stat(ordner.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) return Einstellungsfehler{ordner, ENOTDIR};
        return std::nullopt;
    }
    if (errno != ENOENT) return Einstellungsfehler{ordner, errno};
    if (ordner.parent_path() != ordner) {
        if (const auto f = ordner_anlegen(ordner.parent_path())) return f;
    }
    // As Qt makes it: the umask decides.
    if (::mkdir(ordner.c_str(), 0777) != 0 && errno != EEXIST)
        return Einstellungsfehler{ordner, errno};
    return std::nullopt;
}

// Whether Qt will be let to write: the file itself when it is there, and its folder, where Qt
// writes the new file before it takes the old one's place.
std::optional<Einstellungsfehler> schreibbar(const fs::path& datei)
{
    // As the process acts, with its effective user.
    const auto darf = [](const fs::path& p, int art) {
        return ::faccessat(AT_FDCWD, p.c_str(), art, AT_EACCESS) == 0;
    };
    if (darf(datei, F_OK) && !darf(datei, W_OK))
        return Einstellungsfehler{datei, errno == EACCES ? schreibgeschuetzt : errno};
    if (!darf(datei.parent_path(), W_OK)) return Einstellungsfehler{datei, errno};
    return std::nullopt;
}

} // namespace

fs::path einstellungsdatei()
{
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return fs::path(QFile::encodeName(basis).toStdString()) / "sigmora" / "sigmora.conf";
}

std::optional<Einstellungsfehler> einstellungen_pruefen()
{
    const fs::path datei = einstellungsdatei();
    struct stat st {};
    // Not there or not reachable: Qt reads nothing either, without waiting.
    if (::stat(datei.c_str(), &st) != 0) return std::nullopt;
    if (!S_ISREG(st.st_mode)) return Einstellungsfehler{datei, 0};
    return std::nullopt;
}

std::unique_ptr<QSettings> einstellungen_oeffnen()
{
    if (einstellungen_pruefen()) return nullptr;
    return std::make_unique<QSettings>(als_qstring(einstellungsdatei()), QSettings::IniFormat);
}

std::optional<Einstellungsfehler>
einstellungen_schreiben(const std::function<void(QSettings&)>& aendern)
{
    if (const auto f = einstellungen_pruefen()) return f;
    const fs::path datei = einstellungsdatei();
    if (const auto f = ordner_anlegen(datei.parent_path())) return f;
    if (const auto f = schreibbar(datei)) return f;
    QSettings s(als_qstring(datei), QSettings::IniFormat);
    aendern(s);
    s.sync();
    if (s.status() != QSettings::NoError) return Einstellungsfehler{datei, unbekannt};
    return std::nullopt;
}

QString einstellungen_ungelesen_text(const Einstellungsfehler& f, Sprache s)
{
    return QString::fromStdString(
        uebersetzt("Die Einstellungen »%1« sind keine gewöhnliche Datei und werden nicht "
                   "gelesen: SIGMORA startet mit den Voreinstellungen. Sprache und eigene "
                   "Signale gelten nur, bis SIGMORA beendet wird.",
                   s, {f.pfad.string()}));
}

QString einstellungen_verloren_text(const Einstellungsfehler& f, Sprache s)
{
    const std::string ursache =
        f.fehler == 0           ? uebersetzt("sie sind keine gewöhnliche Datei", s)
        : f.fehler == unbekannt ? uebersetzt("das Schreiben ist gescheitert", s)
        : f.fehler == schreibgeschuetzt
            ? uebersetzt("die Datei ist schreibgeschützt", s)
            : systemfehler_ursache(Dateivorgang::speichern, f.pfad, f.fehler, s);
    return QString::fromStdString(
        uebersetzt("Die Einstellungen konnten nicht in »%1« gespeichert werden: %2.\r\rSprache "
                   "und eigene Signale gelten deshalb nur, bis SIGMORA beendet wird.",
                   s, {einstellungsdatei().string(), ursache}));
}

} // namespace sigmora
