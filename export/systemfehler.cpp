/*
 * Turns an errno value, the operation that met it and its path into one translated sentence.
 * systemfehler_text gets the clause from systemfehler_ursache and hands it to dateifehler_text,
 * which wraps it in the sentence for the operation. Causes whose wording needs the path or the
 * operation are decided first, the rest come from a plain switch, and an unlisted number is
 * printed as it is. Paths are handled as text alone, so no further file access can fail while an
 * error is being reported.
 */
#include "export/systemfehler.hpp"

#include <cerrno>

namespace sigmora {

namespace {

// "./SIGMORA_01.BMP" reads better as "SIGMORA_01.BMP", "bilder/" as "bilder".
std::string anzeigename(const std::filesystem::path& pfad)
{
    std::filesystem::path p = pfad.lexically_normal();
    // Normalising keeps a trailing slash, which leaves the path without a filename: "bilder/"
    // gives way to its parent "bilder". The root "/" has no relative part and stays as it is.
    if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    // An empty path becomes ".", the name dateifehler_text compares with.
    return p.empty() ? std::string(".") : p.string();
}

// Gives a whole noun phrase with its article, ready to stand for %1 in a clause: "bilder/a.png"
// gives "das Verzeichnis »bilder«". A bare "a.png" or "./a.png" has an empty parent after
// normalising and gets the wording for the current directory.
std::string verzeichnis_von(const std::filesystem::path& datei, Sprache sp)
{
    const std::filesystem::path eltern = datei.lexically_normal().parent_path();
    return eltern.empty() ? uebersetzt("das aktuelle Verzeichnis", sp)
                          : uebersetzt("das Verzeichnis »%1«", sp, {eltern.string()});
}

// The cause without the path, or nullptr for causes that name it.
const char* ursache_ohne_pfad(int fehler)
{
    // The clauses come back in German, as no language is passed in; systemfehler_ursache
    // translates them. Labels of equal value do not compile, so EWOULDBLOCK cannot join the list
    // where it equals EAGAIN, as on Linux.
    switch (fehler) {
    case EROFS: return zu_uebersetzen("der Datenträger ist schreibgeschützt");
    case ENOSPC: return zu_uebersetzen("der Datenträger ist voll");
    case EDQUOT: return zu_uebersetzen("das Speicherkontingent ist erschöpft");
    case EIO: return zu_uebersetzen("Ein-/Ausgabefehler beim Zugriff auf den Datenträger");
    case ENAMETOOLONG: return zu_uebersetzen("der Name ist zu lang");
    case EFBIG: return zu_uebersetzen("die Datei ist zu groß");
    case ENOTDIR: return zu_uebersetzen("ein Teil des Pfades ist kein Verzeichnis");
    case ELOOP:
        return zu_uebersetzen(
            "der Pfad führt über zu viele symbolische Verknüpfungen, vielleicht im Kreis");
    case EXDEV: return zu_uebersetzen("Quelle und Ziel liegen auf verschiedenen Datenträgern");
    case EMFILE: return zu_uebersetzen("das Programm hat zu viele Dateien gleichzeitig geöffnet");
    case ENFILE: return zu_uebersetzen("das System hat zu viele Dateien gleichzeitig geöffnet");
    case ENOMEM: return zu_uebersetzen("nicht genügend Arbeitsspeicher");
    case EBUSY: return zu_uebersetzen("die Datei oder der Datenträger wird gerade benutzt");
    case ETXTBSY: return zu_uebersetzen("die Datei wird gerade als Programm ausgeführt");
    case EINVAL: return zu_uebersetzen("der Name oder der Vorgang ist hier nicht zulässig");
    case EMLINK: return zu_uebersetzen("die Datei oder das Verzeichnis hat zu viele Verknüpfungen");
    case EOVERFLOW: return zu_uebersetzen("die Datei ist für dieses System zu groß");
    case EAGAIN: return zu_uebersetzen("die Datei ist vorübergehend gesperrt");
    case EINTR: return zu_uebersetzen("der Vorgang wurde unterbrochen");
    case ENXIO:
    case ENODEV: return zu_uebersetzen("das Gerät ist nicht erreichbar");
    case ESTALE: return zu_uebersetzen("die Netzwerkfreigabe ist nicht mehr erreichbar");
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH: return zu_uebersetzen("die Verbindung zum Netzwerkspeicher ist gestört");
    case EOPNOTSUPP:
    case ENOSYS: return zu_uebersetzen("das Dateisystem unterstützt den Vorgang nicht");
    case EBADF: return zu_uebersetzen("die Datei ist nicht mehr geöffnet");
    case ECANCELED: return zu_uebersetzen("der Vorgang wurde abgebrochen");
    }
    return nullptr;
}

} // namespace

std::string systemfehler_ursache(Dateivorgang vorgang, const std::filesystem::path& pfad,
                                 int fehler, Sprache sp)
{
    const bool speichern = vorgang == Dateivorgang::speichern;
    switch (fehler) {
    // When saving, the clause names the parent directory, since the sentence around it names the
    // file. When searching, that sentence names the directory already, so the short clause is
    // enough.
    case EACCES:
    case EPERM:
        return speichern ? uebersetzt("keine Berechtigung, in %1 zu schreiben", sp,
                                      {verzeichnis_von(pfad, sp)})
                         : uebersetzt("keine Berechtigung", sp);
    case ENOENT:
        return speichern ? uebersetzt("%1 existiert nicht", sp, {verzeichnis_von(pfad, sp)})
                         : uebersetzt("das Verzeichnis existiert nicht", sp);
    case EEXIST: return uebersetzt("»%1« existiert bereits", sp, {anzeigename(pfad)});
    case EISDIR: return uebersetzt("»%1« ist ein Verzeichnis", sp, {anzeigename(pfad)});
    }
    // Comes after the switch above, which has taken the causes that need the path.
    if (const char* ursache = ursache_ohne_pfad(fehler)) return uebersetzt(ursache, sp);
    return uebersetzt("unerwarteter Systemfehler Nummer %1", sp, {std::to_string(fehler)});
}

std::string dateifehler_text(Dateivorgang vorgang, const std::filesystem::path& pfad,
                             const std::string& ursache, Sprache sp)
{
    switch (vorgang) {
    case Dateivorgang::speichern:
        return uebersetzt("Die Datei »%1« konnte nicht gespeichert werden: %2.", sp,
                          {anzeigename(pfad), ursache});
    case Dateivorgang::verzeichnis_durchsuchen:
        // Comparing the display name rather than pfad lets an empty path, "." and "./" share this
        // wording.
        return anzeigename(pfad) == "."
                   ? uebersetzt("Das aktuelle Verzeichnis konnte nicht durchsucht werden: %1.", sp,
                                {ursache})
                   : uebersetzt("Das Verzeichnis »%1« konnte nicht durchsucht werden: %2.", sp,
                                {anzeigename(pfad), ursache});
    }
    // Reached just for a value outside the two enumerators; the cause still gets its final stop.
    return ursache + ".";
}

std::string systemfehler_text(Dateivorgang vorgang, const std::filesystem::path& pfad, int fehler,
                              Sprache sp)
{
    // sp goes to both calls, so that clause and sentence are in the same language.
    return dateifehler_text(vorgang, pfad, systemfehler_ursache(vorgang, pfad, fehler, sp), sp);
}

} // namespace sigmora
