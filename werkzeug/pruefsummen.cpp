// Regression guard for the drawing code: drives the real window through the states of every
// presentation, scheme, naming and signal pair, each reached one way (the pair chosen, then
// step by step forward from time 0), and prints a hash of the scene image of each. One line
// per presentation, scheme, naming and signal pair (the hash of its 56 steps), one per info
// display.
//   sigmora_pruefsummen            the summary lines
//   sigmora_pruefsummen --schritte one line per time step as well
//   sigmora_pruefsummen --sprache en   the same states in English
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/anwendung.hpp"
#include "app/form1.hpp"

using namespace sigmora;

namespace {

struct Stille : Dialoge {
    Antwort zeigen(Meldungsart, const QString&, Knoepfe) override { return Antwort::ok; }
    void fehler(const QString& text) override
    {
        std::fprintf(stderr, "Fehler: %s\n", text.toUtf8().constData());
        std::exit(1);
    }
};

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

std::uint64_t bild_hash(const TForm1& f)
{
    const QImage b = als_qimage(f.leinwand());
    Hash h;
    for (int y = 0; y < b.height(); ++y)
        h.bytes(b.constScanLine(y), static_cast<std::size_t>(b.width()) * 4);
    return h.h;
}

struct Fahrer {
    TForm1& f;
    void klick(const char* name)
    {
        auto* k = f.findChild<QPushButton*>(QString::fromLatin1(name));
        if (!k) {
            std::fprintf(stderr, "Kein Knopf %s\n", name);
            std::exit(1);
        }
        k->click();
    }
    QString memo(const char* name)
    {
        auto* m = f.findChild<QPlainTextEdit*>(QString::fromLatin1(name));
        if (!m || !m->isVisible()) return QStringLiteral("-");
        return m->toPlainText() + m->palette().color(QPalette::Base).name() +
               m->palette().color(QPalette::Text).name();
    }
};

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
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    umgebung_vorbereiten();
    Stille dialoge;
    Anwendung app(argc, argv, dialoge);
    TForm1 f(dialoge, {1024, 768, 96});
    if (sprache != Sprache::deutsch) f.sprache_waehlen(sprache, false);
    f.show();
    Fahrer w{f};

    for (int kont = 1; kont >= 0; --kont) {
        for (int schwarz = 1; schwarz >= 0; --schwarz) {
            for (int ea = 1; ea >= 0; --ea) {
                // Each toggle resets the time; the pair stays.
                if (f.anzeigezustand().kont_modus != static_cast<bool>(kont)) w.klick("B_kontdisk");
                if (f.anzeigezustand().hg_schwarz != static_cast<bool>(schwarz))
                    w.klick("B_invert");
                if (f.anzeigezustand().bez_ea != static_cast<bool>(ea)) w.klick("b_bez");
                const std::string art = std::string(kont ? "kont" : "disk") +
                                        (schwarz ? " schwarz" : " weiss") + (ea ? " ea" : " xy");
                for (int e = 1; e <= 6; ++e) {
                    for (int g = 1; g <= 6; ++g) {
                        while (f.anzeigezustand().wahl_e != e) w.klick("B_uein");
                        while (f.anzeigezustand().wahl_g != g) w.klick("B_eia");
                        Hash paar;
                        for (int z = 0; z <= 55; ++z) {
                            if (f.anzeigezustand().zeitindex != z) w.klick("B_einzel");
                            const std::uint64_t h = bild_hash(f);
                            paar.mischen(h);
                            if (schritte)
                                std::printf("%s e%d g%d z%02d %016llx\n", art.c_str(), e, g, z,
                                            static_cast<unsigned long long>(h));
                        }
                        std::printf("%s e%d g%d %016llx\n", art.c_str(), e, g,
                                    static_cast<unsigned long long>(paar.h));
                        // On to the next response, at time 0.
                        w.klick("B_eia");
                    }
                }
                for (const char* info : {"B_info_links", "B_info_rechts"}) {
                    w.klick(info);
                    Hash h;
                    h.mischen(bild_hash(f));
                    for (const char* m : {"M_links", "M_rechts_o", "M_rechts_m", "M_rechts_u"}) {
                        const QByteArray t = w.memo(m).toUtf8();
                        h.bytes(t.constData(), static_cast<std::size_t>(t.size()));
                    }
                    std::printf("%s %s %016llx\n", art.c_str(), info,
                                static_cast<unsigned long long>(h.h));
                    w.klick("B_zurueck");
                }
            }
        }
    }
    return 0;
}
