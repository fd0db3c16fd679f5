#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sys/stat.h>

#include "export/bitmapexport.hpp"
#include "tests/support/arbeitsverzeichnis.hpp"
#include "tests/support/dateigrenze.hpp"

using namespace sigmora;
namespace fs = std::filesystem;

namespace {

std::string name_von(int n)
{
    char s[16];
    std::snprintf(s, sizeof s, "SIGMORA_%02d.BMP", n);
    return s;
}

void datei(const fs::path& pfad, const std::string& inhalt)
{
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

std::string lesen(const fs::path& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

enum class Belegung { datei, verzeichnis, unlesbar, verwaiste_verknuepfung };

void belegen(const fs::path& pfad, Belegung art)
{
    switch (art) {
    case Belegung::datei: datei(pfad, "alt"); break;
    case Belegung::verzeichnis: fs::create_directory(pfad); break;
    case Belegung::unlesbar:
        datei(pfad, "alt");
        fs::permissions(pfad, fs::perms::owner_write, fs::perm_options::replace);
        break;
    case Belegung::verwaiste_verknuepfung: fs::create_symlink("gibt-es-nicht", pfad); break;
    }
}

} // namespace

TEST(BitmapDateiname, ZweistelligMitFuehrenderNull)
{
    const struct {
        int n;
        const char* name;
    } faelle[] = {{1, "SIGMORA_01.BMP"},
                  {9, "SIGMORA_09.BMP"},
                  {10, "SIGMORA_10.BMP"},
                  {99, "SIGMORA_99.BMP"}};
    for (auto [n, name] : faelle) EXPECT_EQ(bitmap_dateiname(n), name);
    EXPECT_THROW(bitmap_dateiname(0), std::out_of_range);
    EXPECT_THROW(bitmap_dateiname(100), std::out_of_range);
}

TEST(FreieBitmapNummer, ErsteNichtBelegteNummer)
{
    auto bereich = [](int von, int bis, Belegung art = Belegung::datei) {
        std::vector<std::pair<int, Belegung>> v;
        for (int n = von; n <= bis; ++n) v.push_back({n, art});
        return v;
    };
    auto alle_ausser = [&](int frei) {
        auto v = bereich(1, frei - 1);
        for (auto e : bereich(frei + 1, 99)) v.push_back(e);
        return v;
    };
    const struct {
        const char* fall;
        std::vector<std::pair<int, Belegung>> belegt;
        std::optional<int> erwartet;
    } faelle[] = {
        {"leer", {}, 1},
        {"01 und 03", {{1, Belegung::datei}, {3, Belegung::datei}}, 2},
        {"01 bis 09", bereich(1, 9), 10},
        {"alle", bereich(1, 99), std::nullopt},
        {"57 gelöscht", alle_ausser(57), 57},
        {"Verzeichnis", {{1, Belegung::verzeichnis}}, 2},
        {"unlesbare Datei", {{1, Belegung::unlesbar}, {2, Belegung::unlesbar}}, 3},
        {"verwaiste Verknüpfung", {{1, Belegung::verwaiste_verknuepfung}}, 2},
    };
    for (const auto& f : faelle) {
        TempVerzeichnis tmp;
        for (auto [n, art] : f.belegt) belegen(tmp.pfad / name_von(n), art);
        datei(tmp.pfad / "sigmora_01.bmp", ""); // other spellings do not take a name
        EXPECT_EQ(freie_bitmap_nummer(tmp.pfad), f.erwartet) << f.fall;
    }
}

TEST(BmpKodieren, KopfUndZeilenNachFormat)
{
    // 3 × 2 pixels: rows padded from 9 to 12 bytes, bottom row first, blue-green-red.
    const std::uint32_t pixel[] = {0xFF102030, 0xFF405060, 0xFF708090, 0,
                                   0xFFA0B0C0, 0xFFD0E0F0, 0xFF010203, 0};
    const auto b = bmp_kodieren(3, 2, pixel, 4);
    auto feld = [&](std::size_t stelle, int bytes) {
        std::uint32_t w = 0;
        for (int i = bytes - 1; i >= 0; --i) w = (w << 8) | b[stelle + i];
        return w;
    };
    ASSERT_EQ(b.size(), 54u + 2 * 12);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(feld(2, 4), b.size());
    EXPECT_EQ(feld(10, 4), 54u);
    EXPECT_EQ(feld(14, 4), 40u);
    EXPECT_EQ(feld(18, 4), 3u);
    EXPECT_EQ(feld(22, 4), 2u);
    EXPECT_EQ(feld(28, 2), 24u);
    EXPECT_EQ(feld(30, 4), 0u);
    const std::vector<std::uint8_t> daten(b.begin() + 54, b.end());
    const std::vector<std::uint8_t> erwartet = {0xC0, 0xB0, 0xA0, 0xF0, 0xE0, 0xD0, 0x03, 0x02,
                                                0x01, 0,    0,    0,    0x30, 0x20, 0x10, 0x60,
                                                0x50, 0x40, 0x90, 0x80, 0x70, 0,    0,    0};
    EXPECT_EQ(daten, erwartet);
}

TEST(NeueDateiSchreiben, LegtGenauDenInhaltAnUndLaesstSonstNichts)
{
    TempVerzeichnis tmp;
    const mode_t maske_vorher = ::umask(022);
    std::vector<std::uint8_t> inhalt(300000);
    for (std::size_t i = 0; i < inhalt.size(); ++i)
        inhalt[i] = static_cast<std::uint8_t>(i * 7 + 3);

    neue_datei_schreiben(tmp.pfad / "SIGMORA_01.BMP", inhalt);
    ::umask(maske_vorher);

    EXPECT_EQ(tmp.eintraege(), std::set<std::string>{"SIGMORA_01.BMP"});
    const std::string gelesen = lesen(tmp.pfad / "SIGMORA_01.BMP");
    EXPECT_TRUE(std::vector<std::uint8_t>(gelesen.begin(), gelesen.end()) == inhalt);
    EXPECT_EQ(fs::status(tmp.pfad / "SIGMORA_01.BMP").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST(NeueDateiSchreiben, FehlschlagErsetztNichtsUndHinterlaesstNichts)
{
    const std::vector<std::uint8_t> inhalt(100000, 0x5A);
    // Each case prepares the directory and returns the target.
    const struct {
        const char* fall;
        std::function<fs::path(const fs::path&)> vorbereiten;
        int fehler;
    } faelle[] = {
        {"Name belegt (Datei)",
         [](const fs::path& d) {
             belegen(d / "SIGMORA_01.BMP", Belegung::datei);
             return d / "SIGMORA_01.BMP";
         },
         EEXIST},
        {"Name belegt (unlesbar)",
         [](const fs::path& d) {
             belegen(d / "SIGMORA_01.BMP", Belegung::unlesbar);
             return d / "SIGMORA_01.BMP";
         },
         EEXIST},
        {"Name belegt (verwaiste Verknüpfung)",
         [](const fs::path& d) {
             belegen(d / "SIGMORA_01.BMP", Belegung::verwaiste_verknuepfung);
             return d / "SIGMORA_01.BMP";
         },
         EEXIST},
        {"Datenträger voll", [](const fs::path& d) { return d / "SIGMORA_01.BMP"; }, EFBIG},
        {"Verzeichnis fehlt", [](const fs::path& d) { return d / "weg" / "SIGMORA_01.BMP"; },
         ENOENT},
    };
    for (const auto& f : faelle) {
        TempVerzeichnis tmp;
        const fs::path ziel = f.vorbereiten(tmp.pfad);
        const auto vorher = tmp.eintraege();
        try {
            std::optional<Dateigrenze> grenze;
            if (f.fehler == EFBIG) grenze.emplace(4096);
            neue_datei_schreiben(ziel, inhalt);
            ADD_FAILURE() << f.fall << ": no failure";
        } catch (const Exportfehler& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("SIGMORA_01.BMP"), std::string::npos) << f.fall << ": " << text;
            EXPECT_NE(text.find(std::strerror(f.fehler)), std::string::npos)
                << f.fall << ": " << text;
        }
        EXPECT_EQ(tmp.eintraege(), vorher) << f.fall;
        if (fs::is_regular_file(fs::symlink_status(ziel))) {
            fs::permissions(ziel, fs::perms::owner_read, fs::perm_options::add);
            EXPECT_EQ(lesen(ziel), "alt") << f.fall;
        }
        EXPECT_FALSE(fs::exists(tmp.pfad / "gibt-es-nicht")) << f.fall;
    }
}
