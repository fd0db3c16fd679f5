// The window on a desktop that enlarges: twice as large and sharp where it fits, the
// specified layout where it does not.
#include <gtest/gtest.h>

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
        {wunsch({}), 96, 1.0},          {wunsch({}), 120, 1.0},
        {wunsch({}), 192, 2.0},         {wunsch("2"), 96, 2.0},
        {wunsch("1,5"), 96, 1.0}, // not a number Qt would read either
        {wunsch({}, "2"), 96, 2.0},     {wunsch({}, "DP-1=2.5;HDMI-1=1"), 96, 2.5},
        {wunsch({}, {}, "3"), 96, 3.0}, {wunsch("100"), 96, 1.0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(desktop_skala(f.wunsch, f.dpi), f.skala)
            << f.wunsch.scale_factor.value_or("-") << " " << f.dpi;
}

TEST(Skalierung, FensterWaechstNurWennEsPasst)
{
    const struct {
        Bildschirmdaten schirm;
        QSize groesse;
        double massstab;
        std::size_t boxen; // start-up information boxes
    } faelle[] = {
        {{2048, 1536, 96, 2.0}, {2036, 1430}, 2.0, 0},
        {{2048, 1536, 192, 2.0}, {2036, 1430}, 2.0, 0},
        {{3840, 2160, 96, 2.0}, {2036, 1430}, 2.0, 0},
        {{1024, 768, 96, 2.0}, {1018, 715}, 1.0, 0},
        {{1024, 768, 192, 2.0}, {1018, 715}, 1.0, 1},
        {{1024, 768, 120, 1.25}, {1018, 715}, 1.0, 1},
    };
    for (const auto& f : faelle) {
        Testfenster w(f.schirm);
        ASSERT_TRUE(w.zeigen());
        EXPECT_EQ(w.f.size(), f.groesse) << f.schirm.breite << " " << f.schirm.dpi_x;
        EXPECT_EQ(w.f.massstab(), f.massstab);
        EXPECT_EQ(w.dialoge.boxen.size(), f.boxen);
        // The controls grow with the window.
        EXPECT_EQ(knopf(w.f, "B_einzel")->geometry(),
                  QRect(QPoint(934, 258) * f.massstab, QSize(80, 45) * f.massstab));
    }
}
