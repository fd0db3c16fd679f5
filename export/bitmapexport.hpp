// Numbered bitmap files: free-name search, BMP encoding and a write that never replaces a file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace sigmora {

// A failed export; the message is German and ends with the system's reason.
class Exportfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int hoechste_bitmap_nummer = 99;

// "SIGMORA_01.BMP" … "SIGMORA_99.BMP".
std::string bitmap_dateiname(int nummer);

// The first number 1..99 whose name nothing in the directory occupies (file, directory,
// link, dangling link; readable or not); nullopt when all are taken.
std::optional<int> freie_bitmap_nummer(const std::filesystem::path& verzeichnis);

// Uncompressed 24-bit BMP (54-byte header, rows bottom-up) from 0xAARRGGBB pixels;
// zeilenabstand is the distance between rows in pixels.
std::vector<std::uint8_t> bmp_kodieren(int breite, int hoehe, const std::uint32_t* pixel,
                                       std::size_t zeilenabstand);

// Writes the bytes under ziel only if nothing exists there: a temporary file in the same
// directory is written and flushed, then linked to ziel. Whatever fails, no existing file is
// touched and neither ziel nor the temporary is left behind.
void neue_datei_schreiben(const std::filesystem::path& ziel, std::span<const std::uint8_t> inhalt);

} // namespace sigmora
