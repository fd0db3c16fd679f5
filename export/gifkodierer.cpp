/*
 * Turns RGB32 frames into a GIF held in memory, with giflib writing through anhaengen into the
 * byte vector daten. The first bild_hinzufuegen opens the stream and fixes the size; each frame is
 * mapped to palette indices, compared with the previous one and written as the changed rectangle.
 * The global colour table goes out blank, and abschliessen fills it in once the palette is
 * complete. After a refused frame, a giflib failure or a finished file, verbraucht blocks further
 * calls.
 */
#include "export/gifkodierer.hpp"

#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <new>
#include <string>

#include "export/bitmapexport.hpp"

namespace sigmora {

namespace {

constexpr int palettengroesse = 256;

int anhaengen(GifFileType* gif, const GifByteType* bytes, int anzahl)
{
    auto* daten = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    // giflib is C: no exception may pass through it, a short count reports the failure.
    try {
        daten->insert(daten->end(), bytes, bytes + anzahl);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return anzahl;
}

Exportfehler speicher_fehlt()
{
    return exportfehler(
        [](Sprache s) { return uebersetzt("Für das GIF reicht der Arbeitsspeicher nicht.", s); });
}

Exportfehler verbraucht_fehler()
{
    return exportfehler([](Sprache s) {
        return uebersetzt("Das GIF ist bereits abgeschlossen oder gescheitert.", s);
    });
}

} // namespace

int gif_verzoegerung(int bildzeit_ms)
{
    // Adding 5 before the division rounds to the nearest: 24 ms give 29 / 10 = 2, 25 ms give 30 /
    // 10 = 3.
    const long hundertstel = (static_cast<long>(bildzeit_ms) + 5) / 10;
    return static_cast<int>(std::clamp(hundertstel, 2L, 65535L));
}

GifKodierer::GifKodierer(int bildzeit_ms) : verzoegerung(gif_verzoegerung(bildzeit_ms)) {}

GifKodierer::~GifKodierer()
{
    // Still open when abschliessen was never reached or a step failed. Closing may write through
    // anhaengen, which works because daten is destroyed only after this body.
    if (gif) EGifCloseFile(gif, nullptr);
}

void GifKodierer::scheitern(const char* schritt)
{
    // The handle stays open for the destructor to close. A null handle means EGifOpen returned
    // nothing, reported as lack of memory; so is a failed write, since anhaengen comes up short
    // only on bad_alloc.
    const int fehler = gif ? gif->Error : E_GIF_ERR_NOT_ENOUGH_MEM;
    verbraucht = true;
    if (fehler == E_GIF_ERR_NOT_ENOUGH_MEM || fehler == E_GIF_ERR_WRITE_FAILED)
        throw speicher_fehlt();
    // giflib's own text is English; it stands in brackets after a sentence of ours.
    const char* text = GifErrorString(fehler);
    throw exportfehler([&](Sprache s) {
        return uebersetzt(
            "Das GIF konnte nicht erzeugt werden (%1: %2).", s,
            {uebersetzt(schritt, s), text ? text : uebersetzt("unbekannter Fehler", s)});
    });
}

void GifKodierer::beginnen(int b, int h)
{
    int fehler = 0;
    gif = EGifOpen(&daten, anhaengen, &fehler);
    if (!gif) scheitern(zu_uebersetzen("öffnen"));
    // The delays and the loop need GIF89a; the streaming writer would otherwise claim 87a.
    EGifSetGifVersion(gif, true);
    // The palette is known only at the end: a full table now, its colours patched in then.
    ColorMapObject* leer = GifMakeMapObject(palettengroesse, nullptr);
    if (!leer) scheitern(zu_uebersetzen("Palette"));
    const int ok = EGifPutScreenDesc(gif, b, h, 8, 0, leer);
    GifFreeMapObject(leer);
    if (ok != GIF_OK) scheitern(zu_uebersetzen("Kopf"));
    // Taken right after the screen descriptor, while the colour table is the last thing in daten:
    // 13 bytes of header and 768 of table make 781, so the table starts at 13. Writing an
    // extension first would shift the result.
    palette_stelle = daten.size() - 3 * palettengroesse;

    static const char anwendung[] = "NETSCAPE2.0";
    const GifByteType endlos[] = {1, 0, 0}; // sub-block 1, loop count 0 = forever
    // The application block is eight bytes of name and three of code; 11 leaves out the string's
    // terminating zero.
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif, 11, anwendung) != GIF_OK ||
        EGifPutExtensionBlock(gif, 3, endlos) != GIF_OK || EGifPutExtensionTrailer(gif) != GIF_OK)
        scheitern(zu_uebersetzen("Wiederholung"));

