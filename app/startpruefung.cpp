/*
 * Works out whether Qt will get a screen and, if not, explains why in the user's language.
 * startpruefung repeats Qt's choice: it reads the options and environment, lists the platforms in
 * order, looks for each one's plugin and, for X11 and Wayland, tries a real connection. The first
 * platform with nothing against it ends the check; otherwise the reasons collected become the
 * message. schriftpruefung stands apart and reports missing font families.
 */
#include "app/startpruefung.hpp"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace sigmora {
namespace {

std::string variable(const char* name)
{
    // An unset variable and an empty one both give "", for the places where empty counts as
    // missing; gesetzt tells the two apart.
    const char* w = std::getenv(name);
    return w ? w : "";
}

// True for DISPLAY= as well: xcb is then still put on the list for DISPLAY, and x11_pruefen
// reports the empty name.
bool gesetzt(const char* name) { return std::getenv(name) != nullptr; }

std::string klein(std::string s)
{
    // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
    // holds for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// What Qt reads from the command line before it chooses a platform.
struct Optionen {
    // Optional, because an option given with an empty value still wins over the environment:
    // -display "" leads to the reason that the option is empty, not to a look at DISPLAY.
    std::optional<std::string> plattform, modulpfad, anzeige;
};

// If an option is repeated, the last one counts.
Optionen optionen_lesen(int argc, const char* const* argv)
{
    Optionen o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Must come before the next step, which would shorten "--" to "-" and let the search run
        // on into the program's own arguments.
        if (a == "--") break;
        if (a.rfind("--", 0) == 0) a.erase(0, 1); // Qt takes --platform like -platform
        std::optional<std::string>* ziel = a == "-platform"             ? &o.plattform
                                           : a == "-platformpluginpath" ? &o.modulpfad
                                           : a == "-display"            ? &o.anzeige
                                                                        : nullptr;
        // Takes the value along, so it is not examined as an option itself: "-platform -display
        // :1" gives the platform "-display" and no display. An option at the very end has no value
        // and is passed over.
        if (ziel && i + 1 < argc) *ziel = argv[++i];
    }
    return o;
}

// The platforms Qt tries in turn, and who asked for them.
struct Wahl {
    std::vector<std::string> namen;
    std::string herkunft; // "-platform", "QT_QPA_PLATFORM" or empty for Qt's own choice
};

// The option beats the variable, and a variable that is set but empty leaves the choice to Qt's
// own order. In every case at least one name comes out.
Wahl plattformen_waehlen(const Optionen& o)
{
    std::string liste;
    Wahl w;
    if (o.plattform) {
        liste = *o.plattform;
        w.herkunft = "-platform";
    } else if (!variable("QT_QPA_PLATFORM").empty()) {
        liste = variable("QT_QPA_PLATFORM");
        w.herkunft = "QT_QPA_PLATFORM";
    } else {
        // Debian builds Qt 6.4 with xcb as default; a Wayland session puts wayland first.
        if (gesetzt("DISPLAY")) w.namen.push_back("xcb");
        // Inserted in front, so with DISPLAY and WAYLAND_DISPLAY set the order is wayland, xcb.
        // With only WAYLAND_DISPLAY it is the same, as xcb is appended below; with neither, and no
        // Wayland session type, xcb stands alone.
        if (gesetzt("WAYLAND_DISPLAY") || variable("XDG_SESSION_TYPE") == "wayland")
            w.namen.insert(w.namen.begin(), "wayland");
        if (!gesetzt("DISPLAY")) w.namen.push_back("xcb");
        return w;
    }
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = liste.find(';', anfang);
        // For "wayland;xcb:a=1" the first round finds the semicolon at 7 and takes "wayland"; the
        // second starts at 8, finds none, and the huge length is cut to the rest, "xcb:a=1", of
        // which "xcb" stays.
        const std::string eintrag = liste.substr(anfang, ende - anfang);
        w.namen.push_back(eintrag.substr(0, eintrag.find(':'))); // options follow the name
        if (ende == std::string::npos) break;
        anfang = ende + 1;
    }
    return w;
}

