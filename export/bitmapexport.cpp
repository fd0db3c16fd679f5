#include "export/bitmapexport.hpp"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "export/systemfehler.hpp"

namespace sigmora {

namespace {

[[noreturn]] void scheitern(const std::filesystem::path& ziel, int fehler)
{
    throw exportfehler(
        [&](Sprache s) { return systemfehler_text(Dateivorgang::speichern, ziel, fehler, s); });
}

// grund: a cause of the catalogue, with the path for %1.
[[noreturn]] void verweigern(const std::filesystem::path& ziel, const char* grund)
{
    throw exportfehler([&](Sprache s) {
        return dateifehler_text(Dateivorgang::speichern, ziel,
                                uebersetzt(grund, s, {ziel.lexically_normal().string()}), s);
    });
}

void lege_ab(std::vector<std::uint8_t>& b, std::size_t stelle, std::uint32_t wert, int bytes)
{
    for (int i = 0; i < bytes; ++i) b[stelle + i] = static_cast<std::uint8_t>(wert >> (8 * i));
}

// An open file descriptor, closed on every way out.
struct Deskriptor {
    int fd = -1;
    Deskriptor() = default;
    explicit Deskriptor(int fd) : fd(fd) {}
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    ~Deskriptor()
    {
        if (fd >= 0) ::close(fd);
    }
};

// Removes the named temporary file on every way out; after a successful link only the extra
// name goes. Its lock tells a later export that a live export still writes it.
struct Zwischendatei {
    int verzeichnis = -1;
    std::string name;
    Deskriptor datei;

