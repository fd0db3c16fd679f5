// The settings file where it is no regular file or cannot be written: the start does not wait,
// the defaults hold, nothing takes the odd file's place, and the user is told once and why.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/eigenesignalspeicher.hpp"
#include "app/sprachwahl.hpp"
#include "tests/support/einstellungsordner.hpp"
#include "tests/support/fenster.hpp"
#include "tests/support/ohne_rootrechte.hpp"

using namespace sigmora;
namespace fs = std::filesystem;

namespace sigmora {
// In the namespace of Einstellungsfehler because googletest finds PrintTo by argument-dependent
// lookup. Failed comparisons then show the path and the number instead of raw bytes.
inline void PrintTo(const Einstellungsfehler& f, std::ostream* os)
{
    *os << f.pfad << " Fehler " << f.fehler;
}
} // namespace sigmora

namespace {

// Runs f; should it wait on a FIFO longer than a few seconds, it counts as hung, and a writer
// that opens and closes the FIFO lets it go on.
bool haengt(const fs::path& fifo, const std::function<void()>& f)
{
    // Shared by two threads, hence atomic. f runs on the calling thread, where a blocking open
    // would stop everything, so the clock is watched from a second one.
    std::atomic<bool> fertig = false, gehangen = false;
    std::thread wache([&] {
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!fertig) {
            // A short poll: when f returns in time, the join waits about 20 ms at most.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() < bis) continue;
            gehangen = true;
            // O_NONBLOCK keeps the watchdog itself from blocking: with no reader waiting, the open
            // fails at once and the loop tries again. When it succeeds, the waiting reader gets
            // past its open, and the close gives it end of file.
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    });
    f();
    // Set before join(), as the thread's loop ends only on this flag.
    fertig = true;
    wache.join();
    return gehangen;
}

} // namespace

TEST(Einstellungen, KeineGewoehnlicheDateiWirdNichtGeoeffnet)
{
    // Each case puts something odd at the very path of the settings file. The expected fault
    // number is 0, which stands for "not a regular file" where other faults carry an errno value.
    const struct {
        const char* was;
        std::function<void(const fs::path&)> anlegen;
    } faelle[] = {
        {"FIFO", [](const fs::path& d) { ASSERT_EQ(::mkfifo(d.c_str(), 0600), 0); }},
        {"Verzeichnis", [](const fs::path& d) { fs::create_directory(d); }},
        // A link to a FIFO of the test's own, never to a real device: a faulty build running
        // as root would write through the link.
        {"Verknüpfung auf eine FIFO",
         [](const fs::path& d) {
             ASSERT_EQ(::mkfifo((d.parent_path() / "fifo").c_str(), 0600), 0);
             // A relative target is resolved from the link's own folder, so it meets the FIFO made
             // just above.
             fs::create_symlink("fifo", d);
         }},
    };
    for (const auto& fall : faelle) {
        const Einstellungsordner ordner;
        const fs::path datei = ordner.pfad / "sigmora" / "sigmora.conf";
        fs::create_directory(datei.parent_path());
        fall.anlegen(datei);
        // Ties the path built here to the one the program uses. Were they different, the odd file
        // would lie unnoticed and the checks below would prove nothing.
        ASSERT_EQ(einstellungsdatei(), datei);
        // symlink_status() does not follow links, so in the third case the type compared is the
        // link's. A saving that replaced the link with a regular file would show.
        const auto vorher = fs::symlink_status(datei).type();
        EXPECT_EQ(einstellungen_pruefen(), (Einstellungsfehler{datei, 0})) << fall.was;
        // Both start with values that are not the defaults, so the checks below pass only if the
        // reading really replaced them.
        Sprache sprache = Sprache::englisch;
        EigeneSignale signale{eigener_eingang("t"), std::nullopt};
        EXPECT_FALSE(haengt(datei, [&] {
            sprache = gespeicherte_sprache();
            signale = gespeicherte_eigene_signale();
        })) << fall.was;
        EXPECT_EQ(sprache, Sprache::deutsch) << fall.was;
        EXPECT_FALSE(signale.e || signale.g) << fall.was;
        // Kept nowhere, and the odd file stays as it was.
        std::optional<Einstellungsfehler> fehler;
        EXPECT_FALSE(haengt(datei, [&] {
            fehler = sprache_speichern(Sprache::englisch);
            // Both savings must report the same fault; its value is checked once, after the call.
            EXPECT_EQ(eigene_signale_speichern({eigener_eingang("t"), std::nullopt}), fehler);
        })) << fall.was;
        EXPECT_EQ(fehler, (Einstellungsfehler{datei, 0})) << fall.was;
        EXPECT_EQ(fs::symlink_status(datei).type(), vorher) << fall.was;
    }
}

