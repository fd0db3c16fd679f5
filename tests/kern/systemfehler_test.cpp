#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "export/systemfehler.hpp"

using namespace sigmora;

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
        EXPECT_EQ(text, std::string("Die Datei »bilder/a.png« konnte nicht gespeichert werden: ") +
                            f.ursache + ".");
        // The system's English text only where no sentence of our own fits.
        EXPECT_EQ(text.find(std::strerror(f.fehler)), std::string::npos) << text;
    }
}

TEST(Systemfehler, UnbekannteUrsacheMitSystemtextInKlammern)
{
    const std::string text = systemfehler_text(Dateivorgang::speichern, "a.png", EINVAL);
    EXPECT_EQ(text, std::string("Die Datei »a.png« konnte nicht gespeichert werden: "
                                "unerwarteter Systemfehler (") +
                        std::strerror(EINVAL) + ").");
}

TEST(Systemfehler, OrtNachVorgang)
{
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
