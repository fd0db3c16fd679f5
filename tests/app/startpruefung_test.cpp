/*
 * Feeds startpruefung prepared environments and command lines and checks its answer: no message
 * where Qt can start, otherwise given pieces of text in a given order. The fixture clears the
 * display and platform variables first; a row of a table then adds its own through a second
 * Umgebungsvariablen object that lives for one pass of the loop. The German table goes through
 * pruefen, the English one builds argv itself because it also passes the language. The last
 * concern is scaling: the wish is read, read again while it is switched off, and read once more.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/anwendung.hpp"
#include "app/startpruefung.hpp"
#include "tests/support/umgebungsvariablen.hpp"

namespace sigmora {
// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// Skalenwunsch. An unset field prints as a dash and a set but empty one as »«, which keeps the two
// apart in a failure. The value expected in the scaling test prints as »1.5« »eDP-1=2;HDMI-1=1«
// »1« - »auto«.
void PrintTo(const Skalenwunsch& w, std::ostream* aus)
{
    for (const auto* v : {&w.scale_factor, &w.screen_scale_factors, &w.enable_highdpi_scaling,
                          &w.auto_screen_scale_factor, &w.device_pixel_ratio})
        *aus << (*v ? "»" + **v + "« " : std::string("- "));
}
} // namespace sigmora

using namespace sigmora;

namespace {

// A display number no X server serves here: no socket, no lock file, no abstract socket.
std::string freie_anzeige()
{
    // Read once, before the search. If /proc/net/unix cannot be read, the text stays empty and
    // just the two file checks below decide.
    std::stringstream sockets;
    sockets << std::ifstream("/proc/net/unix").rdbuf();
    // The search has no upper end: with a lock file for 87 and nothing for 88 the result is ":88".
    for (int n = 87;; ++n) {
        const std::string pfad = "/tmp/.X11-unix/X" + std::to_string(n);
        // The kernel lists abstract sockets with a leading @, and the path ends the line. The
        // newline in the search text keeps display 87 from matching an entry for 870.
        if (std::filesystem::exists(pfad) ||
            std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") ||
            sockets.str().find("@" + pfad + "\n") != std::string::npos)
            continue;
        // No host before the colon means this computer. The tests cut the colon off with substr(1)
        // to get the bare number for the message.
        return ":" + std::to_string(n);
    }
}

// The two spaces in front and the newline at the end are compared too: the message has to show the
// call indented and with nothing after it on its line.
const std::string xvfb = "  xvfb-run -a -s \"-screen 0 1024x768x24\" sigmora\n";

// Every case starts from a session without any screen; the fixture restores the real one.
struct Startpruefung : ::testing::Test {
    Umgebungsvariablen umgebung;
    void SetUp() override
    {
        // The platform and plugin variables go as well as the displays, since a value from the
        // developer's session would change which platform is chosen or where it is searched. Null
        // differs from an empty text here; the table has its own row for an empty DISPLAY.
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
                              "QT_QPA_PLATFORM", "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_PLUGIN_PATH"})
            umgebung.setzen(v, nullptr);
    }
};

// Builds argc and argv as main receives them: {"-display", ":87"} becomes argc 3 with "sigmora",
// "-display", ":87" and a closing null. The vector is taken by value because the program name is
// put in front.
Startbefund pruefen(std::vector<std::string> argumente)
{
    // Must come before the pointers are collected, because inserting moves the strings and would
    // leave earlier c_str() results dangling.
    argumente.insert(argumente.begin(), "sigmora");
    std::vector<const char*> argv;
    for (const auto& a : argumente) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    return startpruefung(static_cast<int>(argumente.size()), argv.data());
}

} // namespace

TEST_F(Startpruefung, FolgtQtsWahlDerPlattformUndNenntUrsacheUndAbhilfe)
{
    // Looked up once, so that the environment of a row and the text expected from it name the same
    // display.
    const std::string frei = freie_anzeige();
    const std::string nummer = frei.substr(1);
    // The search for the pieces of folge goes forward only, so their order is part of the
    // expectation. The flag xvfb_hinweis is checked both ways: a platform name that does not exist
    // must not lead to the advice about a virtual screen.
    const struct {
        std::vector<std::pair<std::string, std::string>> umgebung;
        std::vector<std::string> argumente;
        std::vector<std::string> folge; // in this order in the message; empty: Qt can start
        bool xvfb_hinweis;
    } faelle[] = {
        // No screen at all, as before: the call with a virtual screen.
        {{},
         {},
         {"kein Bildschirm eingestellt (DISPLAY und WAYLAND_DISPLAY sind leer)", "ssh -X", xvfb},
         true},
        {{{"DISPLAY", ""}}, {}, {"kein Bildschirm eingestellt", xvfb}, true},
        // X11: a display where nobody listens, an unknown host, a malformed name.
        {{{"DISPLAY", frei}},
         {},
         {"»" + frei + "« (DISPLAY)", "kein X-Server mit der Nummer " + nummer,
          "Prüfen Sie DISPLAY", xvfb},
         true},
        {{{"DISPLAY", "nohost.invalid:0"}},
         {},
         {"»nohost.invalid:0«", "der Rechner »nohost.invalid« ist nicht erreichbar", xvfb},
         true},
        {{{"DISPLAY", "ohne-doppelpunkt"}}, {}, {"»ohne-doppelpunkt«", "Name ist ungültig"}, true},
        {{}, {"-display", frei}, {"»" + frei + "« (Option -display)", "die Option -display"}, true},
        {{{"QT_QPA_PLATFORM", "xcb"}}, {}, {"keinen X-Bildschirm", "DISPLAY ist leer"}, true},
        // A Wayland session comes first, then X11, as in Qt 6.4; both causes are named.
        {{{"WAYLAND_DISPLAY", "wayland-sigmora-test"}},
         {},
         {"»wayland-sigmora-test« (WAYLAND_DISPLAY)", "DISPLAY ist leer", xvfb},
         true},
        {{{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", frei}},
         {},
         {"»wayland-0«", "»" + frei + "«"},
         true},
        // Platforms by name: unknown ones fail and list what there is; the first that exists
        // wins, case does not matter, options after the colon neither.
        {{{"QT_QPA_PLATFORM", "bogus"}},
         {},
         {"»bogus« (aus QT_QPA_PLATFORM)", "kein Qt-Plattformmodul", "offscreen", "xcb",
          "Lassen Sie QT_QPA_PLATFORM leer"},
         false},
        {{{"QT_QPA_PLATFORM", "bogus"}, {"QT_QPA_PLATFORM_PLUGIN_PATH", "/tmp"}},
         {},
         {"gesucht in /tmp, "},
         false},
        {{{"QT_QPA_PLATFORM", "bogus;offscreen"}}, {}, {}, false},
        {{{"QT_QPA_PLATFORM", "OFFSCREEN"}}, {}, {}, false},
        {{{"QT_QPA_PLATFORM", "offscreen:configfile=/nirgends.json"}}, {}, {}, false},
        // The option -platform counts before QT_QPA_PLATFORM, with one dash or two.
        {{}, {"--platform", "offscreen"}, {}, false},
        {{{"QT_QPA_PLATFORM", "offscreen"}},
         {"-platform", "bogus"},
         {"»bogus« (aus der Option -platform)", "Lassen Sie die Option -platform weg"},
         false},
    };
    for (const auto& fall : faelle) {
        // Declared inside the loop so that the variables of a row are undone before the next one.
        // With a longer life, the DISPLAY of one row would still be set in rows that expect it to
        // be empty.
        Umgebungsvariablen zeile;
        std::string name;
        for (const auto& [v, w] : fall.umgebung) {
            zeile.setzen(v, w.c_str());
            name += v + "=" + w + " ";
        }
        for (const auto& a : fall.argumente) name += a + " ";
        const Startbefund befund = pruefen(fall.argumente);
        if (fall.folge.empty()) {
            // The message is dereferenced only when the expectation fails, and then it holds a
            // value.
            EXPECT_FALSE(befund.meldung) << name << "\n" << *befund.meldung;
            continue;
        }
        // An assertion rather than an expectation, as the next line dereferences the message. A
        // failure here ends the whole test, including the rows that follow.
        ASSERT_TRUE(befund.meldung) << name;
        const std::string& text = *befund.meldung;
        std::size_t ab = 0;
        for (const auto& teil : fall.folge) {
            const std::size_t stelle = text.find(teil, ab);
            EXPECT_NE(stelle, std::string::npos) << name << "fehlt: " << teil << "\n" << text;
            // The search resumes behind the piece just found. A missing piece leaves the position
            // alone, so the later ones are still looked for and reported. The row with
            // XDG_SESSION_TYPE thus passes only if »wayland-0« stands before the X display.
            if (stelle != std::string::npos) ab = stelle + teil.size();
        }
        EXPECT_EQ(text.find("xvfb-run") != std::string::npos, fall.xvfb_hinweis) << name << text;
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        EXPECT_EQ(text.rfind("SIGMORA ", 0), 0u) << text;
        EXPECT_EQ(text.back(), '\n');
        EXPECT_FALSE(befund.x_verbindung);
    }
}

TEST_F(Startpruefung, UmgebungMerktDenSkalenwunschUndSchaltetIhnAb)
{
    const struct {
        const char* name;
        const char* wert;
    } wunsch[] = {
        {"QT_SCALE_FACTOR", "1.5"},         {"QT_SCREEN_SCALE_FACTORS", "eDP-1=2;HDMI-1=1"},
        {"QT_ENABLE_HIGHDPI_SCALING", "1"}, {"QT_AUTO_SCREEN_SCALE_FACTOR", nullptr},
        {"QT_DEVICE_PIXEL_RATIO", "auto"},
    };
    // The null entry leaves its variable unset, which has to come back as nullopt and not as an
    // empty text.
    for (const auto& w : wunsch) umgebung.setzen(w.name, w.wert);
    const Skalenwunsch soll{"1.5", "eDP-1=2;HDMI-1=1", "1", std::nullopt, "auto"};
    EXPECT_EQ(skalenwunsch_lesen(), soll);
    // The order of the calls matters: umgebung_vorbereiten returns the wish as it was and then
    // changes the environment. Called before the plain reading above, it would make that one fail.
    // Afterwards "1.5" and the factors per screen are gone, and "1" has become "0" rather than
    // unset.
    EXPECT_EQ(umgebung_vorbereiten(), soll);
    // Qt 6 reads the first three; afterwards none of them asks for scaling any more.
    EXPECT_EQ(skalenwunsch_lesen(),
              (Skalenwunsch{std::nullopt, std::nullopt, "0", std::nullopt, "auto"}));
}

// Started with --sprache en (or English chosen before), the same causes in English: the
// display or platform, the cause and what to do, and no German word in between.
TEST_F(Startpruefung, AufEnglischDieselbenUrsachen)
{
    const std::string frei = freie_anzeige();
    const struct {
        std::vector<std::pair<std::string, std::string>> umgebung;
        std::vector<std::string> argumente;
        std::vector<std::string> folge;
    } faelle[] = {
        {{}, {}, {"no display is set (DISPLAY and WAYLAND_DISPLAY are empty)", "ssh -X", xvfb}},
        {{{"DISPLAY", frei}},
         {},
         {"cannot open the X display “" + frei + "” (DISPLAY)",
          "no X server with the number " + frei.substr(1) + " runs on this computer",
          "Check DISPLAY", "Without a desktop SIGMORA runs with a virtual screen:\n", xvfb}},
        {{{"DISPLAY", "nohost.invalid:0"}},
         {},
         {"the computer “nohost.invalid” cannot be reached"}},
        {{{"DISPLAY", "ohne-doppelpunkt"}}, {}, {"the name is not valid", "“host:0”"}},
        {{}, {"-display", frei}, {"(option -display)", "Check the option -display"}},
        {{{"QT_QPA_PLATFORM", "xcb"}}, {}, {"cannot open an X display: DISPLAY is empty"}},
        {{{"WAYLAND_DISPLAY", "wayland-sigmora-test"}},
         {},
         {"cannot use the Wayland session “wayland-sigmora-test” (WAYLAND_DISPLAY)",
          "DISPLAY is empty"}},
        {{{"QT_QPA_PLATFORM", "bogus"}},
         {},
         {"cannot load the Qt platform “bogus” (from QT_QPA_PLATFORM)", "There are: ", "offscreen",
          "(searched in ", "Leave QT_QPA_PLATFORM empty"}},
        {{{"QT_QPA_PLATFORM", "offscreen"}},
         {"-platform", "bogus"},
         {"“bogus” (from the option -platform)", "Leave out the option -platform"}},
    };
    for (const auto& fall : faelle) {
        Umgebungsvariablen zeile;
        std::string name;
        for (const auto& [v, w] : fall.umgebung) {
            zeile.setzen(v, w.c_str());
            name += v + "=" + w + " ";
        }
        std::vector<const char*> argv = {"sigmora"};
        for (const auto& a : fall.argumente) {
            argv.push_back(a.c_str());
            name += a + " ";
        }
        argv.push_back(nullptr);
        // The closing null is already in the vector, hence the minus one: "-display" and a name
        // give four entries and argc 3.
        const Startbefund befund =
            startpruefung(static_cast<int>(argv.size()) - 1, argv.data(), Sprache::englisch);
        ASSERT_TRUE(befund.meldung) << name;
        const std::string& text = *befund.meldung;
        std::size_t ab = 0;
        for (const auto& teil : fall.folge) {
            const std::size_t stelle = text.find(teil, ab);
            EXPECT_NE(stelle, std::string::npos) << name << "missing: " << teil << "\n" << text;
            if (stelle != std::string::npos) ab = stelle + teil.size();
        }
        // Fragments instead of whole words catch inflected forms as well. The umlauts are strings
        // because each takes several bytes in UTF-8. The names used in the table contain none of
        // these fragments, so a hit comes from the message itself.
        for (const char* deutsch : {"»", "Sie ", " nicht", " kein", "Bildschirm", "ä", "ö", "ü"})
            EXPECT_EQ(text.find(deutsch), std::string::npos) << name << deutsch << "\n" << text;
        EXPECT_EQ(text.rfind("SIGMORA ", 0), 0u) << text;
    }
}
