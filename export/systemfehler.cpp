#include "export/systemfehler.hpp"

#include <cerrno>

namespace sigmora {

namespace {

// "./SIGMORA_01.BMP" reads better as "SIGMORA_01.BMP", "bilder/" as "bilder".
std::string anzeigename(const std::filesystem::path& pfad)
{
    std::filesystem::path p = pfad.lexically_normal();
    if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    return p.empty() ? std::string(".") : p.string();
}

std::string verzeichnis_von(const std::filesystem::path& datei)
{
    const std::filesystem::path eltern = datei.lexically_normal().parent_path();
    return eltern.empty() ? std::string("das aktuelle Verzeichnis")
                          : "das Verzeichnis »" + eltern.string() + "«";
}

} // namespace

std::string systemfehler_ursache(Dateivorgang vorgang, const std::filesystem::path& pfad,
                                 int fehler)
{
    const bool speichern = vorgang == Dateivorgang::speichern;
    switch (fehler) {
    case EACCES:
    case EPERM:
        return speichern ? "keine Berechtigung, in " + verzeichnis_von(pfad) + " zu schreiben"
                         : "keine Berechtigung";
    case EROFS: return "der Datenträger ist schreibgeschützt";
    case ENOSPC: return "der Datenträger ist voll";
    case EDQUOT: return "das Speicherkontingent ist erschöpft";
    case ENOENT:
        return speichern ? verzeichnis_von(pfad) + " existiert nicht"
                         : "das Verzeichnis existiert nicht";
    case EEXIST: return "»" + anzeigename(pfad) + "« existiert bereits";
    case EIO: return "Ein-/Ausgabefehler beim Zugriff auf den Datenträger";
    case ENAMETOOLONG: return "der Name ist zu lang";
    case EFBIG: return "die Datei ist zu groß";
    case ENOTDIR: return "ein Teil des Pfades ist kein Verzeichnis";
    case EISDIR: return "»" + anzeigename(pfad) + "« ist ein Verzeichnis";
    case ELOOP:
        return "der Pfad führt über zu viele symbolische Verknüpfungen, vielleicht im Kreis";
    case EXDEV: return "Quelle und Ziel liegen auf verschiedenen Datenträgern";
    case EMFILE: return "das Programm hat zu viele Dateien gleichzeitig geöffnet";
    case ENFILE: return "das System hat zu viele Dateien gleichzeitig geöffnet";
    case ENOMEM: return "nicht genügend Arbeitsspeicher";
    case EBUSY: return "die Datei oder der Datenträger wird gerade benutzt";
    case ETXTBSY: return "die Datei wird gerade als Programm ausgeführt";
    case EINVAL: return "der Name oder der Vorgang ist hier nicht zulässig";
    case EMLINK: return "die Datei oder das Verzeichnis hat zu viele Verknüpfungen";
    case EOVERFLOW: return "die Datei ist für dieses System zu groß";
    case EAGAIN: return "die Datei ist vorübergehend gesperrt";
    case EINTR: return "der Vorgang wurde unterbrochen";
    case ENXIO:
    case ENODEV: return "das Gerät ist nicht erreichbar";
    case ESTALE: return "die Netzwerkfreigabe ist nicht mehr erreichbar";
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH: return "die Verbindung zum Netzwerkspeicher ist gestört";
    case EOPNOTSUPP:
    case ENOSYS: return "das Dateisystem unterstützt den Vorgang nicht";
    case EBADF: return "die Datei ist nicht mehr geöffnet";
    case ECANCELED: return "der Vorgang wurde abgebrochen";
    }
    return "unerwarteter Systemfehler Nummer " + std::to_string(fehler);
}

std::string dateifehler_text(Dateivorgang vorgang, const std::filesystem::path& pfad,
                             const std::string& ursache)
{
    switch (vorgang) {
    case Dateivorgang::speichern:
        return "Die Datei »" + anzeigename(pfad) + "« konnte nicht gespeichert werden: " + ursache +
               ".";
    case Dateivorgang::verzeichnis_durchsuchen:
        return (anzeigename(pfad) == "." ? std::string("Das aktuelle Verzeichnis")
                                         : "Das Verzeichnis »" + anzeigename(pfad) + "«") +
               " konnte nicht durchsucht werden: " + ursache + ".";
    }
    return ursache + ".";
}

std::string systemfehler_text(Dateivorgang vorgang, const std::filesystem::path& pfad, int fehler)
{
    return dateifehler_text(vorgang, pfad, systemfehler_ursache(vorgang, pfad, fehler));
}

} // namespace sigmora
