// The window on a desktop that enlarges: by the desktop's factor and sharp where it fits,
// by the largest factor that fits where it does not, shrunk on screens below 1024x768.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/anwendung.hpp"
#include "tests/support/fenster.hpp"

using namespace sigmora;

namespace {

Skalenwunsch wunsch(std::optional<std::string> faktor, std::optional<std::string> schirme = {},
                    std::optional<std::string> verhaeltnis = {})
{
    Skalenwunsch w;
    w.scale_factor = std::move(faktor);
    w.screen_scale_factors = std::move(schirme);
    w.device_pixel_ratio = std::move(verhaeltnis);
    return w;
}

} // namespace

TEST(Skalierung, WunschDesDesktops)
{
    const struct {
        Skalenwunsch wunsch;
        int dpi;
        double skala;
    } faelle[] = {
        {wunsch({}), 96, 1.0},          {wunsch({}), 120, 1.25},
        {wunsch({}), 144, 1.5},         {wunsch({}), 72, 1.0},
        {wunsch("1.5"), 144, 1.5},      {wunsch("1.75"), 96, 1.75},
        {wunsch({}), 192, 2.0},         {wunsch("2"), 96, 2.0},
        {wunsch("1,5"), 96, 1.0}, // not a number Qt would read either
        {wunsch({}, "2"), 96, 2.0},     {wunsch({}, "DP-1=2.5;HDMI-1=1"), 96, 2.5},
        {wunsch({}, {}, "3"), 96, 3.0}, {wunsch("100"), 96, 1.0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(desktop_skala(f.wunsch, f.dpi), f.skala)
            << f.wunsch.scale_factor.value_or("-") << " " << f.dpi;
}

TEST(Skalierung, FensterFolgtDemDesktopSoweitEsPasst)
{
    const auto massstab_passend = [](int breite, int hoehe) {
        return std::min((breite - 6) / 1018.0, (hoehe - 28 - 25) / 715.0);
    };
    const struct {
        Bildschirmdaten schirm;
        double massstab;
        std::size_t boxen; // start-up information boxes
    } faelle[] = {
        {{2048, 1536, 96, 2.0}, 2.0, 0},
        {{2048, 1536, 192, 2.0}, 2.0, 0},
        {{3840, 2160, 96, 2.0}, 2.0, 0},
        {{1024, 768, 96, 2.0}, 1.0, 0},
        {{1024, 768, 192, 2.0}, 1.0, 1},
        {{1024, 768, 120, 1.25}, 1.0, 1},
        // Fractional factors where they fit; Xft.dpi 144 asks no more of the user.
        {{2560, 1440, 96, 1.5}, 1.5, 0},
        {{2560, 1440, 144, 1.5}, 1.5, 0},
        {{3840, 2160, 96, 1.75}, 1.75, 0},
        {{1600, 1200, 120, 1.25}, 1.25, 0},
        // Too large for the screen: the largest scale that fits.
        {{1920, 1080, 96, 1.5}, massstab_passend(1920, 1080), 0},
        {{1920, 1080, 96, 2.0}, massstab_passend(1920, 1080), 0},
        {{1920, 1080, 144, 1.5}, massstab_passend(1920, 1080), 0},
        // Smaller than the specified screen: shrunk after the notice.
        {{1280, 720, 96, 1.0}, massstab_passend(1280, 720), 1},
        {{800, 600, 96, 1.0}, massstab_passend(800, 600), 1},
    };
    for (const auto& f : faelle) {
        Testfenster w(f.schirm);
        ASSERT_TRUE(w.zeigen());
        const double s = f.massstab;
        const auto skaliert = [s](int wert) { return static_cast<int>(std::lround(wert * s)); };
        EXPECT_EQ(w.f.size(), QSize(skaliert(1018), skaliert(715)))
            << f.schirm.breite << " " << f.schirm.dpi_x << " " << f.schirm.skala;
        EXPECT_DOUBLE_EQ(w.f.massstab(), s);
        EXPECT_EQ(w.dialoge.boxen.size(), f.boxen);
        // The controls grow or shrink with the window, and all of it stays on the screen.
        EXPECT_EQ(knopf(w.f, "B_einzel")->geometry(),
                  QRect(skaliert(934), skaliert(258), skaliert(1014) - skaliert(934),
                        skaliert(303) - skaliert(258)));
        EXPECT_TRUE(QRect(0, 0, f.schirm.breite, f.schirm.hoehe - 28)
                        .contains(w.f.frameGeometry().adjusted(0, 0, 6, 25)));
        EXPECT_TRUE(w.f.geometry().contains(
            knopf(w.f, "B_beenden")->geometry().translated(w.f.pos()).bottomRight()));
    }
}
