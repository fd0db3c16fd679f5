#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

#include "export/rechenweg.hpp"
#include "signals/faltungssumme.hpp"
#include "signals/signale.hpp"

using namespace sigmora;

namespace {

std::vector<std::vector<std::string>> zeilen(const std::string& csv)
{
    std::vector<std::vector<std::string>> t;
    std::istringstream s(csv);
    for (std::string zeile; std::getline(s, zeile);) {
        std::vector<std::string> felder;
        std::size_t anfang = 0;
        for (std::size_t p; (p = zeile.find(';', anfang)) != std::string::npos; anfang = p + 1)
            felder.push_back(zeile.substr(anfang, p - anfang));
        felder.push_back(zeile.substr(anfang));
        t.push_back(felder);
    }
    return t;
}

long double zahl(const std::string& text)
{
    long double v = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (fehler != std::errc() || ende != text.data() + text.size() || text.empty())
        throw std::runtime_error("keine Zahl: »" + text + "«");
    return v;
}

} // namespace

TEST(Rechenweg, ZeilenUndSummeGleichDerFaltungssumme)
{
    const struct {
        int e, g, z;
        Schreibweise schreibweise;
        const char* kopf;
        const char* summe;
    } faelle[] = {
        {1,
         1,
         0,
         {true, true},
         "Impuls i;Eingang e(i);Antwort g(0-i);Produkt e(i)*g(0-i)",
         "Summe a(0)"},
        {2,
         5,
         3,
         {false, true},
         "Impuls i;Eingang e[i];Antwort g[3-i];Produkt e[i]*g[3-i]",
         "Summe a[3]"},
        {3,
         4,
         6,
         {true, false},
         "Impuls i;Eingang x(i);Antwort g(6-i);Produkt x(i)*g(6-i)",
         "Summe y(6)"},
        {6,
         6,
         7,
         {false, false},
         "Impuls i;Eingang x[i];Antwort g[7-i];Produkt x[i]*g[7-i]",
         "Summe y[7]"},
        {4,
         2,
         30,
         {true, true},
         "Impuls i;Eingang e(i);Antwort g(30-i);Produkt e(i)*g(30-i)",
         "Summe a(30)"},
        {5,
         3,
         55,
         {false, true},
         "Impuls i;Eingang e[i];Antwort g[55-i];Produkt e[i]*g[55-i]",
         "Summe a[55]"},
    };
    for (const auto& f : faelle) {
        const std::string csv = rechenweg_csv(f.e, f.g, f.z, f.schreibweise);
        Abtastwerte e, g;
        signal_berechnen(f.e, e);
        eia_berechnen(f.g, g);
        const auto t = zeilen(csv);
        const int pulse = std::min(f.z, 6) + 1;
        ASSERT_EQ(t.size(), static_cast<std::size_t>(pulse + 2)) << csv;
        EXPECT_EQ(csv.back(), '\n');
        for (const auto& zeile : t) ASSERT_EQ(zeile.size(), 4u) << csv;
        EXPECT_EQ(t[0][0] + ";" + t[0][1] + ";" + t[0][2] + ";" + t[0][3], f.kopf);
        for (int i = 0; i < pulse; ++i) {
            const auto& zeile = t[i + 1];
            EXPECT_EQ(zeile[0], std::to_string(i));
            // Read back, every number is the exact long double the program computes with.
            EXPECT_EQ(zahl(zeile[1]), e[5L * i + 1]) << csv;
            EXPECT_EQ(zahl(zeile[2]), g[5L * (f.z - i) + 1]) << csv;
            EXPECT_EQ(zahl(zeile[3]), beitrag(g, e, f.z, i)) << csv;
            for (int k = 1; k <= 3; ++k) EXPECT_NE(zeile[k], "-0") << csv;
        }
        const auto& letzte = t.back();
        EXPECT_EQ(letzte[0], f.summe);
        EXPECT_EQ(letzte[1] + letzte[2], "");
        EXPECT_EQ(zahl(letzte[3]), faltungssumme(g, e, f.z)) << csv;
    }
}

TEST(Rechenweg, AusserhalbDerBereicheAbgelehnt)
{
    const struct {
        int e, g, z;
    } faelle[] = {{0, 1, 0}, {7, 1, 0}, {1, 0, 0}, {1, 7, 0}, {1, 1, -1}, {1, 1, 56}};
    for (auto [e, g, z] : faelle)
        EXPECT_THROW(rechenweg_csv(e, g, z, {}), std::out_of_range) << e << " " << g << " " << z;
}
