/*
 * Encodes small pictures with GifKodierer, reads the bytes back with giflib and compares what a
 * viewer would show with what went in. Pixels go through bild_hinzufuegen, one call per frame, and
 * abschliessen returns the file's bytes; Gelesen opens them through the read callback, and
 * anzeigen rebuilds the full picture after each frame. ohne_abstand brings the input into the same
 * layout, so both sides compare as plain vectors. Refused input is expected as an Exportfehler.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <gif_lib.h>
#include <memory>
#include <random>

#include "export/bitmapexport.hpp"
#include "export/gifkodierer.hpp"

using namespace sigmora;

namespace {

// A frame as the window hands it over: rows of `abstand` pixels, of which `breite` count.
struct Bild {
    int breite, hoehe;
    // Distance from one row to the next in pixels, at least breite: with 9, pixel (3, 2) lies at 2
    // * 9 + 3 = 21.
    std::size_t abstand;
    std::vector<std::uint32_t> pixel;

    std::uint32_t& bei(int x, int y) { return pixel[static_cast<std::size_t>(y) * abstand + x]; }
};

// The read position that giflib hands back to the callback through UserData. It only points to the
// bytes, so the vector must outlive the reading.
struct Lesestand {
    const std::vector<std::uint8_t>* daten;
    std::size_t stelle = 0;
};

// Returns the number of bytes really copied. At the end of the data that is fewer than asked for,
// which giflib treats as a failed read, so a truncated file does not pass.
int lesen(GifFileType* gif, GifByteType* ziel, int anzahl)
{
    auto* s = static_cast<Lesestand*>(gif->UserData);
    const std::size_t n = std::min<std::size_t>(anzahl, s->daten->size() - s->stelle);
    std::memcpy(ziel, s->daten->data() + s->stelle, n);
    s->stelle += n;
    return static_cast<int>(n);
}

// giflib keeps the address of stand, so an object must stay where it was built; a move would leave
// giflib with the old address.
struct Gelesen {
    Lesestand stand;
    std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif{
        nullptr, [](GifFileType* g) { DGifCloseFile(g, nullptr); }};
    explicit Gelesen(const std::vector<std::uint8_t>& daten) : stand{&daten}
    {
        int fehler = 0;
        gif.reset(DGifOpen(&stand, lesen, &fehler));
        if (!gif) throw std::runtime_error(GifErrorString(fehler));
        // Loads all frames and their extension blocks at once. If this throws, the member gif is
        // already built and closes the handle.
        if (DGifSlurp(gif.get()) != GIF_OK) throw std::runtime_error(GifErrorString(gif->Error));
    }
};

// What a viewer shows after each frame: every image drawn over the one before.
std::vector<std::vector<std::uint32_t>> anzeigen(GifFileType* gif)
{
    // One canvas is kept for all frames: a frame that stores only a part leaves the rest as the
    // frame before showed it.
    std::vector<std::uint32_t> schirm(static_cast<std::size_t>(gif->SWidth) * gif->SHeight, 0);
    std::vector<std::vector<std::uint32_t>> folge;
    for (int n = 0; n < gif->ImageCount; ++n) {
        const SavedImage& b = gif->SavedImages[n];
        const ColorMapObject* farben = b.ImageDesc.ColorMap ? b.ImageDesc.ColorMap : gif->SColorMap;
        for (int y = 0; y < b.ImageDesc.Height; ++y)
            for (int x = 0; x < b.ImageDesc.Width; ++x) {
                const GifColorType c =
                    farben
                        ->Colors[b.RasterBits[static_cast<std::size_t>(y) * b.ImageDesc.Width + x]];
                schirm[static_cast<std::size_t>(b.ImageDesc.Top + y) * gif->SWidth +
                       b.ImageDesc.Left + x] =
                    (std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) | c.Blue;
            }
        folge.push_back(schirm);
    }
    return folge;
}

std::vector<std::uint32_t> ohne_abstand(const Bild& b)
{
    std::vector<std::uint32_t> v;
    for (int y = 0; y < b.hoehe; ++y)
        for (int x = 0; x < b.breite; ++x)
            v.push_back(b.pixel[static_cast<std::size_t>(y) * b.abstand + x] & 0xFFFFFFu);
    return v;
}

} // namespace

// Milliseconds become hundredths, rounded half up: 24 gives 2, 25 gives 3. Results below 2 are
// raised to 2, so 14 (rounded to 1) and negative times end there too, and 65535 is the largest
// value the format's 16-bit delay field holds.
TEST(GifVerzoegerung, HundertstelGerundetUndBegrenzt)
{
    const struct {
        int ms, cs;
    } faelle[] = {{-5, 2},   {0, 2},    {14, 2},   {24, 2},         {25, 3},
                  {200, 20}, {204, 20}, {205, 21}, {655350, 65535}, {1000000, 65535}};
    for (auto [ms, cs] : faelle) EXPECT_EQ(gif_verzoegerung(ms), cs) << ms;
}

TEST(GifKodierer, GiflibLiestBilderZeitenUndSchleifeGenauZurueck)
{
    // Five colours; alpha differs between frames but is not part of a colour. The rows carry
    // two pixels of padding in a colour no frame shows.
    const std::uint32_t farben[] = {0xFF000000, 0xFFFFFFFF, 0x0000FFFF, 0xFFFFFF00, 0x80FF00FF};
    std::mt19937 zufall(11);
    Bild erstes{7, 5, 9, std::vector<std::uint32_t>(9 * 5, 0xFF123456)};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) erstes.bei(x, y) = farben[zufall() % 5];
    Bild zweites = erstes; // a 2 × 2 block changes
    zweites.bei(3, 2) = zweites.bei(4, 2) = zweites.bei(3, 3) = zweites.bei(4, 3) = 0xFF0000FF;
    const Bild drittes = zweites; // nothing changes
    Bild viertes = erstes;        // every pixel changes, corners included
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) viertes.bei(x, y) = farben[(x + y) % 5] ^ 0x01000000u;
    // Blue is not among farben, so these two opposite corners surely differ from the frame before
    // and stretch the changed area to the full 7 × 5.
    viertes.bei(0, 0) = viertes.bei(6, 4) = 0xFF0000FF;
    const std::vector<Bild> bilder = {erstes, zweites, drittes, viertes};

    GifKodierer kodierer(123);
    for (const Bild& b : bilder)
        kodierer.bild_hinzufuegen(b.breite, b.hoehe, b.pixel.data(), b.abstand);
    // The five in farben plus the blue 0x0000FF; padding and differing alpha add none.
    EXPECT_EQ(kodierer.farbzahl(), 6);
    const std::vector<std::uint8_t> datei = kodierer.abschliessen();

    ASSERT_GE(datei.size(), 6u);
    EXPECT_EQ(std::string(datei.begin(), datei.begin() + 6), "GIF89a");
    Gelesen gelesen(datei);
    GifFileType* gif = gelesen.gif.get();
    EXPECT_EQ(gif->SWidth, 7);
    EXPECT_EQ(gif->SHeight, 5);
    ASSERT_EQ(gif->ImageCount, 4);
    ASSERT_NE(gif->SColorMap, nullptr);

    // The loop: NETSCAPE2.0 with sub-block 1 and count 0 before the first frame.
    const SavedImage& erstes_gelesen = gif->SavedImages[0];
    bool schleife = false;
    // The name and its data lie in two successive blocks, so pairs are searched; with fewer than
    // two blocks the loop does not run and schleife stays false.
    for (int i = 0; i + 1 < erstes_gelesen.ExtensionBlockCount; ++i) {
        const ExtensionBlock& a = erstes_gelesen.ExtensionBlocks[i];
        const ExtensionBlock& b = erstes_gelesen.ExtensionBlocks[i + 1];
        if (a.Function == APPLICATION_EXT_FUNC_CODE && a.ByteCount == 11 &&
            std::memcmp(a.Bytes, "NETSCAPE2.0", 11) == 0) {
            ASSERT_EQ(b.Function, CONTINUE_EXT_FUNC_CODE);
            // Checked before the three bytes are read: the 1, then the count in two bytes, where 0
            // means repeat for ever.
            ASSERT_EQ(b.ByteCount, 3);
            schleife = b.Bytes[0] == 1 && b.Bytes[1] == 0 && b.Bytes[2] == 0;
        }
    }
    EXPECT_TRUE(schleife);

    const auto gezeigt = anzeigen(gif);
    for (int n = 0; n < 4; ++n) {
        GraphicsControlBlock gcb{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, n, &gcb), GIF_OK) << n;
        // 123 ms is rounded to 12 hundredths. The unchanged third frame needs its delay too, or
        // the animation would run short.
        EXPECT_EQ(gcb.DelayTime, 12) << n;
        EXPECT_EQ(gcb.TransparentColor, NO_TRANSPARENT_COLOR) << n;
        EXPECT_EQ(gezeigt[n], ohne_abstand(bilder[n])) << "frame " << n;
    }
    // Only what changed is stored after the first frame.
    const GifImageDesc& zwei = gif->SavedImages[1].ImageDesc;
    EXPECT_EQ((std::vector<int>{zwei.Left, zwei.Top, zwei.Width, zwei.Height}),
              (std::vector<int>{3, 2, 2, 2}));
}

TEST(GifKodierer, UeberzaehligeFarbenNehmenDieNaechste)
{
    // 256 grey levels fill the palette; a slightly red grey then takes the nearest grey.
    std::vector<std::uint32_t> pixel(257);
    for (std::uint32_t i = 0; i < 256; ++i) pixel[i] = 0xFF000000u | i * 0x010101u;
    // The squared distance to 0x808080 is 4 + 1 + 1 = 6, to 0x7F7F7F it is 9. Adding up plain
    // differences would give 4 against 3 and choose the other grey.
    pixel[256] = 0xFF000000u | 0x827F7Fu;
    GifKodierer kodierer(100);
    kodierer.bild_hinzufuegen(257, 1, pixel.data(), 257);
    EXPECT_EQ(kodierer.farbzahl(), 256);
    const auto bytes = kodierer.abschliessen();
    Gelesen gelesen(bytes);
    const SavedImage& bild = gelesen.gif->SavedImages[0];
    // Compared with the index of the pixel that holds that grey, so the order of the palette does
    // not matter.
    EXPECT_EQ(bild.RasterBits[256], bild.RasterBits[0x80]);
}

TEST(GifKodierer, FehlerWerdenGemeldet)
{
    const struct {
        const char* fall;
        std::vector<std::pair<int, int>> groessen; // frames to add, each with new colours
        // Also the divisor when the pixels are filled, so 0 is possible only in a row without
        // frames.
        int farben_je_bild;
        const char* meldung;
        const char* englisch;
    } faelle[] = {
        {"andere Größe",
         {{4, 3}, {3, 4}},
         2,
         "dieselbe Größe: 4 × 3, nicht 3 × 4",
         "All frames of a GIF need the same size: 4 × 3, not 3 × 4."},
        {"leere Größe",
         {{0, 3}},
         2,
         "Ungültige Bildgröße 0 × 3",
         "Invalid picture size 0 × 3 for a GIF."},
        {"kein Bild", {}, 0, "mindestens ein Bild", "A GIF needs at least one frame."},
    };
    for (const auto& f : faelle) {
        GifKodierer kodierer(100);
        std::uint32_t naechste = 0;
        try {
            for (auto [b, h] : f.groessen) {
                // At least one element, so that the 0 × 3 frame still passes a pointer to a real
                // pixel.
                std::vector<std::uint32_t> pixel(static_cast<std::size_t>(std::max(b * h, 1)));
                for (std::size_t i = 0; i < pixel.size(); ++i)
                    pixel[i] = naechste + static_cast<std::uint32_t>(i % f.farben_je_bild);
                naechste += static_cast<std::uint32_t>(f.farben_je_bild);
                kodierer.bild_hinzufuegen(b, h, pixel.data(), static_cast<std::size_t>(b));
            }
            kodierer.abschliessen();
            ADD_FAILURE() << f.fall << ": no failure";
        } catch (const Exportfehler& e) {
            EXPECT_NE(std::string(e.what()).find(f.meldung), std::string::npos)
                << f.fall << ": " << e.what();
            EXPECT_STREQ(e.meldung(Sprache::englisch), f.englisch) << f.fall;
        }
    }
}