TEST(Einstellungen, MeldungenNennenDateiUndGrund)
{
    const fs::path datei = "/home/anna/.config/sigmora/sigmora.conf";
    const struct {
        Einstellungsfehler fehler;
        Sprache sprache;
        // The whole text or just a part of it, as the comparison searches for it inside the real
        // text.
        const char* verloren;
    } faelle[] = {
        {{datei, 0},
         Sprache::deutsch,
         "Die Einstellungen konnten nicht in »/home/anna/.config/sigmora/sigmora.conf« "
         "gespeichert werden: sie sind keine gewöhnliche Datei.\r\rSprache und eigene Signale "
         "gelten deshalb nur, bis SIGMORA beendet wird."},
        {{datei, EACCES},
         Sprache::deutsch,
         "gespeichert werden: keine Berechtigung, in das Verzeichnis "
         "»/home/anna/.config/sigmora« zu schreiben."},
        {{datei, EROFS}, Sprache::deutsch, "werden: der Datenträger ist schreibgeschützt."},
        {{datei, EACCES},
         Sprache::englisch,
         "The settings could not be saved in “/home/anna/.config/sigmora/sigmora.conf”: no "
         "permission to write in the folder “/home/anna/.config/sigmora”.\r\rThe language and "
         "own signals therefore hold only until SIGMORA is closed."},
        {{datei, 0}, Sprache::englisch, ": they are not a regular file."},
    };
    const Einstellungsordner ordner; // the texts name the file the program uses
    for (const auto& fall : faelle) {
        const std::string text =
            einstellungen_verloren_text(fall.fehler, fall.sprache).toStdString();
        // Only the full file path is swapped for the real one. The folder named in the EACCES
        // texts lacks "/sigmora.conf", does not match and stays, because that part of the message
        // comes from the fault passed in.
        const std::string erwartet = QString::fromUtf8(fall.verloren)
                                         .replace("/home/anna/.config/sigmora/sigmora.conf",
                                                  QFile::decodeName(einstellungsdatei().c_str()))
                                         .toStdString();
        EXPECT_NE(text.find(erwartet), std::string::npos) << text << "\n" << erwartet;
    }
    // Here the path passed in is the one shown, so nothing is swapped and the whole text is
    // compared.
    EXPECT_EQ(einstellungen_ungelesen_text({"/x/sigmora.conf", 0}, Sprache::deutsch),
              "Die Einstellungen »/x/sigmora.conf« sind keine gewöhnliche Datei und werden nicht "
              "gelesen: SIGMORA startet mit den Voreinstellungen. Sprache und eigene Signale "
              "gelten nur, bis SIGMORA beendet wird.");
    EXPECT_EQ(einstellungen_ungelesen_text({"/x/sigmora.conf", 0}, Sprache::englisch),
              "The settings “/x/sigmora.conf” are not a regular file and are not read: SIGMORA "
              "starts with the defaults. The language and own signals hold only until SIGMORA "
              "is closed.");
}

