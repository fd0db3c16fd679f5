/*
 * Walks a face through its states by button clicks, hashes the picture at each stop and writes the
 * hashes as lines of text. The overloads lead into one another: one makes a fresh Gesicht, the
 * next sets the language and the starting state and wraps the face in a Fahrer, the last does the
 * walk over the Pruefgesicht interface. The walk reads the state back to decide on the next click,
 * so a click must have taken effect, picture included, when klick returns.
 */
#include "steuerung/pruefsummen.hpp"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

#include "render/bild.hpp"
#include "steuerung/gesicht.hpp"

namespace sigmora {

void Pruefhash::bytes(const void* p, std::size_t n)
{
    const auto* b = static_cast<const unsigned char*>(p);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        // memcpy reads the word at any alignment; its value follows the machine's byte order. 20
        // bytes give two words and then four single bytes.
        std::memcpy(&w, b + i, 8);
        mischen(w);
    }
    for (; i < n; ++i) mischen(b[i]);
}

std::uint64_t bild_hash(const std::uint32_t* pixel, int breite, int hoehe, int spanne)
{
    Pruefhash h;
    // Row by row also fixes the hash's value: with an odd width each row ends in four single
    // bytes, so one call over the whole picture would mix differently.
    for (int y = 0; y < hoehe; ++y)
        h.bytes(pixel + static_cast<std::ptrdiff_t>(y) * spanne,
                static_cast<std::size_t>(breite) * sizeof(std::uint32_t));
    return h.h;
}

std::uint64_t bild_hash(const RasterLeinwand& lw)
{
    if constexpr (!pixel_rgba) return bild_hash(lw.pixel(), lw.breite(), lw.hoehe(), lw.spanne());
    // The converted copy has no padding, so its width is its row distance too.
    std::vector<std::uint32_t> xrgb(static_cast<std::size_t>(lw.breite()) * lw.hoehe());
    auto z = xrgb.begin();
    for (int y = 0; y < lw.hoehe(); ++y) {
        const std::uint32_t* zeile = lw.pixel() + static_cast<std::ptrdiff_t>(y) * lw.spanne();
        z = std::transform(zeile, zeile + lw.breite(), z, als_xrgb);
    }
    return bild_hash(xrgb.data(), lw.breite(), lw.hoehe(), lw.breite());
}

std::string farbname(Farbe f)
{
    char s[8];
    // Red sits in the lowest byte: 0xCC8040 gives "#4080cc". The eight chars hold '#', six digits
    // and the closing zero.
    std::snprintf(s, sizeof s, "#%02x%02x%02x", f & 0xFF, f >> 8 & 0xFF, f >> 16 & 0xFF);
    return s;
}