    breite = b;
    hoehe = h;
    // Widened before multiplying: 65535 × 65535 does not fit a 32-bit int.
    const std::size_t flaeche = static_cast<std::size_t>(b) * static_cast<std::size_t>(h);
    indizes.resize(flaeche);
    vorige.resize(flaeche);
}

// Compares squared distances over the three channels, so no root is needed. Of equally near
// colours the earliest in the palette wins. The palette must not be empty; indizieren calls this
// only once it holds 256 colours.
std::size_t GifKodierer::naechste_farbe(std::uint32_t farbe) const
{
    auto abstand = [farbe](std::uint32_t p) {
        long d = 0;
        for (int k = 0; k < 24; k += 8) {
            const long a =
                static_cast<long>((farbe >> k) & 0xFF) - static_cast<long>((p >> k) & 0xFF);
            d += a * a;
        }
        return d;
    };
    std::size_t beste = 0;
    for (std::size_t i = 1; i < palette.size(); ++i)
        if (abstand(palette[i]) < abstand(palette[beste])) beste = i;
    return beste;
}

void GifKodierer::indizieren(int b, int h, const std::uint32_t* pixel, std::size_t zeilenabstand)
{
    // Neighbouring pixels mostly share a colour: one comparison instead of a search.
    std::uint32_t letzte_farbe = 0xFFFFFFFFu; // no masked colour equals it
    std::uint8_t letzter_index = 0;
    std::uint8_t* ziel = indizes.data();
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* zeile = pixel + static_cast<std::size_t>(y) * zeilenabstand;
        for (int x = 0; x < b; ++x) {
            const std::uint32_t farbe = zeile[x] & 0x00FFFFFFu;
            if (farbe != letzte_farbe) {
                // For an unknown colour i is the old palette size, which is also the index
                // push_back gives it: with 12 colours stored, the new one becomes 12.
                std::size_t i = static_cast<std::size_t>(
                    std::find(palette.begin(), palette.end(), farbe) - palette.begin());
                if (i == palette.size()) {
                    if (palette.size() < palettengroesse)
                        palette.push_back(farbe);
                    else
                        i = naechste_farbe(farbe); // a rare shade of a letter's edge
                }
                letzte_farbe = farbe;
                letzter_index = static_cast<std::uint8_t>(i);
            }
            *ziel++ = letzter_index;
        }
    }
}