// The platform plugins Qt's loader can find: their keys (lower case) and the folders searched.
struct Module {
    // A set, since several files can carry the same key; it also puts the names in alphabetical
    // order for the message.
    std::set<std::string> schluessel;
    std::vector<std::string> ordner;
};

// The folders in search order, existing ones only, each once. The directly named folder holds the
// plugins itself; the others are plugin roots and get "/platforms" added.
std::vector<std::string> modulordner(const Optionen& o)
{
    std::vector<QString> ordner;
    // The option replaces the variable even when it is empty; no folder is then added here.
    const std::string direkt = o.modulpfad ? *o.modulpfad : variable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!direkt.empty()) ordner.push_back(QString::fromLocal8Bit(direkt));
    const QString pfade = QString::fromLocal8Bit(variable("QT_PLUGIN_PATH"));
    for (const QString& p : pfade.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        ordner.push_back(p + QStringLiteral("/platforms"));
    ordner.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    std::error_code fehler;
    // The link leads to the running binary whatever the working directory or argv[0] says. With
    // the error code passed in, a failure does not throw but just leaves this folder out.
    const auto programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    if (!fehler)
        ordner.push_back(QString::fromStdString(programm.parent_path().string() + "/platforms"));

    std::vector<std::string> namen;
    for (const QString& pfad : ordner) {
        const QDir dir(pfad);
        if (!dir.exists()) continue;
        // Made absolute and cleaned before comparing, so that "b/platforms" and "a/../b/platforms"
        // count as one folder.
        const std::string name = QDir::cleanPath(dir.absolutePath()).toStdString();
        if (std::find(namen.begin(), namen.end(), name) == namen.end()) namen.push_back(name);
    }
    return namen;
}

// The keys (lower case) a plugin file answers to; none for anything else.
std::set<std::string> modulschluessel(const QString& datei)
{
    std::set<std::string> r;
    // Reads the plugin's metadata without loading it: the key, not the file name, counts.
    const QJsonObject daten = QPluginLoader(datei).metaData();
    // Keeps out plugins of other kinds. A file that is no plugin at all has empty metadata and
    // drops out here too.
    if (!daten.value(QStringLiteral("IID"))
             .toString()
             .contains(QStringLiteral("QPlatformIntegrationFactoryInterface")))
        return r;
    const QJsonArray keys =
        daten.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
    for (const auto& k : keys) r.insert(klein(k.toString().toStdString()));
    return r;
}

// Opens every library in every folder, which is the dear way; startpruefung comes here only when
// modul_gleich_gefunden fails, and at most once.
Module module_finden(const Optionen& o)
{
    Module m;
    m.ordner = modulordner(o);
    for (const std::string& pfad : m.ordner)
        for (const QFileInfo& datei : QDir(QString::fromStdString(pfad)).entryInfoList(QDir::Files))
            if (QLibrary::isLibrary(datei.fileName()))
                m.schluessel.merge(modulschluessel(datei.absoluteFilePath()));
    return m;
}

// The usual file name first (libqxcb.so for xcb): one plugin read instead of all of them.
bool modul_gleich_gefunden(const std::string& name, const std::vector<std::string>& ordner)
{
    for (const std::string& pfad : ordner) {
        const QString datei = QString::fromStdString(pfad + "/libq" + klein(name) + ".so");
        // The file name alone is no proof: the metadata must list the key too. A plugin whose file
        // is named otherwise is left to the full search.
        if (QFileInfo::exists(datei) && modulschluessel(datei).count(klein(name))) return true;
    }
    return false;
}

std::string liste(const std::vector<std::string>& teile)
{
    std::string s;
    for (const auto& t : teile) s += (s.empty() ? "" : ", ") + t;
    return s;
}

// Why one platform cannot start; anzeige says whether a virtual screen would help.
struct Grund {
    std::string text;
    bool anzeige;
};