namespace {

// The plain text the window's memo gives back for its text: a carriage return a line break,
// cut after 5000 UTF-16 units; the text box returns line and paragraph separators as line
// breaks and a no-break space as a space.
std::string memotext(const std::string& roh)
{
    constexpr std::size_t hoechstlaenge = 5000;
    std::string text;
    std::size_t einheiten = 0;
    for (std::size_t i = 0; i < roh.size();) {
        const std::size_t anfang = i;
        const unsigned char c = static_cast<unsigned char>(roh[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is 14, so three;
        // what remains counts as four. This takes valid UTF-8 for granted; a sequence cut off at
        // the end is held within the string by the min.
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        i = std::min(roh.size(), i + n);
        einheiten += n == 4 ? 2 : 1;
        // Four bytes are a surrogate pair, two units. A character that would pass the limit is
        // left out whole: after 4999 units such a pair would make 5001, and the text ends at 4999.
        if (einheiten > hoechstlaenge) break;
        const std::string zeichen = roh.substr(anfang, i - anfang);
        if (zeichen == "\r" || zeichen == "\u2028" || zeichen == "\u2029")
            text += '\n';
        else if (zeichen == "\u00A0")
            text += ' ';
        else
            text += zeichen;
    }
    return text;
}

// The walk's view of a face without a window.
class Fahrer : public Pruefgesicht {
public:
    explicit Fahrer(Gesicht& g) : g(g) {}

    const Anzeigezustand& zustand() const override { return g.steuerung.zustand(); }
    const RasterLeinwand& leinwand() override { return g.raster; }
    void klick(Knopf k) override { g.klicken(k); }
    // What the window's memos show: text and colours where visible, else "-".
    std::string memo(int i) const override
    {
        const Infoseite info = g.steuerung.bedienung().info;
        // Memo 0 belongs to the left info display, 1 to 3 to the right one.
        const bool sichtbar = i == 0 ? info == Infoseite::links : info == Infoseite::rechts;
        if (!sichtbar) return "-";
        const Farbsatz& f = g.steuerung.zustand().farben;
        return memotext(g.texte[static_cast<std::size_t>(i)].text) + farbname(f.memo) +
               farbname(f.text);
    }

private:
    Gesicht& g;
};

void zeile(std::string& aus, const std::string& text, std::uint64_t h)
{
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, h);
    aus += text;
    aus += ' ';
    aus += hex;
    aus += '\n';
}

} // namespace

std::string pruefsummen_text(Gesicht& g, Sprache sprache, bool schritte)
{
    if (sprache != Sprache::deutsch) g.ausfuehren(g.steuerung.sprache_setzen(sprache));
    // Puts both choices at 1 and the time at 0 and draws, so the walk's first hash finds a
    // finished scene.
    g.ausfuehren(g.steuerung.aktivieren());
    Fahrer f(g);
    return pruefsummen_text(f, schritte);
}

std::string pruefsummen_text(Sprache sprache, bool schritte)
{
    Gesicht g;
    return pruefsummen_text(g, sprache, schritte);
}

std::string pruefsummen_text(Pruefgesicht& f, bool schritte)
{
    std::string aus;
    for (int kont = 1; kont >= 0; --kont)
        for (int schwarz = 1; schwarz >= 0; --schwarz)
            for (int ea = 1; ea >= 0; --ea) {
                // Each toggle resets the time; the pair stays.
                if (f.zustand().kont_modus != static_cast<bool>(kont)) f.klick(Knopf::kontdisk);
                if (f.zustand().hg_schwarz != static_cast<bool>(schwarz)) f.klick(Knopf::invert);
                if (f.zustand().bez_ea != static_cast<bool>(ea)) f.klick(Knopf::bez);
                const std::string art = std::string(kont ? "kont" : "disk") +
                                        (schwarz ? " schwarz" : " weiss") + (ea ? " ea" : " xy");
                for (int e = 1; e <= 6; ++e)
                    for (int g = 1; g <= 6; ++g) {
                        while (f.zustand().wahl_e != e) f.klick(Knopf::uein);
                        while (f.zustand().wahl_g != g) f.klick(Knopf::eia);
                        const std::string paar =
                            art + " e" + std::to_string(e) + " g" + std::to_string(g);
                        Pruefhash ph;
                        for (int z = 0; z <= 55; ++z) {
                            // Time 0 is already on show when a pair begins, so the clicks run from
                            // step 1 to 55.
                            if (f.zustand().zeitindex != z) f.klick(Knopf::einzel);
                            const std::uint64_t h = bild_hash(f.leinwand());
                            // The pair's hash mixes the step hashes in order, not the pixels
                            // again; with `schritte` a changed pair can be traced to its first
                            // differing step.
                            ph.mischen(h);
                            if (schritte)
                                zeile(aus, paar + (z < 10 ? " z0" : " z") + std::to_string(z), h);
                        }
                        zeile(aus, paar, ph.h);
                        // On to the next response, at time 0.
                        f.klick(Knopf::eia);
                    }
                const struct {
                    Knopf knopf;
                    const char* name;
                } infos[] = {{Knopf::info_links, "B_info_links"},
                             {Knopf::info_rechts, "B_info_rechts"}};
                for (const auto& info : infos) {
                    // With no own response, the loops above leave signal 6 and response 1 at time
                    // 0, the scene under both info displays.
                    f.klick(info.knopf);
                    Pruefhash h;
                    h.mischen(bild_hash(f.leinwand()));
                    for (int m = 0; m < 4; ++m) {
                        // A hidden memo adds its "-", so a change of which memos are visible
                        // changes the hash too.
                        const std::string t = f.memo(m);
                        h.bytes(t.data(), t.size());
                    }
                    zeile(aus, art + " " + info.name, h.h);
                    // The toggles for mode, naming and scheme are disabled while an info display
                    // is open; left open, it would swallow the next round's clicks.
                    f.klick(Knopf::zurueck);
                }
            }
    return aus;
}

Pruefoptionen pruefoptionen_lesen(int argc, const char* const* argv)
{
    Pruefoptionen o;
    // Stops at the first error, so the message names the first argument that was not understood.
    for (int i = 1; i < argc && o.fehler.empty(); ++i) {
        const std::string a = argv[i];
        if (a == "--schritte") {
            o.schritte = true;
        } else if (a == "--sprache" && i + 1 < argc) {
            // Takes the next argument as the value, which argv[i] then names in the message. A
            // `--sprache` at the very end has no value and falls through to the unknown option.
            const auto s = sprache_aus_kuerzel(argv[++i]);
            if (s)
                o.sprache = *s;
            else
                o.fehler = std::string("Unbekannte Sprache »") + argv[i] + "« (de oder en).";
        } else {
            o.fehler = "Unbekannte Option »" + a + "«. Aufruf: [--schritte] [--sprache de|en]";
        }
    }
    return o;
}

} // namespace sigmora