void GifKodierer::bild_hinzufuegen(int b, int h, const std::uint32_t* pixel,
                                   std::size_t zeilenabstand)
{
    if (verbraucht) throw verbraucht_fehler();
    if (b <= 0 || h <= 0 || b > 65535 || h > 65535 || zeilenabstand < static_cast<std::size_t>(b)) {
        verbraucht = true;
        throw exportfehler([&](Sprache s) {
            return uebersetzt("Ungültige Bildgröße %1 × %2 für ein GIF.", s,
                              {std::to_string(b), std::to_string(h)});
        });
    }
    if (!gif) {
        beginnen(b, h);
    } else if (b != breite || h != hoehe) {
        verbraucht = true;
        throw exportfehler([&](Sprache s) {
            return uebersetzt("Alle Bilder eines GIFs brauchen dieselbe Größe: %1 × %2, nicht "
                              "%3 × %4.",
                              s,
                              {std::to_string(breite), std::to_string(hoehe), std::to_string(b),
                               std::to_string(h)});
        });
    }
    indizieren(b, h, pixel, zeilenabstand);

    // Only the rectangle that changed since the previous frame; the first frame is whole.
    int oben = 0, unten = h - 1, links = 0, rechts = b - 1;
    // Here vorige holds the previous frame. Comparing indices instead of colours works because a
    // palette entry is never moved or replaced once added.
    if (bilder > 0) {
        const auto zeile = [&](std::vector<std::uint8_t>& v, int y) {
            return v.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(b);
        };
        const auto gleich = [&](int y) {
            return std::memcmp(zeile(indizes, y), zeile(vorige, y), static_cast<std::size_t>(b)) ==
                   0;
        };
        while (oben < h && gleich(oben)) ++oben;
        if (oben == h) {
            // Nothing changed: one unchanged pixel keeps the frame and its delay.
            oben = unten = links = rechts = 0;
        } else {
            while (gleich(unten)) --unten;
            // Starts as an empty span that a row can only widen. Rows changed at columns 5 to 9
            // and then at 3 alone give 5..9, then 3..9, since the scans stop at the bounds already
            // found.
            links = b;
            rechts = -1;
            for (int y = oben; y <= unten; ++y) {
                const std::uint8_t* neu = zeile(indizes, y);
                const std::uint8_t* alt = zeile(vorige, y);
                int l = 0;
                while (l < links && neu[l] == alt[l]) ++l;
                links = l;
                int r = b - 1;
                while (r > rechts && neu[r] == alt[r]) --r;
                rechts = r;
            }
        }
    }

    GraphicsControlBlock steuerung{};
    steuerung.DisposalMode = DISPOSE_DO_NOT; // the next frame draws on top of this one
    steuerung.UserInputFlag = false;
    steuerung.DelayTime = verzoegerung;
    steuerung.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType block[4];
    const std::size_t laenge = EGifGCBToExtension(&steuerung, block);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(laenge), block) != GIF_OK)
        scheitern(zu_uebersetzen("Bildzeit"));

    const int w = rechts - links + 1;
    if (EGifPutImageDesc(gif, links, oben, w, unten - oben + 1, false, nullptr) != GIF_OK)
        scheitern(zu_uebersetzen("Bildkopf"));
    for (int y = oben; y <= unten; ++y) {
        GifPixelType* anfang = indizes.data() + static_cast<std::size_t>(y) * b + links;
        if (EGifPutLine(gif, anfang, w) != GIF_OK) scheitern(zu_uebersetzen("Bilddaten"));
    }
    // Only after writing, as the rows above are read from indizes. The frame becomes vorige, and
    // the older buffer is overwritten by the next indizieren.
    indizes.swap(vorige);
    ++bilder;
}

// Without a frame it throws before verbraucht is set, so frames can still be added afterwards.
std::vector<std::uint8_t> GifKodierer::abschliessen()
{
    if (verbraucht) throw verbraucht_fehler();
    if (bilder == 0)
        throw exportfehler(
            [](Sprache s) { return uebersetzt("Ein GIF braucht mindestens ein Bild.", s); });
    verbraucht = true;
    int fehler = 0;
    const int ok = EGifCloseFile(gif, &fehler);
    // Cleared whether or not closing worked, so that the destructor does not close the handle
    // again.
    gif = nullptr;
    if (ok != GIF_OK) {
        if (fehler == E_GIF_ERR_WRITE_FAILED || fehler == E_GIF_ERR_NOT_ENOUGH_MEM)
            throw speicher_fehlt();
        const char* text = GifErrorString(fehler);
        throw exportfehler([&](Sprache s) {
            return uebersetzt("Das GIF konnte nicht abgeschlossen werden (%1).", s,
                              {text ? text : uebersetzt("unbekannter Fehler", s)});
        });
    }
    // Entry i takes three bytes from palette_stelle + 3i as red, green, blue: 0x00FF8000 is stored
    // as FF 80 00. Entries past the last colour keep what beginnen wrote.
    for (std::size_t i = 0; i < palette.size(); ++i) {
        daten[palette_stelle + 3 * i] = static_cast<std::uint8_t>(palette[i] >> 16);
        daten[palette_stelle + 3 * i + 1] = static_cast<std::uint8_t>(palette[i] >> 8);
        daten[palette_stelle + 3 * i + 2] = static_cast<std::uint8_t>(palette[i]);
    }
    return std::move(daten);
}

} // namespace sigmora