// The advice depends on who asked for the platform: drop or change the option, drop or change the
// variable, or install Qt when nobody named one.
Grund modul_fehlt(const std::string& name, const std::string& herkunft, const Module& m, Sprache sp)
{
    const std::vector<std::string> vorhanden(m.schluessel.begin(), m.schluessel.end());
    const std::string woher =
        herkunft == "-platform"         ? uebersetzt(" (aus der Option -platform)", sp)
        : herkunft == "QT_QPA_PLATFORM" ? uebersetzt(" (aus QT_QPA_PLATFORM)", sp)
                                        : "";
    std::string text = uebersetzt("SIGMORA kann die Qt-Plattform »%1«%2 nicht laden: es gibt kein "
                                  "Qt-Plattformmodul dieses Namens.\n",
                                  sp, {name, woher});
    text += vorhanden.empty() ? uebersetzt("Es ist gar keines vorhanden (gesucht in %1).\n", sp,
                                           {liste(m.ordner)})
                              : uebersetzt("Vorhanden sind: %1 (gesucht in %2).\n", sp,
                                           {liste(vorhanden), liste(m.ordner)});
    if (herkunft == "-platform")
        text += uebersetzt("Lassen Sie die Option -platform weg, dann wählt Qt den Bildschirm "
                           "selbst, oder nennen Sie eine vorhandene Plattform (z. B. -platform "
                           "xcb).\n",
                           sp);
    else if (herkunft == "QT_QPA_PLATFORM")
        text +=
            uebersetzt("Lassen Sie QT_QPA_PLATFORM leer, dann wählt Qt den Bildschirm selbst, "
                       "oder nennen Sie eine vorhandene Plattform (z. B. QT_QPA_PLATFORM=xcb).\n",
                       sp);
    else
        text += uebersetzt("Installieren Sie Qt 6 vollständig (Paket libqt6gui6).\n", sp);
    // A virtual screen cannot replace a missing plugin, so the hint to xvfb-run is not asked for.
    return {text, false};
}

// Runs f with stderr sent to a temporary file and returns what was written there.
template <class F> std::string stderr_auffangen(F f)
{
    // Text still buffered belongs to the real stderr and has to leave before the descriptor is
    // switched.
    std::fflush(stderr);
    std::FILE* auffang = std::tmpfile();
    // One test covers both failures, no temporary file and no duplicate. f then runs with stderr
    // as it is and the result is empty, so f runs exactly once in either case.
    const int alt = auffang ? dup(STDERR_FILENO) : -1;
    if (alt < 0) {
        if (auffang) std::fclose(auffang);
        f();
        return {};
    }
    // Descriptor 2 belongs to the whole process: until it is put back, what other threads write to
    // stderr lands in the file as well. f has to return normally, for the way back is the line
    // after it.
    dup2(fileno(auffang), STDERR_FILENO);
    f();
    dup2(alt, STDERR_FILENO);
    close(alt);
    std::string text;
    // The writes went through a duplicate that shares its file position with auffang, which now
    // stands at the end.
    std::rewind(auffang);
    for (int c; (c = std::fgetc(auffang)) != EOF;) text += static_cast<char>(c);
    std::fclose(auffang);
    return text;
}

