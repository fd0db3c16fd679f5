// Animated GIF in memory from RGB32 frames: one shared palette, exact colours, endless loop.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct GifFileType;

namespace sigmora {

// A frame time in milliseconds as GIF delay in hundredths of a second: rounded to the
// nearest, at least 2 (viewers run 0 and 1 at their own pace), at most 65535.
int gif_verzoegerung(int bildzeit_ms);

// Builds the file frame by frame, so only one frame needs to exist at a time. The colours of
// all frames together form one global palette; more than 256 are refused, never reduced.
// Each frame after the first stores only the rectangle that differs from the one before, on
// top of it: the decoded frames are exactly the given pixels.
class GifKodierer {
public:
    explicit GifKodierer(int bildzeit_ms);
    ~GifKodierer();
    GifKodierer(const GifKodierer&) = delete;
    GifKodierer& operator=(const GifKodierer&) = delete;

    // Adds a frame of 0xAARRGGBB pixels (QImage RGB32; alpha is ignored); zeilenabstand is the
    // distance between rows in pixels. Every frame must have the size of the first.
    // The scene has a dozen colours plus the shades of its smoothed letters: the first 256
    // colours are kept exactly, any further shade takes the nearest of them.
    // Throws Exportfehler (German) on a wrong size; the encoder is spent then.
    void bild_hinzufuegen(int breite, int hoehe, const std::uint32_t* pixel,
                          std::size_t zeilenabstand);

    // The complete file; throws Exportfehler without any frame. The encoder is spent after.
    std::vector<std::uint8_t> abschliessen();

    int bildzahl() const { return bilder; }
    int farbzahl() const { return static_cast<int>(palette.size()); }

private:
    void beginnen(int breite, int hoehe);
    std::size_t naechste_farbe(std::uint32_t farbe) const;
    void indizieren(int breite, int hoehe, const std::uint32_t* pixel, std::size_t zeilenabstand);
    [[noreturn]] void scheitern(const char* schritt);

    int verzoegerung;
    int bilder = 0;
    int breite = 0, hoehe = 0;
    bool verbraucht = false;
    ::GifFileType* gif = nullptr;
    std::vector<std::uint8_t> daten;
    std::size_t palette_stelle = 0;
    std::vector<std::uint32_t> palette;        // 0x00RRGGBB, in order of first appearance
    std::vector<std::uint8_t> indizes, vorige; // this frame and the one before, one byte a pixel
};

} // namespace sigmora
