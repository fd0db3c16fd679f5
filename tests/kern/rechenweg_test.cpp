/*
 * Parses the exported calculation tables back from their CSV text and holds every product and sum
 * against values computed directly from the sampled signals. In the German tests the text goes
 * through zeilen, which checks the byte order mark and cuts rows into fields, and then through
 * zahl, which accepts one strict number form. The expected values come from arrays filled by
 * signal_berechnen and eia_berechnen, combined by beitrag and faltungssumme. The English test
 * skips the parsing and compares text with the German export, so it relies on the German tests for
 * the numbers themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <regex>
#include <sstream>

#include "export/rechenweg.hpp"
#include "signals/faltungssumme.hpp"
#include "signals/signale.hpp"

using namespace sigmora;

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";

// The fields of each line, after the byte order mark that must open the text.
std::vector<std::vector<std::string>> zeilen(const std::string& csv)
{
    // A text shorter than the mark also ends here, since compare clamps the length and reports a
    // difference. The exception fails the running test.
    if (csv.compare(0, bom.size(), bom) != 0) throw std::runtime_error("keine BOM: " + csv);
    std::vector<std::vector<std::string>> t;
    std::istringstream s(csv.substr(bom.size()));
    // getline drops the '\n', and a final '\n' adds no empty row, so the row count equals the
    // number of lines. A '\r' would stay in the last field.
    for (std::string zeile; std::getline(s, zeile);) {
        std::vector<std::string> felder;
        std::size_t anfang = 0;
        for (std::size_t p; (p = zeile.find(';', anfang)) != std::string::npos; anfang = p + 1)
            felder.push_back(zeile.substr(anfang, p - anfang));
        // The rest after the last ';' is a field even when empty: "a;;" gives three fields, which
        // keeps blank cells countable.
        felder.push_back(zeile.substr(anfang));
        t.push_back(felder);
    }
    return t;
}

// A number as a German spreadsheet reads it: decimal comma and exactly four places.
long double zahl(const std::string& text)
{
    // regex_match must cover the whole text, so an empty cell, a blank, a plus sign or "12,5" is
    // refused. Static, because the pattern is compiled once and used for hundreds of cells.
    static const std::regex form("-?[0-9]+,[0-9]{4}");
    if (!std::regex_match(text, form)) throw std::runtime_error("keine Zahl: »" + text + "«");
    std::string punkt = text;
    // The form guarantees a comma, so find cannot miss. from_chars takes only a point, whatever
    // the locale.
    punkt[punkt.find(',')] = '.';
    long double v = 0;
    std::from_chars(punkt.data(), punkt.data() + punkt.size(), v);
    return v;
}

// Rounded to four places, a number is off by half the last place at most.
constexpr long double halbe_stelle = 0.00005L;

} // namespace

TEST(Rechenweg, ZeilenUndSummeGleichDerFaltungssumme)
{
    // The six cases use each input signal and each response once. The times lie on both sides of
    // the seven-pulse limit. In the notation the first flag chooses round or square brackets, the
    // second the letters e and a or x and y.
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
         "Impuls i;Eingang e(i);Antwort g(0-i);Produkt e(i)·g(0-i)",
         "Summe a(0)"},
        {2,
         5,
         3,
         {false, true},
         "Impuls i;Eingang e[i];Antwort g[3-i];Produkt e[i]·g[3-i]",
         "Summe a[3]"},
        {3,
         4,
         6,
         {true, false},
         "Impuls i;Eingang x(i);Antwort g(6-i);Produkt x(i)·g(6-i)",
         "Summe y(6)"},
        {6,
         6,
         7,
         {false, false},
         "Impuls i;Eingang x[i];Antwort g[7-i];Produkt x[i]·g[7-i]",
         "Summe y[7]"},
        {4,
         2,
         30,
         {true, true},
         "Impuls i;Eingang e(i);Antwort g(30-i);Produkt e(i)·g(30-i)",
         "Summe a(30)"},
        {5,
         3,
         55,
         {false, true},
         "Impuls i;Eingang e[i];Antwort g[55-i];Produkt e[i]·g[55-i]",
         "Summe a[55]"},
    };
    for (const auto& f : faelle) {
        const std::string csv = rechenweg_csv(f.e, f.g, f.z, f.schreibweise);
        Abtastwerte e, g;
        signal_berechnen(f.e, e);
        eia_berechnen(f.g, g);
        const auto t = zeilen(csv);
        // Pulses run from 0 to the chosen time but not past 6: time 3 gives four rows, times 6, 7
        // and 55 give seven.
        const int pulse = std::min(f.z, 6) + 1;
        // Two more rows are the header and the sum. This must be an ASSERT, because the indexing
        // below would otherwise run past the end of t.
        ASSERT_EQ(t.size(), static_cast<std::size_t>(pulse + 2)) << csv;
        EXPECT_EQ(csv.back(), '\n');
        EXPECT_EQ(csv.find('\r'), std::string::npos);
        for (const auto& zeile : t) ASSERT_EQ(zeile.size(), 4u) << csv;
        EXPECT_EQ(t[0][0] + ";" + t[0][1] + ";" + t[0][2] + ";" + t[0][3], f.kopf);
        for (int i = 0; i < pulse; ++i) {
            const auto& zeile = t[i + 1];
            EXPECT_EQ(zeile[0], std::to_string(i));
            // Read back, every number is the program's own, rounded to four places.
            EXPECT_NEAR(zahl(zeile[1]), e[5L * i + 1], halbe_stelle) << csv;
            // Time step k sits at sample 5k + 1. The response is read mirrored: at z = 7, pulse 6
            // takes step 1, sample 6. As i never exceeds z, the index stays at 1 or above.
            EXPECT_NEAR(zahl(zeile[2]), g[5L * (f.z - i) + 1], halbe_stelle) << csv;
            EXPECT_NEAR(zahl(zeile[3]), beitrag(g, e, f.z, i), halbe_stelle) << csv;
        }
        const auto& letzte = t.back();
        EXPECT_EQ(letzte[0], f.summe);
        EXPECT_EQ(letzte[1] + letzte[2], "");
        // Half a place is enough only if the sum is rounded once from its full value; adding seven
        // rounded products could drift further.
        EXPECT_NEAR(zahl(letzte[3]), faltungssumme(g, e, f.z), halbe_stelle) << csv;
    }
}

TEST(Rechenweg, AusserhalbDerBereicheAbgelehnt)
{
    // Each case leaves one range by a single step while the other two arguments stay valid:
    // signals and responses run from 1 to 6, times from 0 to 55.
    const struct {
        int e, g, z;
    } faelle[] = {{0, 1, 0}, {7, 1, 0}, {1, 0, 0}, {1, 7, 0}, {1, 1, -1}, {1, 1, 56}};
    for (auto [e, g, z] : faelle)
        EXPECT_THROW(rechenweg_csv(e, g, z, {}), std::out_of_range) << e << " " << g << " " << z;
}

TEST(Rechenweg, AlleSchritteEineZeileJeSchritt)
{
    const struct {
        int e, g;
        Schreibweise schreibweise;
        const char* kopf;
    } faelle[] = {
        {3,
         2,
         {true, true},
         "t;e(t);g(t);e(0)·g(t-0);e(1)·g(t-1);e(2)·g(t-2);e(3)·g(t-3);e(4)·g(t-4);e(5)·g(t-5);"
         "e(6)·g(t-6);a(t)"},
        {5,
         6,
         {false, false},
         "k;x[k];g[k];x[0]·g[k-0];x[1]·g[k-1];x[2]·g[k-2];x[3]·g[k-3];x[4]·g[k-4];x[5]·g[k-5];"
         "x[6]·g[k-6];y[k]"},
    };
    for (const auto& f : faelle) {
        const std::string csv = rechenweg_alle_csv(f.e, f.g, f.schreibweise);
        Abtastwerte e, g;
        signal_berechnen(f.e, e);
        eia_berechnen(f.g, g);
        const auto t = zeilen(csv);
        // One header and 56 rows for the times 0 to 55.
        ASSERT_EQ(t.size(), 57u) << csv;
        std::string kopf = t[0][0];
        for (std::size_t k = 1; k < t[0].size(); ++k) kopf += ";" + t[0][k];
        EXPECT_EQ(kopf, f.kopf);
        for (int z = 0; z <= 55; ++z) {
            const auto& zeile = t[static_cast<std::size_t>(z) + 1];
            // Time, input, response, seven products and the sum make eleven columns; the products
            // fill columns 3 to 9.
            ASSERT_EQ(zeile.size(), 11u) << csv;
            EXPECT_EQ(zeile[0], std::to_string(z));
            EXPECT_NEAR(zahl(zeile[1]), e[5L * z + 1], halbe_stelle);
            EXPECT_NEAR(zahl(zeile[2]), g[5L * z + 1], halbe_stelle);
            long double summe = 0;
            for (int i = 0; i <= 6; ++i) {
                const std::string& produkt = zeile[static_cast<std::size_t>(i) + 3];
                // A pulse later than the current time must leave its cell empty, not show zero: at
                // time 2, pulses 3 to 6 are blank. The continue also keeps zahl from throwing on
                // the empty text.
                if (i > z) {
                    EXPECT_EQ(produkt, "") << "Zeit " << z << ", Impuls " << i;
                    continue;
                }
                EXPECT_NEAR(zahl(produkt), beitrag(g, e, z, i), halbe_stelle);
                summe += zahl(produkt);
            }
            EXPECT_NEAR(zahl(zeile[10]), faltungssumme(g, e, z), halbe_stelle);
            // The rows add up on the sheet, up to the rounding of each product.
            EXPECT_NEAR(summe, zahl(zeile[10]), 8 * halbe_stelle);
        }
    }
    EXPECT_THROW(rechenweg_alle_csv(7, 1, {}), std::out_of_range);
}

TEST(Rechenweg, ZahlenMitKommaUndVierStellen)
{
    // A value that rounds to zero must lose its minus sign; zahl would accept "-0,0000", so the
    // table tests would not notice it. The halves are exact in binary: 0.03125 is 312.5 last
    // places and goes to 312, 0.09375 is 937.5 and goes to 938.
    const struct {
        long double wert;
        const char* text;
    } faelle[] = {
        {0.25L, "0,2500"},
        {-1.5L, "-1,5000"},
        {12.0L, "12,0000"},
        {1.23456L, "1,2346"},
        {0.0L, "0,0000"},
        {-0.0L, "0,0000"},
        {-0.00004L, "0,0000"},
        {-0.00006L, "-0,0001"},
        // Exact halves round to the even place.
        {0.03125L, "0,0312"},
        {0.09375L, "0,0938"},
        {-0.03125L, "-0,0312"},
    };
    for (const auto& f : faelle) EXPECT_EQ(csv_zahl(f.wert), f.text) << static_cast<double>(f.wert);
}

// In English the same numbers in the form English spreadsheets read: every row is the German
// one with a decimal point and ',' between the fields; the header has the English scene's letters.
TEST(Rechenweg, EnglischDieselbenZahlenMitPunktUndKomma)
{
    // Decimal commas must turn into points before the semicolons turn into commas, or the new
    // separators would become points too: "0,2500;1,0000" becomes "0.2500,1.0000".
    const auto englisch_geschrieben = [](std::string deutsch) {
        std::replace(deutsch.begin(), deutsch.end(), ',', '.');
        std::replace(deutsch.begin(), deutsch.end(), ';', ',');
        return deutsch;
    };
    // Cutting after the first '\n' removes the byte order mark along with the header.
    const auto ohne_kopf = [](const std::string& csv) { return csv.substr(csv.find('\n') + 1); };
    const struct {
        int e, g, z;
        bool kont, ea;
        const char* kopf;
        const char* summe; // nullptr: all steps
    } faelle[] = {
        {2, 5, 3, true, true, "Pulse i,Input x(i),Response h(3-i),Product x(i)·h(3-i)",
         "Sum y(3),,,"},
        {3, 4, 30, false, false, "Pulse i,Input u[i],Response g[30-i],Product u[i]·g[30-i]",
         "Sum y[30],,,"},
        {6, 1, 0, true, true,
         "t,x(t),h(t),x(0)·h(t-0),x(1)·h(t-1),x(2)·h(t-2),x(3)·h(t-3),x(4)·h(t-4),x(5)·h(t-5),"
         "x(6)·h(t-6),y(t)",
         nullptr},
        {4, 2, 0, false, false,
         "k,u[k],g[k],u[0]·g[k-0],u[1]·g[k-1],u[2]·g[k-2],u[3]·g[k-3],u[4]·g[k-4],u[5]·g[k-5],"
         "u[6]·g[k-6],y[k]",
         nullptr},
    };
    for (const auto& f : faelle) {
        // Both notations share the flags, so the two texts differ by language alone.
        const Schreibweise de{f.kont, f.ea}, en{f.kont, f.ea, Sprache::englisch};
        const std::string deutsch =
            f.summe ? rechenweg_csv(f.e, f.g, f.z, de) : rechenweg_alle_csv(f.e, f.g, de);
        const std::string englisch =
            f.summe ? rechenweg_csv(f.e, f.g, f.z, en) : rechenweg_alle_csv(f.e, f.g, en);
        EXPECT_EQ(englisch.substr(0, bom.size()), bom);
        EXPECT_EQ(englisch.substr(bom.size(), englisch.find('\n') - bom.size()), f.kopf);
        std::string rumpf = ohne_kopf(englisch);
        if (f.summe) {
            // The sum's row names the output in the English letters.
            const std::size_t letzte = rumpf.rfind('\n', rumpf.size() - 2) + 1;
            EXPECT_EQ(rumpf.compare(letzte, std::string(f.summe).size(), f.summe), 0) << rumpf;
            rumpf = rumpf.substr(0, letzte);
            const std::string d = ohne_kopf(deutsch);
            // The German sum row is cut off as well, because its label differs by more than
            // separators. Searching from size - 2 skips the final '\n' and finds the one before
            // the last row.
            EXPECT_EQ(rumpf, englisch_geschrieben(d.substr(0, d.rfind('\n', d.size() - 2) + 1)));
        } else {
            EXPECT_EQ(rumpf, englisch_geschrieben(ohne_kopf(deutsch)));
        }
    }
    EXPECT_EQ(csv_zahl(-0.00004L, Sprache::englisch), "0.0000");
    EXPECT_EQ(csv_zahl(0.09375L, Sprache::englisch), "0.0938");
}