// Opens a real connection, as Qt's xcb plugin will, and says why it failed; a working one
// goes to offen.
std::optional<Grund> x11_pruefen(const Optionen& o, std::shared_ptr<void>& offen, Sprache sp)
{
    // The same source in three forms: as a name in brackets, as the start of an assignment to
    // type, and as the object of "check ...".
    const std::string quelle = o.anzeige ? uebersetzt("Option -display", sp) : "DISPLAY";
    const std::string zuweisung = o.anzeige ? "-display " : "DISPLAY=";
    const std::string pruefen = o.anzeige ? uebersetzt("die Option -display", sp) : "DISPLAY";
    const std::string name = o.anzeige ? *o.anzeige : variable("DISPLAY");
    if (name.empty())
        return Grund{uebersetzt("SIGMORA kann keinen X-Bildschirm öffnen: %1 ist leer.\nSetzen Sie "
                                "DISPLAY auf den Bildschirm des Desktops (meist DISPLAY=:0).\n",
                                sp, {quelle}),
                     true};
    const std::string anfang =
        uebersetzt("SIGMORA kann den X-Bildschirm »%1« (%2) nicht öffnen: ", sp, {name, quelle});
    const std::string name_ungueltig =
        uebersetzt("der Name ist ungültig.\nEin X-Bildschirm heißt z. B. »:0« oder »rechner:0«; "
                   "prüfen Sie %1.\n",
                   sp, {pruefen});
    char* host = nullptr;
    int nummer = 0;
    int schirm = 0;
    // Parsed before connecting, to tell a bad name from an unreachable server and to have the
    // parts for the messages: "rechner:1.2" gives host "rechner", display 1, screen 2; ":0" gives
    // an empty host and 0, 0.
    if (!xcb_parse_display(name.c_str(), &host, &nummer, &schirm))
        return Grund{anfang + name_ungueltig, true};
    // The host was allocated by libxcb and is ours to free; the copy lives on for the messages.
    const std::string rechner = host;
    std::free(host);

    int fehler = 0;
    // libxcb writes the server's refusal to stderr itself: catch it to quote it.
    std::string abweisung = stderr_auffangen([&] {
        // Receives the screen number from the name. Screens count from 0, so ":0.1" on a server
        // with one screen gives 1 >= 1 and is refused.
        int gewaehlt = 0;
        // xcb_connect returns an object even when it fails, so both ways below must end in
        // xcb_disconnect: at once after an error, otherwise when the last holder of offen lets go.
        xcb_connection_t* verbindung = xcb_connect(name.c_str(), &gewaehlt);
        fehler = xcb_connection_has_error(verbindung);
        // Qt gives up on a screen number the server does not have; libxcb lets it pass.
        if (!fehler && gewaehlt >= xcb_setup_roots_length(xcb_get_setup(verbindung)))
            fehler = XCB_CONN_CLOSED_INVALID_SCREEN;
        if (fehler)
            xcb_disconnect(verbindung);
        else
            offen.reset(verbindung,
                        [](void* v) { xcb_disconnect(static_cast<xcb_connection_t*>(v)); });
    });
    // The message puts the text in quotation marks, where the server's closing line break would
    // disturb.
    while (!abweisung.empty() && std::isspace(static_cast<unsigned char>(abweisung.back())))
        abweisung.pop_back();
    // The error code decides, not the text: output on stderr from a connection that works is
    // dropped.
    if (fehler == 0) return std::nullopt;

    // The display without its screen: for DISPLAY=rechner:0.3 the advice below reads
    // DISPLAY=rechner:0.
    const std::string kurz = rechner + ":" + std::to_string(nummer);
    // Asked before the codes, because the server's own words say more than the general connection
    // error. The server is running and only refuses this user, so no virtual screen is offered.
    if (!abweisung.empty())
        return Grund{anfang + uebersetzt("der X-Server weist SIGMORA ab (er meldet »%1«).\n"
                                         "Starten Sie SIGMORA als der Benutzer, dem der Bildschirm "
                                         "gehört, oder nennen Sie in XAUTHORITY dessen "
                                         "Berechtigungsdatei (sudo und su geben sie nicht immer "
                                         "weiter).\n",
                                         sp, {abweisung}),
                     false};
    if (fehler == XCB_CONN_CLOSED_PARSE_ERR) return Grund{anfang + name_ungueltig, true};
    if (fehler == XCB_CONN_CLOSED_INVALID_SCREEN)
        return Grund{anfang +
                         uebersetzt("der X-Server hat keinen Bildschirm Nummer %1.\nLassen Sie "
                                    "die Nummer hinter dem Punkt weg (%2).\n",
                                    sp, {std::to_string(schirm), zuweisung + kurz}),
                     true};
    // An empty host or "unix" means a local server, so the advice is to start one; any other host
    // brings the network into question.
    if (fehler == XCB_CONN_ERROR && (rechner.empty() || rechner == "unix"))
        return Grund{anfang + uebersetzt("auf diesem Rechner läuft kein X-Server mit der Nummer "
                                         "%1.\nPrüfen Sie %2, oder starten Sie zuerst den "
                                         "X-Server.\n",
                                         sp, {std::to_string(nummer), pruefen}),
                     true};
    if (fehler == XCB_CONN_ERROR)
        return Grund{anfang + uebersetzt("der Rechner »%1« ist nicht erreichbar, oder dort nimmt "
                                         "kein X-Server mit der Nummer %2 Verbindungen an.\n"
                                         "Prüfen Sie %3 und das Netz.\n",
                                         sp, {rechner, std::to_string(nummer), pruefen}),
                     true};
    return Grund{anfang + uebersetzt("die Verbindung bricht ab (Fehler %1 der X-Verbindung).\n"
                                     "Prüfen Sie %2.\n",
                                     sp, {std::to_string(fehler), pruefen}),
                 true};
}