    ~Zwischendatei()
    {
        if (!name.empty()) ::unlinkat(verzeichnis, name.c_str(), 0);
    }
};

// ".sigmora-" and eight hex digits and ".tmp": the names anlegen gives.
constexpr std::string_view zwischen_anfang = ".sigmora-";
constexpr std::string_view zwischen_ende = ".tmp";

bool zwischenname(std::string_view name)
{
    if (name.size() != zwischen_anfang.size() + 8 + zwischen_ende.size() ||
        !name.starts_with(zwischen_anfang) || !name.ends_with(zwischen_ende))
        return false;
    for (char c : name.substr(zwischen_anfang.size(), 8))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool frueher(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// A killed export leaves its temporary file behind; the next export into the folder removes
// such files of ours that are older than itself and that no live export holds locked.
void alte_zwischendateien_entfernen(int verzeichnis, const timespec& beginn)
{
    const int lesen = ::openat(verzeichnis, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lesen < 0) return;
    DIR* liste = ::fdopendir(lesen);
    if (!liste) {
        ::close(lesen);
        return;
    }
    while (const dirent* eintrag = ::readdir(liste)) {
        if (!zwischenname(eintrag->d_name)) continue;
        const Deskriptor alt(
            ::openat(verzeichnis, eintrag->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info;
        if (alt.fd < 0 || ::fstat(alt.fd, &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || !frueher(info.st_mtim, beginn) ||
            ::flock(alt.fd, LOCK_EX | LOCK_NB) != 0)
            continue;
        ::unlinkat(verzeichnis, eintrag->d_name, 0);
    }
    ::closedir(liste);
}

// The target's folder, opened once: every later name is short and relative to it, so no
// path the export uses is longer than the target's own.
int verzeichnis_oeffnen(const std::filesystem::path& ziel)
{
    const std::filesystem::path verzeichnis =
        ziel.has_parent_path() ? ziel.parent_path() : std::filesystem::path(".");
    const int fd = ::open(verzeichnis.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) scheitern(ziel, errno);
    return fd;
}

void anlegen(Zwischendatei& z, int verzeichnis, const std::filesystem::path& ziel)
{
    std::random_device zufall;
    for (int versuch = 0; versuch < 100; ++versuch) {
        char name[40];
        std::snprintf(name, sizeof name, ".sigmora-%08x.tmp", static_cast<unsigned>(zufall()));
        // 0666 so that the picture gets the usual rights under the user's umask.
        const int fd = ::openat(verzeichnis, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            z.verzeichnis = verzeichnis;
            z.name = name;
            z.datei.fd = fd;
            ::flock(fd, LOCK_EX);
            return;
        }
        if (errno != EEXIST) scheitern(ziel, errno);
    }
    scheitern(ziel, EEXIST);
}

void ganz_schreiben(int fd, std::span<const std::uint8_t> inhalt, const std::filesystem::path& ziel)
{
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            scheitern(ziel, errno);
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) scheitern(ziel, errno);
}

// Only a regular file may be replaced; rename() would put the picture in place of a link
// instead of its target, and a directory is never a picture.
void ersetzbar_pruefen(int verzeichnis, const std::filesystem::path& ziel)
{
    struct stat info;
    if (::fstatat(verzeichnis, ziel.filename().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return;
        scheitern(ziel, errno);
    }
    if (S_ISDIR(info.st_mode)) scheitern(ziel, EISDIR);
    if (S_ISLNK(info.st_mode))
        verweigern(ziel, zu_uebersetzen("»%1« ist eine symbolische Verknüpfung und wird nicht "
                                        "ersetzt"));
    if (!S_ISREG(info.st_mode))
        verweigern(ziel, zu_uebersetzen("»%1« ist keine gewöhnliche Datei und wird nicht ersetzt"));
}

// The new name must survive a power cut as well as the content; a failure here changes
// nothing the user could act on, so it is not reported.
void verzeichnis_sichern(int verzeichnis)
{
    const Deskriptor fd(::openat(verzeichnis, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.fd >= 0) ::fsync(fd.fd);
}

// A file without a name until it is complete: a kill leaves nothing to find. False where the
// file system has no such files or cannot link them; the named way then says what fails.
bool ohne_namen_schreiben(int verzeichnis, const std::filesystem::path& ziel,
                          std::span<const std::uint8_t> inhalt, const Schreibweg& weg)
{
    const Deskriptor datei(::openat(verzeichnis, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (datei.fd < 0) return false;
    ganz_schreiben(datei.fd, inhalt, ziel);
    if (weg.fertig) weg.fertig();
    // Linking a descriptor itself (AT_EMPTY_PATH) needs a privilege; its /proc name does not.
    char eigen[40];
    std::snprintf(eigen, sizeof eigen, "/proc/self/fd/%d", datei.fd);
    if (::linkat(AT_FDCWD, eigen, verzeichnis, ziel.filename().c_str(), AT_SYMLINK_FOLLOW) == 0) {
        verzeichnis_sichern(verzeichnis);
        return true;
    }
    if (errno == EEXIST) scheitern(ziel, EEXIST);
    return false;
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
        const int fehler = errno;
        throw exportfehler([&](Sprache s) {
            return systemfehler_text(Dateivorgang::verzeichnis_durchsuchen, verzeichnis, fehler, s);
        });
    }
    return std::nullopt;
}

std::vector<std::uint8_t> bmp_kodieren(int breite, int hoehe, const std::uint32_t* pixel,
                                       std::size_t zeilenabstand)
{
    constexpr std::size_t kopf = 14 + 40;
    if (breite <= 0 || hoehe <= 0 || breite > 65535 || hoehe > 65535)
        throw exportfehler([&](Sprache s) {
            return uebersetzt("Ungültige Bildgröße %1 × %2.", s,
                              {std::to_string(breite), std::to_string(hoehe)});
        });
    const std::size_t zeile = (static_cast<std::size_t>(breite) * 3 + 3) / 4 * 4;
    const std::size_t daten = zeile * static_cast<std::size_t>(hoehe);
    if (kopf + daten > 0xFFFFFFFFu)
        throw exportfehler(
            [](Sprache s) { return uebersetzt("Das Bild ist zu groß für eine BMP-Datei.", s); });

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
                     Schreibart art, const Schreibweg& weg)
{
    timespec beginn{};
    ::clock_gettime(CLOCK_REALTIME, &beginn);
    if (!ziel.has_filename()) scheitern(ziel, EISDIR);
    const Deskriptor verzeichnis(verzeichnis_oeffnen(ziel));
    const int v = verzeichnis.fd;
    const std::string name = ziel.filename().string();
    const bool ersetzen = art == Schreibart::ersetzen_erlaubt;
    if (ersetzen) ersetzbar_pruefen(v, ziel);
    alte_zwischendateien_entfernen(v, beginn);

    // A link never replaces a name; replacing needs rename() and so a named temporary file.
    if (!ersetzen && weg.ohne_namen && ohne_namen_schreiben(v, ziel, inhalt, weg)) return;

    Zwischendatei z;
    anlegen(z, v, ziel);
    ganz_schreiben(z.datei.fd, inhalt, ziel);
    if (weg.fertig) weg.fertig();

    if (ersetzen) {
        // rename() swaps the name in one step: readers see the old file or the new, never a part.
        if (::renameat(v, z.name.c_str(), v, name.c_str()) != 0) scheitern(ziel, errno);
        z.name.clear();
        verzeichnis_sichern(v);
        return;
    }
    if (::linkat(v, z.name.c_str(), v, name.c_str(), 0) == 0) {
        verzeichnis_sichern(v);
        return;
    }
    if (errno == EEXIST) scheitern(ziel, EEXIST);
    // File systems without hard links (FAT sticks) still offer an exclusive rename.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) scheitern(ziel, errno);
    if (::renameat2(v, z.name.c_str(), v, name.c_str(), RENAME_NOREPLACE) == 0) {
        z.name.clear();
        verzeichnis_sichern(v);
        return;
    }
    scheitern(ziel, errno);
}

void datei_schreiben(const std::filesystem::path& ziel, std::span<const std::uint8_t> inhalt,
                     Schreibart art)
{
    datei_schreiben(ziel, inhalt, art, Schreibweg{});
}

void neue_datei_schreiben(const std::filesystem::path& ziel, std::span<const std::uint8_t> inhalt)
{
    datei_schreiben(ziel, inhalt, Schreibart::nur_neu);
}

} // namespace sigmora
