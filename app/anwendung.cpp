/*
 * Turns exceptions that escape event handlers into message boxes, and takes the desktop's scaling
 * variables away from Qt. Anwendung::notify wraps event delivery and hands what it catches to
 * fehler_melden, which picks a text by exception type in the language of the shared Dialoge.
 * umgebung_vorbereiten has to run before the application object is constructed, since Qt reads
 * these variables at start-up. The wish it returns is what desktop_skala turns into a factor.
 */
#include "app/anwendung.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/sprachwahl.hpp"
#include "export/bitmapexport.hpp"
#include "export/systemfehler.hpp"

namespace sigmora {

void fehler_melden(Dialoge& dialoge, std::exception_ptr fehler)
{
    const Sprache sp = dialoge.sprache;
    QString text;
    try {
        // Rethrowing lets the catch clauses sort the error by type. The special clauses must stay
        // above std::exception, the base of bad_alloc and filesystem_error. A null pointer is not
        // allowed here.
        std::rethrow_exception(fehler);
    } catch (const std::bad_alloc&) {
        text = ui_text("Nicht genügend Arbeitsspeicher.", sp);
    } catch (const std::filesystem::filesystem_error& e) {
        // Its own text is the C library's, English in many locales.
        const QString ursache = QString::fromStdString(systemfehler_ursache(
            Dateivorgang::verzeichnis_durchsuchen, e.path1(), e.code().value(), sp));
        // Both values go in with one arg call, so a "%2" inside the path is not taken for a
        // placeholder.
        text = e.path1().empty() ? ui_text("Ein Dateizugriff ist gescheitert: %1.", sp).arg(ursache)
                                 : ui_text("Auf »%1« konnte nicht zugegriffen werden: %2.", sp)
                                       .arg(QString::fromStdString(e.path1().string()), ursache);
    } catch (const Exportfehler& e) {
        text = QString::fromUtf8(e.meldung(sp));
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = ui_text("Unbekannter Fehler.", sp);
    }
    dialoge.fehler(text);
}

Anwendung::Anwendung(int& argc, char** argv, Dialoge& dialoge)
    : QApplication(argc, argv), dialoge(dialoge)
{
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    // Qt does not support exceptions passing through its event loop, so they have to stop here.
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        fehler_melden(dialoge, std::current_exception());
        return false;
    }
}

namespace {

std::optional<std::string> wert(const char* name)
{
    const char* w = std::getenv(name);
    // Copied into a string, so the value outlives a later unsetenv. A variable set to nothing
    // gives an empty string, not nullopt.
    return w ? std::optional<std::string>(w) : std::nullopt;
}

} // namespace

Skalenwunsch skalenwunsch_lesen()
{
    return {wert("QT_SCALE_FACTOR"), wert("QT_SCREEN_SCALE_FACTORS"),
            wert("QT_ENABLE_HIGHDPI_SCALING"), wert("QT_AUTO_SCREEN_SCALE_FACTOR"),
            wert("QT_DEVICE_PIXEL_RATIO")};
}

Skalenwunsch umgebung_vorbereiten()
{
    // Read first: the calls below overwrite or remove three of the five values.
    const Skalenwunsch wunsch = skalenwunsch_lesen();
    // The layout is fixed in pixels: no scaling by the font DPI, and none asked for by the
    // desktop either, which Qt applies even with high-DPI scaling off.
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    unsetenv("QT_SCALE_FACTOR");
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    // Qt complains without a private runtime directory.
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const std::string dir = "/tmp/runtime-" + std::to_string(getuid());
        // The result is ignored because the directory may exist already; the stat below decides
        // whether it belongs to this user and is closed to group and others.
        mkdir(dir.c_str(), 0700);
        struct stat st {};
        if (stat(dir.c_str(), &st) == 0 && st.st_uid == getuid() && (st.st_mode & 0077) == 0)
            setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    return wunsch;
}

namespace {

// The number in "2", "1.5" or "DP-1=2;HDMI-1=1" (the first screen's), else 1.
double faktor_von(const std::optional<std::string>& text)
{
    if (!text) return 1.0;
    std::string t = *text;
    // "DP-1=2;HDMI-1=1" becomes "2;HDMI-1=1", and strtod stops at the semicolon with 2.
    if (const auto gleich = t.find('='); gleich != std::string::npos) t = t.substr(gleich + 1);
    char* ende = nullptr;
    const double f = std::strtod(t.c_str(), &ende);
    // Text without a leading number, zero, negative values, NaN and anything above 8 count as no
    // wish.
    return ende != t.c_str() && f > 0.0 && f <= 8.0 ? f : 1.0;
}

} // namespace

double desktop_skala(const Skalenwunsch& wunsch, int dpi)
{
    // The wishes compete and are not multiplied: "1.5" with 192 dpi gives 2.0, with 120 dpi 1.5.
    // An unset variable counts as 1, so the result drops below 1 only if all three ask for less.
    double s = std::max({faktor_von(wunsch.scale_factor), faktor_von(wunsch.screen_scale_factors),
                         faktor_von(wunsch.device_pixel_ratio)});
    if (dpi > 96) s = std::max(s, dpi / 96.0);
    return s;
}

} // namespace sigmora
