/*
 * Checks the sentences that systemfehler_text builds from a file operation, a path and an errno
 * number, and the bare clause that systemfehler_ursache gives for the same input. Tables pair
 * chosen numbers with their exact wording, in German and in English. Loops over the numbers 1 to
 * 133 then hold rules that must be true of each sentence, whether or not the number has a clause
 * of its own. One test changes the locale of the whole process and has to put it back at its end.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>

#include "export/systemfehler.hpp"

using namespace sigmora;

// The leading "./" of the path is dropped in the sentence, and the folder named in a clause is the
// part before the last slash, here "bilder". EACCES and EPERM share one clause.
TEST(Systemfehler, JedeUrsacheAlsDeutscherSatzMitDateiname)
{
    const struct {
        int fehler;
        const char* ursache; // the clause after the colon
    } faelle[] = {
        {EACCES, "keine Berechtigung, in das Verzeichnis »bilder« zu schreiben"},
        {EPERM, "keine Berechtigung, in das Verzeichnis »bilder« zu schreiben"},
        {EROFS, "der Datenträger ist schreibgeschützt"},
        {ENOSPC, "der Datenträger ist voll"},
        {EDQUOT, "das Speicherkontingent ist erschöpft"},
        {ENOENT, "das Verzeichnis »bilder« existiert nicht"},
        {EEXIST, "»bilder/a.png« existiert bereits"},
        {EIO, "Ein-/Ausgabefehler beim Zugriff auf den Datenträger"},
        {ENAMETOOLONG, "der Name ist zu lang"},
        {EFBIG, "die Datei ist zu groß"},
        {ENOTDIR, "ein Teil des Pfades ist kein Verzeichnis"},
        {EISDIR, "»bilder/a.png« ist ein Verzeichnis"},
    };
    for (const auto& f : faelle) {
        const std::string text =
            systemfehler_text(Dateivorgang::speichern, "./bilder/a.png", f.fehler);
        // The sentence is the opening, the clause and a full stop, so a clause in the table must
        // not end with a stop itself.
        EXPECT_EQ(text, std::string("Die Datei »bilder/a.png« konnte nicht gespeichert werden: ") +
                            f.ursache + ".");
        // The system's English text only where no sentence of our own fits.
        EXPECT_EQ(text.find(std::strerror(f.fehler)), std::string::npos) << text;
    }
}

TEST(Systemfehler, JederFehlerDeutschAuchImCLocale)
{
    // The C library's words are English in the C locale; no sentence may carry them.
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    // The locale is shared by the whole process. vorher holds a copy of the old name, because the
    // string that setlocale returned may be overwritten by this very call.
    std::setlocale(LC_ALL, "C");
    // The last two rows show the fallback: a number without a clause of its own is named in the
    // text. The row for EHWPOISON expects 133, the value in the common Linux numbering.
    const struct {
        int fehler;
        const char* ursache;
    } eigene[] = {
        {ELOOP, "der Pfad führt über zu viele symbolische Verknüpfungen, vielleicht im Kreis"},
        {EXDEV, "Quelle und Ziel liegen auf verschiedenen Datenträgern"},
        {EMFILE, "das Programm hat zu viele Dateien gleichzeitig geöffnet"},
        {ENFILE, "das System hat zu viele Dateien gleichzeitig geöffnet"},
        {ENOMEM, "nicht genügend Arbeitsspeicher"},
        {EBUSY, "die Datei oder der Datenträger wird gerade benutzt"},
        {ETXTBSY, "die Datei wird gerade als Programm ausgeführt"},
        {EINVAL, "der Name oder der Vorgang ist hier nicht zulässig"},
        {EMLINK, "die Datei oder das Verzeichnis hat zu viele Verknüpfungen"},
        {EOVERFLOW, "die Datei ist für dieses System zu groß"},
        {EAGAIN, "die Datei ist vorübergehend gesperrt"},
        {EINTR, "der Vorgang wurde unterbrochen"},
        {ENODEV, "das Gerät ist nicht erreichbar"},
        {ESTALE, "die Netzwerkfreigabe ist nicht mehr erreichbar"},
        {ETIMEDOUT, "die Verbindung zum Netzwerkspeicher ist gestört"},
        {EOPNOTSUPP, "das Dateisystem unterstützt den Vorgang nicht"},
        {EBADF, "die Datei ist nicht mehr geöffnet"},
        {ECANCELED, "der Vorgang wurde abgebrochen"},
        {EHWPOISON, "unerwarteter Systemfehler Nummer 133"},
        {4711, "unerwarteter Systemfehler Nummer 4711"},
    };
    // This asks for the clause alone, so neither the opening nor the full stop is expected.
    for (const auto& f : eigene)
        EXPECT_EQ(systemfehler_ursache(Dateivorgang::speichern, "a.png", f.fehler), f.ursache);
    // The range also takes in numbers to which Linux gives no name. For those strerror returns a
    // text of its own with the number in it, and that text must not appear either. Zero is left
    // out, since it means no error.
    for (int fehler = 1; fehler <= 133; ++fehler) {
        const std::string text = systemfehler_text(Dateivorgang::speichern, "a.png", fehler);
        EXPECT_EQ(text.find(std::strerror(fehler)), std::string::npos) << text;
        // Nothing may be appended in brackets, whatever its words. The path "a.png" has no
        // bracket, so one found here comes from the sentence itself.
        EXPECT_EQ(text.find('('), std::string::npos) << text;
    }
    // The checks above are EXPECT, which carry on after a failure, so this line is still reached.
    // An ASSERT would leave the test early, and the tests that follow would run in the C locale.
    std::setlocale(LC_ALL, vorher.c_str());
}

TEST(Systemfehler, OrtNachVorgang)
{
    // The operation decides how the place is named. A bare "a.png" has no folder part, so saving
    // speaks of the current folder; searching "." does the same in its opening. When searching,
    // the opening already names the folder, so EACCES adds only "keine Berechtigung". The trailing
    // slash of "/tmp/x/" is dropped.
    const struct {
        Dateivorgang vorgang;
        const char* pfad;
        int fehler;
        const char* erwartet;
    } faelle[] = {
        {Dateivorgang::speichern, "a.png", ENOENT,
         "Die Datei »a.png« konnte nicht gespeichert werden: das aktuelle Verzeichnis existiert "
         "nicht."},
        {Dateivorgang::speichern, "a.png", EACCES,
         "Die Datei »a.png« konnte nicht gespeichert werden: keine Berechtigung, in das aktuelle "
         "Verzeichnis zu schreiben."},
        {Dateivorgang::verzeichnis_durchsuchen, ".", EACCES,
         "Das aktuelle Verzeichnis konnte nicht durchsucht werden: keine Berechtigung."},
        {Dateivorgang::verzeichnis_durchsuchen, "/tmp/x/", ENOTDIR,
         "Das Verzeichnis »/tmp/x« konnte nicht durchsucht werden: ein Teil des Pfades ist kein "
         "Verzeichnis."},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(systemfehler_text(f.vorgang, f.pfad, f.fehler), f.erwartet);
}

// In English every cause is a clause of our own too, the file and folder in English quotes; the
// German sentences above stay as they are.
TEST(Systemfehler, EnglischeSaetzeMitDateiname)
{
    // Paths are shortened as in German: "./" and a trailing slash go. ENOENT depends on the
    // operation: saving names the missing folder, here the current one, while searching says just
    // "the folder", since the opening has named it.
    const struct {
        Dateivorgang vorgang;
        const char* pfad;
        int fehler;
        const char* erwartet;
    } faelle[] = {
        {Dateivorgang::speichern, "./bilder/a.png", EACCES,
         "The file “bilder/a.png” could not be saved: no permission to write in the folder "
         "“bilder”."},
        {Dateivorgang::speichern, "a.png", ENOENT,
         "The file “a.png” could not be saved: the current folder does not exist."},
        {Dateivorgang::speichern, "bilder/a.png", EEXIST,
         "The file “bilder/a.png” could not be saved: “bilder/a.png” already exists."},
        {Dateivorgang::speichern, "bilder/a.png", EISDIR,
         "The file “bilder/a.png” could not be saved: “bilder/a.png” is a folder."},
        {Dateivorgang::speichern, "a.png", ENOSPC,
         "The file “a.png” could not be saved: the drive is full."},
        {Dateivorgang::speichern, "a.png", 4711,
         "The file “a.png” could not be saved: unexpected system error number 4711."},
        {Dateivorgang::verzeichnis_durchsuchen, ".", EACCES,
         "The current folder could not be searched: no permission."},
        {Dateivorgang::verzeichnis_durchsuchen, "/tmp/x/", ENOTDIR,
         "The folder “/tmp/x” could not be searched: a part of the path is not a folder."},
        {Dateivorgang::verzeichnis_durchsuchen, "/tmp/x", ENOENT,
         "The folder “/tmp/x” could not be searched: the folder does not exist."},
    };
    // The language is the fourth argument; the calls in the tests above leave it out and get
    // German.
    for (const auto& f : faelle)
        EXPECT_EQ(systemfehler_text(f.vorgang, f.pfad, f.fehler, Sprache::englisch), f.erwartet);
    // Every number has an English clause of its own or says its number, never German.
    for (int fehler = 1; fehler <= 133; ++fehler) {
        const std::string text =
            systemfehler_text(Dateivorgang::speichern, "a.png", fehler, Sprache::englisch);
        // With start position 0, rfind can match only at the very beginning, so this tests the
        // opening of the sentence without searching the rest.
        EXPECT_EQ(text.rfind("The file “a.png” could not be saved: ", 0), 0u) << text;
        // The articles are searched with a space on both sides, so that an English word such as
        // "under", which ends in "der", is no false hit.
        for (const char* deutsch : {"»", "ä", "ö", "ü", "ß", " die ", " der ", " das "})
            EXPECT_EQ(text.find(deutsch), std::string::npos) << text;
    }
}