// Qt's Wayland plugin gives up without a compositor; a connection to its socket tells first.
std::optional<Grund> wayland_pruefen(bool modul_da, Sprache sp)
{
    // No socket name is needed then, so none of the checks below apply.
    if (gesetzt("WAYLAND_SOCKET")) return std::nullopt; // a connection handed over by the parent
    const std::string name =
        variable("WAYLAND_DISPLAY").empty() ? "wayland-0" : variable("WAYLAND_DISPLAY");
    const std::string anfang = uebersetzt(
        "SIGMORA kann die Wayland-Sitzung »%1« (WAYLAND_DISPLAY) nicht nutzen: ", sp, {name});
    // Before the socket is tried: without the plugin even a running compositor is of no use, and
    // the advice has to name the package.
    if (!modul_da)
        return Grund{anfang + uebersetzt("das Qt-Plattformmodul für Wayland fehlt.\nInstallieren "
                                         "Sie das Paket qt6-wayland, oder setzen Sie DISPLAY für "
                                         "X11 (XWayland).\n",
                                         sp),
                     true};
    const std::string ordner = variable("XDG_RUNTIME_DIR");
    // Only a relative name needs the folder: "wayland-1" in /run/user/1000 becomes
    // /run/user/1000/wayland-1, while a name starting with a slash is the whole path.
    if (name.front() != '/' && ordner.empty())
        return Grund{anfang + uebersetzt("XDG_RUNTIME_DIR ist leer, so ist der Compositor nicht zu "
                                         "finden.\nStarten Sie SIGMORA aus der Sitzung des "
                                         "Desktops.\n",
                                         sp),
                     true};
    const std::string pfad = name.front() == '/' ? name : ordner + "/" + name;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    bool verbunden = false;
    // Strictly less leaves room for the closing zero, which the zeroed structure already holds. A
    // longer path is not tried and is reported like one where nobody answers.
    if (pfad.size() < sizeof adresse.sun_path) {
        pfad.copy(adresse.sun_path, pfad.size());
        const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        verbunden =
            s >= 0 && connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
        // The connection was only a trial and is closed whatever came of it.
        if (s >= 0) close(s);
    }
    if (verbunden) return std::nullopt;
    return Grund{anfang + uebersetzt("unter %1 antwortet kein Wayland-Compositor.\nPrüfen Sie "
                                     "WAYLAND_DISPLAY und XDG_RUNTIME_DIR, oder setzen Sie DISPLAY "
                                     "für X11.\n",
                                     sp, {pfad}),
                 true};
}

} // namespace

