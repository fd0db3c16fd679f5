/*
 * Checks the numbering, encoding and saving of exported images against real directories, symbolic
 * links, mounts and child processes. Helpers put a temporary directory into a known state, a test
 * calls the export function, and the listing and file contents afterwards are compared with what
 * was there before. The saving tests share one rule: a write that fails or is killed leaves the
 * old target's content alone, and leftover temporaries are either absent or removed by the next
 * export. Several steps change more than a directory, such as the umask, a mount or a forked
 * child, so they must be undone or waited for before the next check.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "export/bitmapexport.hpp"
#include "tests/support/arbeitsverzeichnis.hpp"
#include "tests/support/dateigrenze.hpp"
#include "tests/support/ohne_rootrechte.hpp"

using namespace sigmora;
namespace fs = std::filesystem;

namespace {

// Builds the expected name without bitmap_dateiname, so an error in that function cannot hide
// itself in the numbering test.
std::string name_von(int n)
{
    // A two-digit number gives 14 characters, 15 bytes with the terminator; snprintf cuts a longer
    // result instead of writing past the array.
    char s[16];
    std::snprintf(s, sizeof s, "SIGMORA_%02d.BMP", n);
    return s;
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller goes on. An existing file is emptied first.
void datei(const fs::path& pfad, const std::string& inhalt)
{
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

// Lists one level, including names that start with a dot and links without a target, so a
// forgotten temporary shows up in a comparison. The set makes the result independent of the order
// in which the directory is read.
std::set<std::string> eintraege(const fs::path& d)
{
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(d)) namen.insert(e.path().filename().string());
    return namen;
}

// A file that cannot be opened reads as an empty string, so a comparison with the expected content
// fails without an exception.
std::string lesen(const fs::path& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Ways a name can be taken. The unreadable file and the dangling link count as taken too, although
// opening them for reading fails.
enum class Belegung { datei, verzeichnis, unlesbar, verwaiste_verknuepfung };

void belegen(const fs::path& pfad, Belegung art)
{
    switch (art) {
    case Belegung::datei: datei(pfad, "alt"); break;
    case Belegung::verzeichnis: fs::create_directory(pfad); break;
    // The permissions are replaced, not extended, so only the owner's write bit is left. A later
    // check must add the read bit again before it can compare the content.
    case Belegung::unlesbar:
        datei(pfad, "alt");
        fs::permissions(pfad, fs::perms::owner_write, fs::perm_options::replace);
        break;
    // The link's target is not created. fs::exists follows the link and answers false, while the
    // name itself does stand in the directory.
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
    // Two digits hold 1 to 99; the neighbours on both sides must throw and not give 00 or a name
    // with three digits.
    EXPECT_THROW(bitmap_dateiname(0), std::out_of_range);
    EXPECT_THROW(bitmap_dateiname(100), std::out_of_range);
}

TEST(FreieBitmapNummer, ErsteNichtBelegteNummer)
{
    // Both ends are included, and a range whose start lies above its end is empty, so alle_ausser
    // also works for 1 and 99.
    auto bereich = [](int von, int bis, Belegung art = Belegung::datei) {
        std::vector<std::pair<int, Belegung>> v;
        for (int n = von; n <= bis; ++n) v.push_back({n, art});
        return v;
    };
    // For 57 this gives 1 to 56 and 58 to 99, that is 98 taken names with a single gap.
    auto alle_ausser = [&](int frei) {
        auto v = bereich(1, frei - 1);
        for (auto e : bereich(frei + 1, 99)) v.push_back(e);
        return v;
    };
    const struct {
        const char* fall;
        std::vector<std::pair<int, Belegung>> belegt;
        // nullopt stands for a directory in which no number from 1 to 99 is left.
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
        // A new directory for each case keeps names taken in one case from shifting the number
        // found in the next.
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
    // The rows lie 4 values apart although the picture is 3 wide. The fourth value of each row is
    // filler that must not reach the file.
    const auto b = bmp_kodieren(3, 2, pixel, 4);
    // Reads a little-endian number by starting at its highest byte: 4E 00 00 00 gives 0x4E, which
    // is 78, the size of this whole file.
    auto feld = [&](std::size_t stelle, int bytes) {
        std::uint32_t w = 0;
        for (int i = bytes - 1; i >= 0; --i) w = (w << 8) | b[stelle + i];
        return w;
    };
    // Checked with ASSERT because the lines below index into b; a shorter result would be read
    // past its end. The 54 bytes are a 14-byte file header and a 40-byte picture header.
    ASSERT_EQ(b.size(), 54u + 2 * 12);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(feld(2, 4), b.size());
    EXPECT_EQ(feld(10, 4), 54u);
    EXPECT_EQ(feld(14, 4), 40u);
    EXPECT_EQ(feld(18, 4), 3u);
    // A positive height goes with rows stored from the bottom up, the order the expected data
    // below has.
    EXPECT_EQ(feld(22, 4), 2u);
    EXPECT_EQ(feld(28, 2), 24u);
    EXPECT_EQ(feld(30, 4), 0u);
    const std::vector<std::uint8_t> daten(b.begin() + 54, b.end());
    // Starts with the second input row: 0xFFA0B0C0 becomes C0 B0 A0 and its top byte is dropped.
    // After three pixels, three zeros fill the 9 bytes up to 12.
    const std::vector<std::uint8_t> erwartet = {0xC0, 0xB0, 0xA0, 0xF0, 0xE0, 0xD0, 0x03, 0x02,
                                                0x01, 0,    0,    0,    0x30, 0x20, 0x10, 0x60,
                                                0x50, 0x40, 0x90, 0x80, 0x70, 0,    0,    0};
    EXPECT_EQ(daten, erwartet);
}

TEST(NeueDateiSchreiben, LegtGenauDenInhaltAnUndLaesstSonstNichts)
{
    TempVerzeichnis tmp;
    // The umask belongs to the whole process. Setting it to 022 makes the permissions checked
    // below independent of the shell that runs the test, and it is put back before the checks.
    const mode_t maske_vorher = ::umask(022);
    // The pattern runs 3, 10, 17 and so on and repeats after 256 bytes, so a piece that is lost or
    // shifted shows unless the shift is a multiple of 256.
    std::vector<std::uint8_t> inhalt(300000);
    for (std::size_t i = 0; i < inhalt.size(); ++i)
        inhalt[i] = static_cast<std::uint8_t>(i * 7 + 3);

    neue_datei_schreiben(tmp.pfad / "SIGMORA_01.BMP", inhalt);
    ::umask(maske_vorher);

    // The exact set, not just the presence of the file, also proves that no temporary is left.
    EXPECT_EQ(tmp.eintraege(), std::set<std::string>{"SIGMORA_01.BMP"});
    const std::string gelesen = lesen(tmp.pfad / "SIGMORA_01.BMP");
    // Characters may be signed, so the text is turned into unsigned bytes first; otherwise values
    // from 0x80 up would compare as negative numbers.
    EXPECT_TRUE(std::vector<std::uint8_t>(gelesen.begin(), gelesen.end()) == inhalt);
    // 0666 without the bits of 022 is 0644. A file that kept the narrow 0600 of a private
    // temporary would fail here.
    EXPECT_EQ(fs::status(tmp.pfad / "SIGMORA_01.BMP").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST(DateiSchreiben, ErsetztNurWasErlaubtIstUndHinterlaesstNieEinenTeil)
{
    const std::vector<std::uint8_t> inhalt(100000, 0x5A);
    const std::string neu(inhalt.begin(), inhalt.end());
    const auto neu_ = Schreibart::nur_neu;
    const auto ers = Schreibart::ersetzen_erlaubt;
    // Each case prepares the directory and returns the target.
    using Vorbereitung = std::function<fs::path(const fs::path&)>;
    // Returns a preparation for the given kind of occupation. The inner lambda copies art because
    // it runs long after the outer call has ended.
    const auto belegt = [](Belegung art) -> Vorbereitung {
        return [art](const fs::path& d) {
            belegen(d / "SIGMORA_01.BMP", art);
            return d / "SIGMORA_01.BMP";
        };
    };
    const Vorbereitung frei = [](const fs::path& d) { return d / "SIGMORA_01.BMP"; };
    // The relative link resolves inside its own directory. The old text in its target reveals a
    // write that went through the link.
    const Vorbereitung verknuepfung_auf_datei = [](const fs::path& d) {
        datei(d / "ziel", "alt");
        fs::create_symlink("ziel", d / "SIGMORA_01.BMP");
        return d / "SIGMORA_01.BMP";
    };
    const struct {
        const char* fall;
        Schreibart art;
        Vorbereitung vorbereiten;
        // When set, the write runs under a limit of 4096 bytes, far below the 100000 bytes of
        // content, so it cannot finish.
        bool dateigrenze;
        const char* ursache; // nullptr: written
    } faelle[] = {
        {"neu, frei", neu_, frei, false, nullptr},
        {"neu, Datei", neu_, belegt(Belegung::datei), false, "SIGMORA_01.BMP« existiert bereits"},
        {"neu, unlesbar", neu_, belegt(Belegung::unlesbar), false, "existiert bereits"},
        {"neu, verwaiste Verknüpfung", neu_, belegt(Belegung::verwaiste_verknuepfung), false,
         "existiert bereits"},
        {"neu, Datei zu groß", neu_, frei, true, "die Datei ist zu groß"},
        {"neu, Verzeichnis fehlt", neu_, [](const fs::path& d) { return d / "weg" / "a.png"; },
         false, "/weg« existiert nicht"},
        {"ersetzen, frei", ers, frei, false, nullptr},
        {"ersetzen, Datei", ers, belegt(Belegung::datei), false, nullptr},
        {"ersetzen, unlesbar", ers, belegt(Belegung::unlesbar), false, nullptr},
        {"ersetzen, Verzeichnis", ers, belegt(Belegung::verzeichnis), false,
         "SIGMORA_01.BMP« ist ein Verzeichnis"},
        {"ersetzen, verwaiste Verknüpfung", ers, belegt(Belegung::verwaiste_verknuepfung), false,
         "ist eine symbolische Verknüpfung und wird nicht ersetzt"},
        {"ersetzen, Verknüpfung auf Datei", ers, verknuepfung_auf_datei, false,
         "ist eine symbolische Verknüpfung und wird nicht ersetzt"},
        {"ersetzen, Datei zu groß", ers, belegt(Belegung::datei), true, "die Datei ist zu groß"},
        {"ersetzen, Verzeichnis fehlt", ers, [](const fs::path& d) { return d / "weg" / "a.png"; },
         false, "/weg« existiert nicht"},
    };
    for (const auto& f : faelle) {
        TempVerzeichnis tmp;
        const fs::path ziel = f.vorbereiten(tmp.pfad);
        // Taken after the preparation, so it already holds whatever occupies the target name.
        const auto vorher = tmp.eintraege();
        try {
            // Lives inside the try block, so it is destroyed on success and on an exception alike,
            // before the checks and the next case.
            std::optional<Dateigrenze> grenze;
            if (f.dateigrenze) grenze.emplace(4096);
            datei_schreiben(ziel, inhalt, f.art);
            // Reached only if nothing was thrown, which is right just for the cases without a
            // cause.
            EXPECT_EQ(f.ursache, nullptr) << f.fall << ": no failure";
        } catch (const Exportfehler& e) {
            const std::string text = e.what();
            // Must stop the test here: a null cause would be passed on to find below.
            ASSERT_NE(f.ursache, nullptr) << f.fall << ": " << text;
            // Searching backwards from position 0 can match only at the very start, so the result
            // is 0 for the right beginning and npos for anything else.
            EXPECT_EQ(text.rfind(
                          "Die Datei »" + ziel.string() + "« konnte nicht gespeichert werden: ", 0),
                      0u)
                << f.fall << ": " << text;
            EXPECT_NE(text.find(f.ursache), std::string::npos) << f.fall << ": " << text;
            // The same failure in English names the same file, with English quotes only.
            const std::string englisch = e.meldung(Sprache::englisch);
            EXPECT_EQ(englisch.rfind("The file “" + ziel.string() + "” could not be saved: ", 0),
                      0u)
                << f.fall << ": " << englisch;
            // A German quotation mark would show that part of the message had been taken over
            // untranslated.
            EXPECT_EQ(englisch.find("»"), std::string::npos) << f.fall << ": " << englisch;
            EXPECT_EQ(std::string(e.meldung(Sprache::deutsch)), text);
        }
        // Success adds the target's name. If it was replaced, the name is already in the set and
        // inserting it changes nothing, so one rule serves new and replaced files.
        auto erwartet = vorher;
        if (!f.ursache) erwartet.insert(ziel.filename().string());
        EXPECT_EQ(tmp.eintraege(), erwartet) << f.fall;
        if (!f.ursache) {
            // symlink_status looks at the name itself; with status a link to a regular file would
            // pass as one.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ziel))) << f.fall;
            EXPECT_EQ(lesen(ziel), neu) << f.fall;
        } else if (fs::is_regular_file(fs::symlink_status(ziel))) {
            // The unreadable file needs its read bit back, or lesen would return an empty string
            // and the comparison would fail for the wrong reason.
            fs::permissions(ziel, fs::perms::owner_read, fs::perm_options::add);
            EXPECT_EQ(lesen(ziel), "alt") << f.fall;
        }
        // exists follows the dangling link, so this turns true if the write created the file the
        // link points to.
        EXPECT_FALSE(fs::exists(tmp.pfad / "gibt-es-nicht")) << f.fall;
        if (fs::exists(tmp.pfad / "ziel")) {
            EXPECT_EQ(lesen(tmp.pfad / "ziel"), "alt") << f.fall;
        }
        // When a directory holds the target name, nothing may have been put inside it, not even a
        // temporary.
        if (fs::is_directory(fs::symlink_status(ziel))) {
            EXPECT_TRUE(fs::is_empty(ziel)) << f.fall;
        }
    }
}

namespace {

// A tmpfs of a few kilobytes, to make a full or read-only disk even for root; mounting
// needs privileges, so ok says whether it exists.
struct KleinesDateisystem {
    TempVerzeichnis punkt;
    bool ok = false;
    // The argument goes to the kernel as mount options, such as "size=64k". When mounting is
    // refused, ok stays false and errno still tells the caller why.
    explicit KleinesDateisystem(const char* groesse)
    {
        ok = ::mount("tmpfs", punkt.pfad.c_str(), "tmpfs", 0, groesse) == 0;
    }
    // Changes the existing mount, so source and type can be null. Files needed by the test must be
    // created before this call.
    bool schreibschuetzen()
    {
        return ::mount(nullptr, punkt.pfad.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // The body runs before the member punkt is destroyed, so the directory is unmounted by the
    // time its own cleanup starts. Detaching works even if something still has a file open there.
    ~KleinesDateisystem()
    {
        if (ok) ::umount2(punkt.pfad.c_str(), MNT_DETACH);
    }
};

// Writes a new and an existing name where nothing can be written; the old file must stay.
void scheitert_und_laesst_alles(const fs::path& d, Schreibart art, const char* ursache,
                                const std::string& fall)
{
    // At 100000 bytes the content is larger than the 65536 bytes of the small file system, so a
    // write there has to run out of space.
    const std::vector<std::uint8_t> inhalt(100000, 0x5A);
    // The caller must have put alt.png with the text "alt" into d; replacing aims at that file, a
    // new write at a name that is free.
    const fs::path ziel = d / (art == Schreibart::nur_neu ? "neu.png" : "alt.png");
    try {
        datei_schreiben(ziel, inhalt, art);
        ADD_FAILURE() << fall << ": no failure";
    } catch (const Exportfehler& e) {
        EXPECT_NE(std::string(e.what()).find(ursache), std::string::npos)
            << fall << ": " << e.what();
    }
    // One exact listing covers both a partly written neu.png and a leftover temporary.
    EXPECT_EQ(eintraege(d), std::set<std::string>{"alt.png"}) << fall;
    EXPECT_EQ(lesen(d / "alt.png"), "alt") << fall;
}

} // namespace

TEST(DateiSchreiben, VollerUndSchreibgeschuetzterDatentraeger)
{
    const struct {
        const char* fall;
        Schreibart art;
        bool schreibgeschuetzt;
        const char* ursache;
    } faelle[] = {
        {"voll, neu", Schreibart::nur_neu, false, "der Datenträger ist voll"},
        {"voll, ersetzen", Schreibart::ersetzen_erlaubt, false, "der Datenträger ist voll"},
        {"schreibgeschützt, neu", Schreibart::nur_neu, true,
         "der Datenträger ist schreibgeschützt"},
        {"schreibgeschützt, ersetzen", Schreibart::ersetzen_erlaubt, true,
         "der Datenträger ist schreibgeschützt"},
    };
    for (const auto& f : faelle) {
        // Mounted anew for each case, so neither the used space nor the read-only state carries
        // over.
        KleinesDateisystem klein("size=64k");
        // Skipping returns from the whole test, so the remaining cases are not tried either.
        if (!klein.ok) GTEST_SKIP() << "mounting a tmpfs needs root: " << std::strerror(errno);
        // Has to come before the remount, since afterwards no file can be created here.
        datei(klein.punkt.pfad / "alt.png", "alt");
        if (f.schreibgeschuetzt) {
            ASSERT_TRUE(klein.schreibschuetzen()) << std::strerror(errno);
        }
        scheitert_und_laesst_alles(klein.punkt.pfad, f.art, f.ursache, f.fall);
    }
}

TEST(DateiSchreiben, VerzeichnisOhneSchreibrecht)
{
    for (Schreibart art : {Schreibart::nur_neu, Schreibart::ersetzen_erlaubt}) {
        TempVerzeichnis tmp;
        datei(tmp.pfad / "alt.png", "alt");
        // Listing the directory and opening alt.png still work, as the checks need, but no name
        // can be added, renamed or removed. The old file is therefore created first.
        fs::permissions(tmp.pfad, fs::perms::owner_read | fs::perms::owner_exec,
                        fs::perm_options::replace);
        // Permission bits do not bind root: the folder goes to "nobody", who then writes.
        const passwd* nobody = ::getpwnam("nobody");
        // Only root may give a directory away, so this comes before the change of user. A run
        // without root already owns the directory, and the missing write bit applies to it
        // directly.
        if (::geteuid() == 0 && nobody) {
            ASSERT_EQ(::chown(tmp.pfad.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        // Declared after tmp and therefore destroyed before it, so the directory is cleaned up
        // once this object has ended.
        OhneRootrechte als_nutzer;
        if (!als_nutzer.ok) GTEST_SKIP() << "no user \"nobody\" to act without root";
        scheitert_und_laesst_alles(tmp.pfad, art, "keine Berechtigung, in das Verzeichnis",
                                   art == Schreibart::nur_neu ? "neu" : "ersetzen");
    }
}

namespace {

// 21 is 9 characters of prefix, 8 in the middle and 4 of suffix. The middle is not looked at, so
// this is only a count of likely names.
bool zwischendatei(const std::string& name)
{
    return name.size() == 21 && name.starts_with(".sigmora-") && name.ends_with(".tmp");
}

// Each true result adds 1 to the count.
int zwischendateien(const fs::path& d)
{
    int n = 0;
    for (const auto& name : eintraege(d)) n += zwischendatei(name);
    return n;
}

// Writes in a child process that is killed the moment its temporary file is complete, as a
// user's kill or a power cut would hit it; pause keeps it alive there until the caller kills it.
pid_t schreiben_und_sterben(const fs::path& ziel, Schreibart art, bool ohne_namen, bool pause,
                            int melden = -1)
{
    // The parent returns at once with the child's number and must pass it to getoetet, which
    // collects the child. Everything below runs in the child alone.
    const pid_t kind = ::fork();
    if (kind != 0) return kind;
    const std::vector<std::uint8_t> inhalt(200000, 0x47);
    Schreibweg weg;
    weg.ohne_namen = ohne_namen;
    // SIGKILL cannot be caught, so no destructor or cleanup code runs and the directory stays
    // exactly as it was at this moment.
    weg.fertig = [&] {
        // One byte tells the parent that this point is reached. The negation and the cast keep the
        // compiler from warning about the unused result.
        if (melden >= 0) (void)!::write(melden, "x", 1);
        // pause returns after a handled signal, hence the endless loop around it.
        if (pause)
            for (;;) ::pause();
        ::raise(SIGKILL);
    };
    try {
        // If the callback is not reached, or the write throws, the child leaves with exit code 0
        // and getoetet reports that it was not killed. _exit keeps the child from running the rest
        // of the tests or the parent's exit handlers.
        datei_schreiben(ziel, inhalt, art, weg);
    } catch (...) {
    }
    ::_exit(0);
}

// Waiting also makes sure that the child is gone and its open files are closed before the caller
// looks at the directory.
void getoetet(pid_t kind)
{
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// Not every file system supports files without a name, so the same directory is probed instead of
// assuming an answer.
bool ohne_namen_moeglich(const fs::path& d)
{
    // The nameless probe file vanishes with the close below and leaves nothing in the listing.
    const int fd = ::open(d.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

} // namespace

TEST(DateiSchreiben, GetoeteterExportHinterlaesstNichtsSichtbaresOderDieNaechsteRaeumtAuf)
{
    const std::vector<std::uint8_t> inhalt(1000, 0x11);
    // The replacing case asks for a file without a name as well, yet a visible one is expected:
    // such a file can be linked only to a free name, not over an existing one.
    const struct {
        const char* fall;
        Schreibart art;
        bool ohne_namen;
    } faelle[] = {
        {"neu, ohne Namen", Schreibart::nur_neu, true},
        {"neu, benannt", Schreibart::nur_neu, false},
        {"ersetzen", Schreibart::ersetzen_erlaubt, true},
    };
    for (const auto& f : faelle) {
        TempVerzeichnis tmp;
        datei(tmp.pfad / "a.gif", "alt");
        const fs::path ziel = tmp.pfad / (f.art == Schreibart::nur_neu ? "neu.gif" : "a.gif");
        getoetet(schreiben_und_sterben(ziel, f.art, f.ohne_namen, false));
        // The target was never touched; a file without a name vanished with the process.
        EXPECT_EQ(lesen(tmp.pfad / "a.gif"), "alt") << f.fall;
        EXPECT_FALSE(fs::exists(tmp.pfad / "neu.gif")) << f.fall;
        // Only the first case can give 0, and only where nameless files work. The other two leave
        // exactly one temporary.
        const bool sichtbar = f.art == Schreibart::ersetzen_erlaubt || !f.ohne_namen ||
                              !ohne_namen_moeglich(tmp.pfad);
        EXPECT_EQ(zwischendateien(tmp.pfad), sichtbar ? 1 : 0) << f.fall;

        // Names like ours that are not ours, or younger than the export, stay.
        datei(tmp.pfad / ".sigmora-1234567.tmp", "fremd");
        // Has the right length, unlike the seven characters above, and must still not be taken for
        // one of ours.
        datei(tmp.pfad / ".sigmora-zzzzzzzz.tmp", "fremd");
        datei(tmp.pfad / ".sigmora-0000abcd.tmp", "jünger");
        const auto spaeter = fs::file_time_type::clock::now() + std::chrono::hours(1);
        // This name fits the pattern, so its age alone has to protect it; an hour ahead puts it
        // clearly after the export below.
        fs::last_write_time(tmp.pfad / ".sigmora-0000abcd.tmp", spaeter);
        // This export does the clearing: it must remove the killed child's temporary and leave the
        // three names above.
        datei_schreiben(tmp.pfad / "b.png", inhalt, Schreibart::nur_neu);
        EXPECT_EQ(eintraege(tmp.pfad),
                  (std::set<std::string>{"a.gif", "b.png", ".sigmora-1234567.tmp",
                                         ".sigmora-zzzzzzzz.tmp", ".sigmora-0000abcd.tmp"}))
            << f.fall;
    }
}

TEST(DateiSchreiben, ZwischendateiEinesLaufendenExportsBleibt)
{
    TempVerzeichnis tmp;
    int rohr[2];
    // The pipe has to exist before the fork, so that the child inherits its writing end.
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind =
        schreiben_und_sterben(tmp.pfad / "lang.gif", Schreibart::nur_neu, false, true, rohr[1]);
    char x;
    // Blocks until the child reports that its temporary is complete. Without this wait the next
    // export could run before there is anything to spare.
    ASSERT_EQ(::read(rohr[0], &x, 1), 1);
    ::close(rohr[0]);
    ::close(rohr[1]);
    // Older than the next export, but its writer still holds it.
    const std::vector<std::uint8_t> inhalt(1000, 0x11);
    datei_schreiben(tmp.pfad / "b.png", inhalt, Schreibart::nur_neu);
    // The one left is the paused child's.
    EXPECT_EQ(zwischendateien(tmp.pfad), 1);
    ::kill(kind, SIGKILL);
    // kill only sends the signal. The child must be dead before the next export, or it could still
    // be holding its file.
    getoetet(kind);
    // The same temporary that was spared above is now without a writer, so this export removes it.
    datei_schreiben(tmp.pfad / "c.png", inhalt, Schreibart::nur_neu);
    EXPECT_EQ(eintraege(tmp.pfad), (std::set<std::string>{"b.png", "c.png"}));
}

TEST(DateiSchreiben, ZielMitDerLaengstenPfadlaenge)
{
    // 4095 bytes with a short last name: the temporary's longer name must not overrun it.
    TempVerzeichnis tmp;
    fs::path ordner = tmp.pfad;
    // Counts the slash too: 6 bytes.
    const std::size_t name = std::string("/a.png").size();
    while (ordner.native().size() + 1 + 200 + name < PATH_MAX - 1) ordner /= std::string(200, 'o');
    // Fills the rest exactly. A start of 20 bytes grows by 201 each round to 4040, leaving 4095 −
    // 6 − 4040 − 1 = 48 letters, and 4040 + 1 + 48 + 6 is 4095.
    ordner /= std::string(PATH_MAX - 1 - name - ordner.native().size() - 1, 'r');
    fs::create_directories(ordner);
    const fs::path ziel = ordner / "a.png";
    // PATH_MAX counts the terminating zero, so the longest usable path is one byte shorter.
    ASSERT_EQ(ziel.native().size(), std::size_t{PATH_MAX - 1});
    const std::vector<std::uint8_t> inhalt(1000, 0x22);
    for (const bool ohne_namen : {true, false}) {
        Schreibweg weg;
        weg.ohne_namen = ohne_namen;
        datei_schreiben(ziel, inhalt, Schreibart::nur_neu, weg);
        EXPECT_EQ(lesen(ziel), std::string(1000, 0x22));
        // Replaces the file written just above, so each round covers both a new and an existing
        // target at this length.
        datei_schreiben(ziel, inhalt, Schreibart::ersetzen_erlaubt, weg);
        EXPECT_EQ(eintraege(ordner), std::set<std::string>{"a.png"});
        // Frees the name again; otherwise the write of a new file in the second round would fail.
        fs::remove(ziel);
    }
}
