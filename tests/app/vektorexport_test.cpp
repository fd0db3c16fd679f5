// The vector formats show what the PNG shows: each file, rasterised by a program of its own
// (rsvg-convert, pdftoppm), gives the PNG's pixels up to the blending at edges.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/bildexport.hpp"
#include "tests/support/arbeitsverzeichnis.hpp"

using namespace sigmora;
namespace fs = std::filesystem;

namespace {

std::string lesen(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

QImage laden(const fs::path& p)
{
    return QImage(QString::fromStdString(p.string())).convertToFormat(QImage::Format_RGB32);
}

// Runs a rasteriser; its complaint on failure.
std::string rastern(const QString& programm, const QStringList& argumente)
{
    const QString pfad = QStandardPaths::findExecutable(programm);
    if (pfad.isEmpty()) return programm.toStdString() + " fehlt (bauen.sh --tests installiert es)";
    QProcess p;
    p.start(pfad, argumente);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return programm.toStdString() + ": " + p.readAllStandardError().toStdString();
    return {};
}

double zahl_in(std::string_view tag, std::string_view name, double sonst)
{
    const std::string suche = " " + std::string(name) + "=\"";
    std::size_t a = tag.find(suche);
    if (a == std::string_view::npos) {
        const std::string zeile = "\n" + suche.substr(1);
        a = tag.find(zeile);
        if (a == std::string_view::npos) return sonst;
    }
    return std::strtod(std::string(tag.substr(a + suche.size())).c_str(), nullptr);
}

// Where the SVG has text: each letter's cell, a pixel more around it. Two font rasterisers
// hint a glyph differently, so there a stroke may stand a pixel further off.
QImage textzellen(const std::string& svg, QSize flaeche)
{
    QImage maske(flaeche, QImage::Format_Grayscale8);
    maske.fill(0);
    for (std::size_t g = svg.find("<g "); g != std::string::npos; g = svg.find("<g ", g + 1)) {
        const std::size_t g_ende = svg.find('>', g), schluss = svg.find("</g>", g);
        if (g_ende == std::string::npos || schluss == std::string::npos) break;
        const std::string_view kopf = std::string_view(svg).substr(g, g_ende - g);
        double dx = 0, dy = 0;
        if (const std::size_t m = kopf.find("matrix(1,0,0,1,"); m != std::string_view::npos)
            std::sscanf(std::string(kopf.substr(m + 15)).c_str(), "%lf,%lf", &dx, &dy);
        const double gruppengroesse = zahl_in(kopf, "font-size", 13);
        for (std::size_t t = svg.find("<text", g_ende); t < schluss; t = svg.find("<text", t + 1)) {
            const std::size_t t_ende = svg.find('>', t), t_schluss = svg.find("</text>", t);
            const std::string_view tag = std::string_view(svg).substr(t, t_ende - t);
            const double groesse = zahl_in(tag, "font-size", gruppengroesse);
            const double y = dy + zahl_in(tag, "y", 0);
            const std::string_view inhalt =
                std::string_view(svg).substr(t_ende + 1, t_schluss - t_ende - 1);
            std::vector<std::pair<double, double>> zellen; // from x to x
            if (inhalt.find("<tspan") != std::string_view::npos)
                for (std::size_t s = inhalt.find("<tspan"); s != std::string_view::npos;
                     s = inhalt.find("<tspan", s + 1)) {
                    const double x = dx + zahl_in(inhalt.substr(s), "x", 0);
                    zellen.emplace_back(x, x + groesse * 0.62);
                }
            else {
                const double x = dx + zahl_in(tag, "x", 0);
                zellen.emplace_back(x, x + groesse * 0.62 * static_cast<double>(inhalt.size()));
            }
            for (const auto& [x1, x2] : zellen)
                for (int v = std::max(0, static_cast<int>(y - groesse) - 1);
                     v < std::min(flaeche.height(), static_cast<int>(y + groesse * 0.35) + 2); ++v)
                    for (int u = std::max(0, static_cast<int>(x1) - 1);
                         u < std::min(flaeche.width(), static_cast<int>(x2) + 2); ++u)
                        maske.scanLine(v)[u] = 1;
        }
    }
    return maske;
}

// Pixels of `bild` that `vorbild` does not explain as a blend of the colours around: a channel
// beyond the range of its 3x3 neighbourhood there by more than 40 plus half that range (an edge
// one painter blends and the other does not), and beyond the range of its 5x5 neighbourhood by
// more than 40 (a cap or corner one painter ends a pixel further). A stroke missing, or moved
// by more than a pixel, is foreign. In a text cell, where two font rasterisers hint a glyph's
// stroke onto one pixel or blend it over two, the 5x5 range may be left by 160.
int fremde_pixel(const QImage& bild, const QImage& vorbild, const QImage& text, QImage* karte)
{
    const auto kanaele = [](QRgb c) { return std::array<int, 3>{qRed(c), qGreen(c), qBlue(c)}; };
    QImage fremd(bild.size(), QImage::Format_Grayscale8);
    fremd.fill(0);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const int weit = text.constScanLine(y)[x] != 0 ? 160 : 40;
            const std::array<int, 3> k = kanaele(bild.pixel(x, y));
            std::array<int, 3> tief3{255, 255, 255}, hoch3{0, 0, 0}, tief5 = tief3, hoch5 = hoch3;
            for (int v = std::max(0, y - 2); v <= std::min(bild.height() - 1, y + 2); ++v)
                for (int u = std::max(0, x - 2); u <= std::min(bild.width() - 1, x + 2); ++u) {
                    const std::array<int, 3> c = kanaele(vorbild.pixel(u, v));
                    const bool nah = std::abs(u - x) <= 1 && std::abs(v - y) <= 1;
                    for (int i = 0; i < 3; ++i) {
                        tief5[i] = std::min(tief5[i], c[i]), hoch5[i] = std::max(hoch5[i], c[i]);
                        if (nah)
                            tief3[i] = std::min(tief3[i], c[i]),
                            hoch3[i] = std::max(hoch3[i], c[i]);
                    }
                }
            bool gemischt3 = true, gemischt5 = true;
            for (int i = 0; i < 3; ++i) {
                const int t = 40 + (hoch3[i] - tief3[i]) / 2;
                gemischt3 = gemischt3 && k[i] >= tief3[i] - t && k[i] <= hoch3[i] + t;
                gemischt5 = gemischt5 && k[i] >= tief5[i] - weit && k[i] <= hoch5[i] + weit;
            }
            if (!gemischt3 && !gemischt5) fremd.scanLine(y)[x] = 1;
        }
    // One or two such pixels together are a grid dot one painter covers with a curve's blended
    // edge and the other does not, or a wide pen's corner a pixel off; a stroke that differs
    // leaves a run of them.
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            if (!fremd.constScanLine(y)[x]) continue;
            int umher = 0;
            for (int v = std::max(0, y - 1); v <= std::min(bild.height() - 1, y + 1); ++v)
                for (int u = std::max(0, x - 1); u <= std::min(bild.width() - 1, x + 1); ++u)
                    umher += fremd.constScanLine(v)[u];
            if (umher < 3) continue;
            ++n;
            if (karte) karte->setPixel(x, y, qRgb(255, 0, 0));
        }
    return n;
}

} // namespace