// Settings that cannot be written: the saving says why, what was kept before stays readable.
TEST(Einstellungen, NichtSchreibbarSagtWarum)
{
    const struct {
        const char* was;
        bool als_nutzer; // permission bits, which do not bind root
        // Prepares the folder; returns the cause expected.
        std::function<Einstellungsfehler(const fs::path& basis)> anlegen;
    } faelle[] = {
        {"der Ordner sigmora ist eine Datei", false,
         [](const fs::path& b) {
             std::ofstream(b / "sigmora") << "x";
             // The fault names the folder that could not be made, not the settings file inside it.
             return Einstellungsfehler{b / "sigmora", ENOTDIR};
         }},
        {"der Ordner darüber ist eine Datei", false,
         [](const fs::path& b) {
             std::ofstream(b / "datei") << "x";
             ::setenv("XDG_CONFIG_HOME", (b / "datei" / "config").c_str(), 1);
             // The obstacle is "datei", two levels higher, yet the fault still names the settings
             // folder.
             return Einstellungsfehler{b / "datei" / "config" / "sigmora", ENOTDIR};
         }},
        {"der Ordner ist schreibgeschützt", true,
         [](const fs::path& b) {
             // The file is writable for all and the folder is not: write access to the file alone
             // does not suffice for saving. Its "sprache=en" is what must still be readable
             // afterwards.
             fs::create_directory(b / "sigmora");
             std::ofstream(b / "sigmora" / "sigmora.conf") << "[General]\nsprache=en\n";
             ::chmod((b / "sigmora" / "sigmora.conf").c_str(), 0666);
             ::chmod((b / "sigmora").c_str(), 0555);
             return Einstellungsfehler{b / "sigmora" / "sigmora.conf", EACCES};
         }},
        {"die Datei ist schreibgeschützt", true,
         [](const fs::path& b) {
             // The reverse of the case above: the folder is open to all, but the file itself may
             // only be read.
             fs::create_directory(b / "sigmora");
             std::ofstream(b / "sigmora" / "sigmora.conf") << "[General]\nsprache=en\n";
             ::chmod((b / "sigmora" / "sigmora.conf").c_str(), 0444);
             ::chmod((b / "sigmora").c_str(), 0777);
             return Einstellungsfehler{b / "sigmora" / "sigmora.conf", -2};
         }},
        {"ein Ordner ohne Zugang auf dem Weg", true,
         [](const fs::path& b) {
             // Without any permission bits the folder cannot even be passed through, so nothing
             // below it can be reached or created.
             fs::create_directory(b / "zu");
             ::chmod((b / "zu").c_str(), 0);
             ::setenv("XDG_CONFIG_HOME", (b / "zu" / "config").c_str(), 1);
             return Einstellungsfehler{b / "zu" / "config" / "sigmora", EACCES};
         }},
    };
    for (const auto& fall : faelle) {
        // The chmod opens the outermost folder to other users. Otherwise a case run without root
        // rights could fail there already and not at its own obstacle.
        Einstellungsordner ordner;
        ::chmod(ordner.pfad.c_str(), 0755);
        // Runs before the rights are dropped, as the obstacles are set up with the test's own
        // rights.
        const Einstellungsfehler erwartet = fall.anlegen(ordner.pfad);
        // True only for the two cases that wrote a file beforehand. Where "sigmora" is itself a
        // file, exists() gives false and does not throw.
        const bool englisch_vorher = fs::exists(ordner.pfad / "sigmora" / "sigmora.conf");
        std::optional<Einstellungsfehler> sprache, signale;
        Sprache gelesen = Sprache::deutsch;
        {
            // The inner block ends this object's life before ordner is destroyed, also when a case
            // is skipped by continue.
            const OhneRootrechte nutzer;
            if (fall.als_nutzer && !nutzer.ok) {
                std::cout << "übersprungen: " << fall.was << ", es gibt keinen Nutzer »nobody«\n";
                continue;
            }
            // Tries to replace the language and to store a signal; the reading after it shows what
            // is really kept.
            sprache = sprache_speichern(Sprache::deutsch);
            signale = eigene_signale_speichern({std::nullopt, eigene_antwort("exp(-t)")});
            gelesen = gespeicherte_sprache();
        }
        EXPECT_EQ(sprache, erwartet) << fall.was;
        EXPECT_EQ(signale, erwartet) << fall.was;
        // Where the file held "en", the failed saving of German must not show: English is read
        // back. Where there was no file, the default German holds.
        EXPECT_EQ(gelesen, englisch_vorher ? Sprache::englisch : Sprache::deutsch) << fall.was;
    }
}

// The window says it once in a run, in the language just chosen; kept settings say nothing.
TEST(Einstellungen, FensterSagtEsEinmal)
{
    {
        const Einstellungsordner ordner;
        Testfenster w;
        // With a writable folder both changes are saved, so no box may appear.
        w.f.sprache_waehlen(Sprache::englisch, true);
        w.f.sprache_waehlen(Sprache::deutsch, true);
        EXPECT_TRUE(w.dialoge.boxen.empty());
        EXPECT_EQ(gespeicherte_sprache(), Sprache::deutsch);
    }
    const Einstellungsordner ordner;
    // A plain file where the folder belongs makes each saving in the rest of this test fail.
    std::ofstream(ordner.pfad / "sigmora") << "x";
    Testfenster w;
    w.f.sprache_waehlen(Sprache::englisch, true);
    w.f.sprache_waehlen(Sprache::deutsch, true);
    // Two failed savings, one box: the second change of language stays silent.
    ASSERT_EQ(w.dialoge.boxen.size(), 1u);
    EXPECT_EQ(w.dialoge.boxen[0].art, Meldungsart::warnung);
    // English, although the window ends up in German: the box came with the first change, after
    // English had been chosen.
    EXPECT_TRUE(w.dialoge.boxen[0].text.startsWith("The settings could not be saved in “"))
        << w.dialoge.boxen[0].text.toStdString();
    // The wording for ENOTDIR, which the plain file named "sigmora" causes.
    EXPECT_TRUE(w.dialoge.boxen[0].text.contains("a part of the path is not a folder"))
        << w.dialoge.boxen[0].text.toStdString();

    // At the start, unreadable settings are told with their own text, and only that once.
    Testfenster start;
    // A second window in the same process; the box already shown by w must not count for it. The
    // language change after this fails to save as well, but adds no second box.
    start.f.einstellungen_melden(Einstellungsfehler{einstellungsdatei(), 0}, true);
    start.f.sprache_waehlen(Sprache::englisch, true);
    ASSERT_EQ(start.dialoge.boxen.size(), 1u);
    // Still German, because the message came before the change to English.
    EXPECT_TRUE(start.dialoge.boxen[0].text.contains("sind keine gewöhnliche Datei und werden "
                                                     "nicht gelesen"));
}
