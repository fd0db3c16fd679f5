// The hash guard's walk (werkzeug/pruefsummen.cpp) over the web edition's core, for Node:
// the same states reached by the same buttons, the same hash of each picture, so that its
// output must equal tests/daten/pruefsummen.txt (and _en with --sprache en).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "web/gesicht.hpp"

using namespace sigmora;

namespace {

struct Hash {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    void mischen(std::uint64_t w)
    {
        h ^= w;
        h *= 0x100000001b3ULL;
        h ^= h >> 29;
    }
    void bytes(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(p);
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, b + i, 8);
            mischen(w);
        }
        for (; i < n; ++i) mischen(b[i]);
    }
};

std::uint64_t bild_hash(const RasterLeinwand& r)
{
    Hash h;
    for (int y = 0; y < r.hoehe(); ++y)
        h.bytes(r.pixel() + static_cast<std::ptrdiff_t>(y) * r.spanne(),
                static_cast<std::size_t>(r.breite()) * 4);
    return h.h;
}

std::string farbe_name(Farbe f)
{
    char b[8];
    std::snprintf(b, sizeof b, "#%02x%02x%02x", f & 0xFF, (f >> 8) & 0xFF, (f >> 16) & 0xFF);
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    bool schritte = false;
    Sprache sprache = Sprache::deutsch;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--schritte") == 0) schritte = true;
        if (std::strcmp(argv[i], "--sprache") == 0 && i + 1 < argc)
            sprache = sprache_aus_kuerzel(argv[++i]).value_or(Sprache::deutsch);
    }
    Gesicht f;
    const Anzeigezustand& z = f.steuerung.zustand();
    // The language is chosen before the first picture, as the window does before it shows.
    if (sprache != Sprache::deutsch) f.steuerung.sprache_setzen(sprache);
    f.ausfuehren(f.steuerung.aktivieren());
    const auto klick = [&f](Knopf k) { f.ausfuehren(f.steuerung.knopf(k)); };

    for (int kont = 1; kont >= 0; --kont) {
        for (int schwarz = 1; schwarz >= 0; --schwarz) {
            for (int ea = 1; ea >= 0; --ea) {
                if (z.kont_modus != static_cast<bool>(kont)) klick(Knopf::kontdisk);
                if (z.hg_schwarz != static_cast<bool>(schwarz)) klick(Knopf::invert);
                if (z.bez_ea != static_cast<bool>(ea)) klick(Knopf::bez);
                const std::string art = std::string(kont ? "kont" : "disk") +
                                        (schwarz ? " schwarz" : " weiss") + (ea ? " ea" : " xy");
                for (int e = 1; e <= 6; ++e) {
                    for (int g = 1; g <= 6; ++g) {
                        while (z.wahl_e != e) klick(Knopf::uein);
                        while (z.wahl_g != g) klick(Knopf::eia);
                        Hash paar;
                        for (int t = 0; t <= 55; ++t) {
                            if (z.zeitindex != t) klick(Knopf::einzel);
                            const std::uint64_t h = bild_hash(f.raster);
                            paar.mischen(h);
                            if (schritte)
                                std::printf("%s e%d g%d z%02d %016llx\n", art.c_str(), e, g, t,
                                            static_cast<unsigned long long>(h));
                        }
                        std::printf("%s e%d g%d %016llx\n", art.c_str(), e, g,
                                    static_cast<unsigned long long>(paar.h));
                        klick(Knopf::eia);
                    }
                }
                for (const auto& [knopf, name] : {std::pair{Knopf::info_links, "B_info_links"},
                                                  std::pair{Knopf::info_rechts, "B_info_rechts"}}) {
                    klick(knopf);
                    const Infoseite info = f.steuerung.bedienung().info;
                    Hash h;
                    h.mischen(bild_hash(f.raster));
                    const std::string farben =
                        farbe_name(z.farben.memo) + farbe_name(z.farben.text);
                    const std::pair<const Zeilenmemo*, bool> memos[] = {
                        {&f.links, info == Infoseite::links},
                        {&f.rechts_o, info == Infoseite::rechts},
                        {&f.rechts_m, info == Infoseite::rechts},
                        {&f.rechts_u, info == Infoseite::rechts},
                    };
                    for (const auto& [m, sichtbar] : memos) {
                        const std::string t = sichtbar ? m->text + farben : "-";
                        h.bytes(t.data(), t.size());
                    }
                    std::printf("%s %s %016llx\n", art.c_str(), name,
                                static_cast<unsigned long long>(h.h));
                    klick(Knopf::zurueck);
                }
            }
        }
    }
    return 0;
}
