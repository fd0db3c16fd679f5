#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startpruefung.hpp"
#include "tests/support/umgebungsvariablen.hpp"

using namespace sigmora;

// The X server of xvfb-run checks its clients' credentials and has one screen.
TEST(StartpruefungX11, VerbindungAbweisungUndBildschirmnummer)
{
    const std::string anzeige = std::getenv("DISPLAY");
    const struct {
        std::vector<std::pair<std::string, std::string>> umgebung;
        std::vector<std::string> folge; // in this order in the message; empty: Qt can start
    } faelle[] = {
        {{}, {}},
        {{{"DISPLAY", anzeige + ".0"}}, {}},
        {{{"XAUTHORITY", "/dev/null"}},
         {"»" + anzeige + "« (DISPLAY)", "weist SIGMORA ab (er meldet »Authorization required",
          "«).\n", "XAUTHORITY"}},
        {{{"DISPLAY", anzeige + ".7"}},
         {"keinen Bildschirm Nummer 7", "(DISPLAY=" + anzeige + ")", "xvfb-run"}},
    };
    for (const auto& fall : faelle) {
        Umgebungsvariablen zeile;
        for (const char* v : {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
            zeile.setzen(v, nullptr);
        std::string name;
        for (const auto& [v, w] : fall.umgebung) {
            zeile.setzen(v, w.c_str());
            name += v + "=" + w + " ";
        }
        const char* argv[] = {"sigmora", nullptr};
        // The server's own words go into the message, not onto stderr.
        testing::internal::CaptureStderr();
        const Startbefund befund = startpruefung(1, argv);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
        // The trial connection stays open exactly when Qt may start.
        EXPECT_EQ(static_cast<bool>(befund.x_verbindung), fall.folge.empty()) << name;
        if (fall.folge.empty()) {
            EXPECT_FALSE(befund.meldung) << name << *befund.meldung;
            continue;
        }
        ASSERT_TRUE(befund.meldung) << name;
        std::size_t ab = 0;
        for (const auto& teil : fall.folge) {
            const std::size_t stelle = befund.meldung->find(teil, ab);
            EXPECT_NE(stelle, std::string::npos) << name << "fehlt: " << teil << "\n"
                                                 << *befund.meldung;
            if (stelle != std::string::npos) ab = stelle + teil.size();
        }
    }
}