// Leaves meldung untouched when a platform can start. A working X connection is handed over in
// x_verbindung and stays open as long as someone holds it.
Startbefund startpruefung(int argc, const char* const* argv, Sprache sp)
{
    Startbefund befund;
    // argv[0] can be missing or empty; the name goes into the command line the user is shown.
    const std::string programm = argc > 0 && argv[0] && *argv[0] ? argv[0] : "sigmora";
    const std::string xvfb = "  xvfb-run -a -s \"-screen 0 1024x768x24\" " + programm + "\n";
    const Optionen o = optionen_lesen(argc, argv);
    const Wahl wahl = plattformen_waehlen(o);
    const std::vector<std::string> ordner = modulordner(o);
    std::optional<Module> module; // every plugin's keys, read only when the usual name fails
    // Whenever this returns false, module has been filled. The loop relies on that when it passes
    // *module to modul_fehlt.
    const auto modul_da = [&](const std::string& name) {
        if (modul_gleich_gefunden(name, ordner)) return true;
        if (!module) module = module_finden(o);
        return module->schluessel.count(klein(name)) > 0;
    };

    std::vector<Grund> gruende;
    for (const std::string& name : wahl.namen) {
        const bool da = modul_da(name);
        std::optional<Grund> grund;
        // Comes before the test for a missing plugin: nobody asked for wayland by name here, so
        // wayland_pruefen gives the advice on the package or X11 instead of modul_fehlt listing
        // plugins.
        if (klein(name) == "wayland" && wahl.herkunft.empty())
            grund = wayland_pruefen(da, sp);
        else if (!da)
            grund = modul_fehlt(name, wahl.herkunft, *module, sp);
        else if (klein(name) == "xcb")
            grund = x11_pruefen(o, befund.x_verbindung, sp);
        else if (klein(name).rfind("wayland", 0) == 0)
            grund = wayland_pruefen(true, sp);
        // A platform whose plugin exists and which is neither xcb nor a wayland variant has no
        // test of its own and passes here. Reasons gathered from earlier platforms are dropped
        // with it.
        if (!grund) return befund; // Qt starts on the first platform that works
        gruende.push_back(*grund);
    }

    // Reached only when every platform has failed. With no screen named anywhere, the single
    // reasons would only confuse, so one general message takes their place.
    if (wahl.herkunft.empty() && !o.anzeige && variable("DISPLAY").empty() &&
        variable("WAYLAND_DISPLAY").empty()) {
        befund.meldung =
            uebersetzt("SIGMORA braucht eine grafische Oberfläche, aber es ist kein Bildschirm "
                       "eingestellt (DISPLAY und WAYLAND_DISPLAY sind leer).\n"
                       "Starten Sie SIGMORA auf dem Desktop, über ssh mit »ssh -X« oder mit einem "
                       "virtuellen Bildschirm:\n",
                       sp) +
            xvfb;
        return befund;
    }
    std::string meldung;
    bool anzeige = false;
    for (const Grund& g : gruende) {
        meldung += g.text;
        // One reason that a virtual screen would cure is enough: a missing Wayland plugin (true)
        // and a refusing X server (false) together still bring the hint.
        anzeige = anzeige || g.anzeige;
    }
    if (anzeige)
        meldung +=
            uebersetzt("Ohne Desktop läuft SIGMORA mit einem virtuellen Bildschirm:\n", sp) + xvfb;
    befund.meldung = meldung;
    return befund;
}

// Gives nothing when both families are there. The last value of the result is true only when there
// is no font at all.
std::optional<Schriftbefund> schriftpruefung(Sprache sp)
{
    const std::string abhilfe =
        uebersetzt("Installieren Sie das Paket »fonts-liberation2«, zum Beispiel mit:\n"
                   "  sudo apt install fonts-liberation2\n",
                   sp);
    // Without any font fontconfig still names its generic families, but nothing matches them.
    const QString ersatz = QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family();
    // Must come before the search for the two families, which would otherwise name a substitute
    // that does not exist.
    if (ersatz.isEmpty())
        return Schriftbefund{uebersetzt("SIGMORA findet keine einzige Schrift; statt Buchstaben "
                                        "erschienen nur Kästchen.\n",
                                        sp) +
                                 abhilfe,
                             true};
    std::vector<std::string> fehlen;
    for (const char* familie : {"Liberation Sans", "Liberation Mono"})
        if (!QFontDatabase::hasFamily(QString::fromLatin1(familie))) fehlen.push_back(familie);
    if (fehlen.empty()) return std::nullopt;
    const std::string statt = ersatz.toStdString();
    return Schriftbefund{
        (fehlen.size() == 1
             ? uebersetzt("SIGMORA findet die Schrift »%1« nicht und nimmt ersatzweise »%2«; Texte "
                          "passen dann nicht genau in ihre Felder.\n",
                          sp, {fehlen[0], statt})
             : uebersetzt("SIGMORA findet die Schriften »%1« und »%2« nicht und nimmt ersatzweise "
                          "»%3«; Texte passen dann nicht genau in ihre Felder.\n",
                          sp, {fehlen[0], fehlen[1], statt})) +
            abhilfe,
        false};
}

} // namespace sigmora
