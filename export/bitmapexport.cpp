#include "export/bitmapexport.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "export/systemfehler.hpp"

namespace sigmora {

namespace {

[[noreturn]] void scheitern(const std::filesystem::path& ziel, int fehler)
{
    throw Exportfehler(systemfehler_text(Dateivorgang::speichern, ziel, fehler));
}

[[noreturn]] void verweigern(const std::filesystem::path& ziel, const std::string& grund)
{
    throw Exportfehler(dateifehler_text(Dateivorgang::speichern, ziel, grund));
}

void lege_ab(std::vector<std::uint8_t>& b, std::size_t stelle, std::uint32_t wert, int bytes)
{
    for (int i = 0; i < bytes; ++i) b[stelle + i] = static_cast<std::uint8_t>(wert >> (8 * i));
}

// Removes the temporary file on every way out; after a successful link only the extra name goes.
struct Zwischendatei {
    std::filesystem::path pfad;
    int fd = -1;

    ~Zwischendatei()
    {
        if (fd >= 0) ::close(fd);
        if (!pfad.empty()) ::unlink(pfad.c_str());
    }
};

void anlegen(Zwischendatei& z, const std::filesystem::path& ziel)
{
    const std::filesystem::path verzeichnis =
        ziel.has_parent_path() ? ziel.parent_path() : std::filesystem::path(".");
    std::random_device zufall;
    for (int versuch = 0; versuch < 100; ++versuch) {
        char name[40];
        std::snprintf(name, sizeof name, ".sigmora-%08x.tmp", static_cast<unsigned>(zufall()));
        const std::filesystem::path pfad = verzeichnis / name;
        // 0666 so that the picture gets the usual rights under the user's umask.
        const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            z.pfad = pfad;
            z.fd = fd;
            return;
        }
        if (errno != EEXIST) scheitern(ziel, errno);
    }
    scheitern(ziel, EEXIST);
}

// Only a regular file may be replaced; rename() would put the picture in place of a link
// instead of its target, and a directory is never a picture.
void ersetzbar_pruefen(const std::filesystem::path& ziel)
{
    struct stat info;
    if (::lstat(ziel.c_str(), &info) != 0) {
        if (errno == ENOENT) return; // the directory itself is checked when the temporary is made
        scheitern(ziel, errno);
    }
    if (S_ISDIR(info.st_mode)) scheitern(ziel, EISDIR);
    if (S_ISLNK(info.st_mode))
        verweigern(ziel, "»" + ziel.lexically_normal().string() +
                             "« ist eine symbolische Verknüpfung und wird nicht ersetzt");
    if (!S_ISREG(info.st_mode))
        verweigern(ziel, "»" + ziel.lexically_normal().string() +
                             "« ist keine gewöhnliche Datei und wird nicht ersetzt");
}

// The new name must survive a power cut as well as the content; a failure here changes
// nothing the user could act on, so it is not reported.
void verzeichnis_sichern(const std::filesystem::path& ziel)
{
    const std::filesystem::path verzeichnis =
        ziel.has_parent_path() ? ziel.parent_path() : std::filesystem::path(".");
    const int fd = ::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::string bitmap_dateiname(int nummer)
{
    if (nummer < 1 || nummer > hoechste_bitmap_nummer)
        throw std::out_of_range("Bitmap-Nummer " + std::to_string(nummer) +
                                " liegt außerhalb von 1..99.");
    char name[16];
    std::snprintf(name, sizeof name, "SIGMORA_%02d.BMP", nummer);
    return name;
}

std::optional<int> freie_bitmap_nummer(const std::filesystem::path& verzeichnis)
{
    for (int n = 1; n <= hoechste_bitmap_nummer; ++n) {
        const std::filesystem::path pfad = verzeichnis / bitmap_dateiname(n);
        struct stat info;
        if (::lstat(pfad.c_str(), &info) == 0) continue;
        if (errno == ENOENT) return n;
        // Not knowing whether a name is free must not make it look free or taken.
        throw Exportfehler(
            systemfehler_text(Dateivorgang::verzeichnis_durchsuchen, verzeichnis, errno));
    }
    return std::nullopt;
}

std::vector<std::uint8_t> bmp_kodieren(int breite, int hoehe, const std::uint32_t* pixel,
                                       std::size_t zeilenabstand)
{
    constexpr std::size_t kopf = 14 + 40;
    if (breite <= 0 || hoehe <= 0 || breite > 65535 || hoehe > 65535)
        throw Exportfehler("Ungültige Bildgröße " + std::to_string(breite) + " × " +
                           std::to_string(hoehe) + ".");
    const std::size_t zeile = (static_cast<std::size_t>(breite) * 3 + 3) / 4 * 4;
    const std::size_t daten = zeile * static_cast<std::size_t>(hoehe);
    if (kopf + daten > 0xFFFFFFFFu) throw Exportfehler("Das Bild ist zu groß für eine BMP-Datei.");

    std::vector<std::uint8_t> b(kopf + daten, 0);
    b[0] = 'B';
    b[1] = 'M';
    lege_ab(b, 2, static_cast<std::uint32_t>(kopf + daten), 4);
    lege_ab(b, 10, kopf, 4);
    lege_ab(b, 14, 40, 4);
    lege_ab(b, 18, static_cast<std::uint32_t>(breite), 4);
    lege_ab(b, 22, static_cast<std::uint32_t>(hoehe), 4); // positive: bottom row first
    lege_ab(b, 26, 1, 2);
    lege_ab(b, 28, 24, 2);
    lege_ab(b, 34, static_cast<std::uint32_t>(daten), 4);
    lege_ab(b, 38, 3780, 4); // 96 dpi
    lege_ab(b, 42, 3780, 4);

    for (int y = 0; y < hoehe; ++y) {
        const std::uint32_t* quelle = pixel + static_cast<std::size_t>(y) * zeilenabstand;
        std::uint8_t* z = b.data() + kopf + static_cast<std::size_t>(hoehe - 1 - y) * zeile;
        for (int x = 0; x < breite; ++x) {
            z[3 * x] = static_cast<std::uint8_t>(quelle[x]);
            z[3 * x + 1] = static_cast<std::uint8_t>(quelle[x] >> 8);
            z[3 * x + 2] = static_cast<std::uint8_t>(quelle[x] >> 16);
        }
    }
    return b;
}

void datei_schreiben(const std::filesystem::path& ziel, std::span<const std::uint8_t> inhalt,
                     Schreibart art)
{
    const bool ersetzen = art == Schreibart::ersetzen_erlaubt;
    if (ersetzen) ersetzbar_pruefen(ziel);

    Zwischendatei z;
    anlegen(z, ziel);

    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(z.fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            scheitern(ziel, errno);
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    if (::fsync(z.fd) != 0) scheitern(ziel, errno);
    const int fd = z.fd;
    z.fd = -1;
    if (::close(fd) != 0) scheitern(ziel, errno);

    if (ersetzen) {
        // rename() swaps the name in one step: readers see the old file or the new, never a part.
        if (::rename(z.pfad.c_str(), ziel.c_str()) != 0) scheitern(ziel, errno);
        z.pfad.clear();
        verzeichnis_sichern(ziel);
        return;
    }
    if (::link(z.pfad.c_str(), ziel.c_str()) == 0) {
        verzeichnis_sichern(ziel);
        return;
    }
    if (errno == EEXIST) scheitern(ziel, EEXIST);
    // File systems without hard links (FAT sticks) still offer an exclusive rename.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) scheitern(ziel, errno);
    if (::renameat2(AT_FDCWD, z.pfad.c_str(), AT_FDCWD, ziel.c_str(), RENAME_NOREPLACE) == 0) {
        z.pfad.clear();
        verzeichnis_sichern(ziel);
        return;
    }
    scheitern(ziel, errno);
}

void neue_datei_schreiben(const std::filesystem::path& ziel, std::span<const std::uint8_t> inhalt)
{
    datei_schreiben(ziel, inhalt, Schreibart::nur_neu);
}

} // namespace sigmora