TEST(Vektorexport, GerastertGleichtJedesFormatDemPng)
{
    TempVerzeichnis tmp;
    // Where a failure leaves its pictures for a look: SIGMORA_VERGLEICH=<directory>.
    const char* ablage = std::getenv("SIGMORA_VERGLEICH");
    int fall = 0;
    for (bool kont : {true, false})
        for (bool schwarz : {true, false})
            for (bool ea : {true, false})
                for (int zeit : {0, 20, 55}) {
                    ++fall;
                    Exportauftrag a;
                    // Each state another pair, so that all inputs and responses take part.
                    a.wahl_e = 1 + fall % 6;
                    a.wahl_g = 1 + (fall / 6 + fall) % 6;
                    a.kont_modus = kont;
                    a.hg_schwarz = schwarz;
                    a.bez_ea = ea;
                    a.zeit = zeit;
                    const std::string name = "f" + std::to_string(fall);
                    a.datei = tmp.pfad / (name + ".png");
                    ASSERT_TRUE(exportieren(a));
                    const QImage png = laden(a.datei);
                    ASSERT_EQ(png.size(), QSize(928, 715));

                    a.format = Exportformat::svg;
                    a.datei = tmp.pfad / (name + ".svg");
                    ASSERT_TRUE(exportieren(a));
                    const QImage text = textzellen(lesen(a.datei), png.size());
                    const fs::path aus_svg = tmp.pfad / (name + "_svg.png");
                    ASSERT_EQ(rastern("rsvg-convert", {"-w", "928", "-h", "715", "-b", "none", "-o",
                                                       QString::fromStdString(aus_svg.string()),
                                                       QString::fromStdString(a.datei.string())}),
                              "");

                    a.format = Exportformat::pdf;
                    a.datei = tmp.pfad / (name + ".pdf");
                    ASSERT_TRUE(exportieren(a));
                    const fs::path aus_pdf = tmp.pfad / (name + "_pdf");
                    ASSERT_EQ(rastern("pdftoppm", {"-r", "96", "-png", "-singlefile",
                                                   QString::fromStdString(a.datei.string()),
                                                   QString::fromStdString(aus_pdf.string())}),
                              "");

                    for (const fs::path& p : {aus_svg, fs::path(aus_pdf.string() + ".png")}) {
                        const QImage vektor = laden(p);
                        ASSERT_EQ(vektor.size(), png.size()) << p;
                        // The PNG faded, the foreign pixels red on it.
                        QImage karte = png.convertToFormat(QImage::Format_Grayscale8)
                                           .convertToFormat(QImage::Format_RGB32);
                        // Both ways: nothing added, and nothing of the PNG lost.
                        const int zu_viel = fremde_pixel(vektor, png, text, &karte);
                        const int verloren = fremde_pixel(png, vektor, text, &karte);
                        EXPECT_EQ(zu_viel + verloren, 0)
                            << p.filename() << ": Paar " << a.wahl_e << "/" << a.wahl_g
                            << (kont ? " kontinuierlich" : " diskret")
                            << (schwarz ? " schwarz" : " weiss") << (ea ? " e/a" : " x/y")
                            << " Zeit " << zeit << ": " << zu_viel << " Pixel zu viel, " << verloren
                            << " verloren";
                        if (ablage && zu_viel + verloren > 0) {
                            const fs::path ziel = fs::path(ablage) / p.filename();
                            fs::copy_file(p, ziel, fs::copy_options::overwrite_existing);
                            karte.save(QString::fromStdString(ziel.string() + ".karte.png"));
                        }
                    }
                }
}
