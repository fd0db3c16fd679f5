/*
 * Checks how kommandozeile_lesen turns arguments into an Aufruf or rejects them with an
 * Aufruffehler. Valid calls are flattened by beschreibung into one line of text and compared
 * whole, so a table row covers every value it prints. Rejected calls are compared by the text of
 * the exception, in German and in English. The help is checked against the reader itself: each
 * option listed in the test must be both named in the help and accepted when used.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "export/kommandozeile.hpp"
#include "steuerung/tasten.hpp"

using namespace sigmora;

namespace {

using Argumente = std::vector<std::string>;

// One line per result, so a table can name everything that was read.
std::string beschreibung(const Aufruf& a)
{
    // Only an export goes on past the switch; the other kinds return at once, because their result
    // has no use for the values in auftrag. Full screen is named for a window alone, which is why
    // "--version --vollbild" is expected as plain "version".
    switch (a.art) {
    case Startart::hilfe: return "hilfe";
    case Startart::version: return "version";
    case Startart::fenster: return a.vollbild ? "fenster vollbild" : "fenster";
    case Startart::exportieren: break;
    }
    const Exportauftrag& x = a.auftrag;
    // Both arrays are indexed with the integer value of an enumerator, so their order has to
    // follow the enumerations. A new format or info side needs its entry here too, or the index
    // reads past the end.
    const char* formate[] = {"png", "svg", "pdf", "gif", "csv"};
    const char* infos[] = {"-", "links", "rechts"};
    std::ostringstream s;
    // The size is taken from bild_breite() and bild_hoehe(), not from the option, so the table
    // also checks the scaling. The scene is 928x715 at scale 1: "--breite 1856" doubles it to
    // 1856x1430, and "--skala=0.25" gives 232x179, with 178.75 rounded up. The window is 1018x715,
    // so "1,5" gives 1527x1073.
    s << "export " << x.datei.string() << " " << formate[static_cast<int>(x.format)] << " e"
      << x.wahl_e << " g" << x.wahl_g << " zeit "
      << (x.alle_zeiten ? std::string("alle") : std::to_string(x.zeit)) << " "
      << (x.kont_modus ? "kont" : "diskret") << " " << (x.hg_schwarz ? "schwarz" : "weiss") << " "
      << (x.bez_ea ? "ea" : "xy") << " info " << infos[static_cast<int>(x.info)] << " "
      << (x.bereich == Bildbereich::szene ? "szene" : "fenster") << " " << x.bild_breite() << "x"
      << x.bild_hoehe() << (x.ersetzen ? " ersetzen" : "") << " " << x.bildzeit_ms << "ms";
    // A formula is printed only when there is one, so rows with built-in signals end at the frame
    // time. In the table a formula goes together with signal number 7, one above the highest
    // number that "--e" and "--g" accept.
    if (!x.e_formel.empty()) s << " e(t)=" << x.e_formel;
    if (!x.g_formel.empty()) s << " g(t)=" << x.g_formel;
    return s.str();
}

} // namespace

// The row with nothing but "--export bild.png" pins the defaults the other rows vary. A GIF
// without "--zeit" becomes "alle", unlike the other formats. "-h" wins over an unknown extension
// and an out-of-range "--e", so a user who asks for help gets it despite other mistakes. The form
// with "=" allows a file name that begins with a dash, as in "--export=-x.svg".
TEST(Kommandozeile, GueltigeAufrufe)
{
    const struct {
        Argumente argumente;
        const char* erwartet;
    } faelle[] = {
        {{}, "fenster"},
        {{"--vollbild"}, "fenster vollbild"},
        {{"--help"}, "hilfe"},
        {{"-h"}, "hilfe"},
        {{"--export", "a.bmp", "--e", "9", "-h"}, "hilfe"},
        {{"-V"}, "version"},
        {{"--version", "--vollbild"}, "version"},
        {{"--export", "bild.png"},
         "export bild.png png e1 g1 zeit 0 kont schwarz ea info - szene 928x715 200ms"},
        {{"--export", "a/b.PNG", "--e", "3", "--g=6", "--zeit", "55", "--diskret", "--weiss",
          "--xy", "--info", "rechts", "--fenster", "--skala", "1,5", "--ersetzen"},
         "export a/b.PNG png e3 g6 zeit 55 diskret weiss xy info rechts fenster 1527x1073 "
         "ersetzen 200ms"},
        {{"--export", "a.csv", "--e-formel", "t/6.6", "--g-formel=exp(-t/3)*cos(2*t)"},
         "export a.csv csv e7 g7 zeit 0 kont schwarz ea info - szene 928x715 200ms e(t)=t/6.6 "
         "g(t)=exp(-t/3)*cos(2*t)"},
        {{"--export", "a.png", "--g", "4", "--e-formel", "wenn(t < 2, 1, -1)"},
         "export a.png png e7 g4 zeit 0 kont schwarz ea info - szene 928x715 200ms "
         "e(t)=wenn(t < 2, 1, -1)"},
        // A formula option takes the next argument as its formula, even one that begins
        // like an option.
        {{"--export", "a.csv", "--e-formel", "--t", "--g-formel", "-t+7", "--sprache", "en"},
         "export a.csv csv e7 g7 zeit 0 kont schwarz ea info - szene 928x715 200ms e(t)=--t "
         "g(t)=-t+7"},
        {{"--export=-x.svg", "--breite", "1856", "--info=links"},
         "export -x.svg svg e1 g1 zeit 0 kont schwarz ea info links szene 1856x1430 200ms"},
        {{"--export", "f.gif", "--bildzeit", "123", "--skala=0.25"},
         "export f.gif gif e1 g1 zeit alle kont schwarz ea info - szene 232x179 123ms"},
        {{"--export", "f.gif", "--zeit=alle"},
         "export f.gif gif e1 g1 zeit alle kont schwarz ea info - szene 928x715 200ms"},
        {{"--export", "f.csv", "--zeit", "alle", "--diskret"},
         "export f.csv csv e1 g1 zeit alle diskret schwarz ea info - szene 928x715 200ms"},
        {{"--export", "f.pdf", "--zeit", "alle", "--fenster", "--skala", "8"},
         "export f.pdf pdf e1 g1 zeit alle kont schwarz ea info - fenster 8144x5720 200ms"},
        {{"--export", "Übung 1 – €.csv", "--zeit", "07", "--diskret", "--xy"},
         "export Übung 1 – €.csv csv e1 g1 zeit 7 diskret schwarz xy info - szene 928x715 "
         "200ms"},
    };
    for (const auto& f : faelle) {
        // The joined arguments serve only as a label in failure messages, as the rows have no
        // names of their own.
        std::string aufruf;
        for (const auto& a : f.argumente) aufruf += a + " ";
        // A row rejected by mistake is reported with its message, and the loop goes on with the
        // next one. Without the catch the first such row would end the test and hide the rest.
        try {
            EXPECT_EQ(beschreibung(kommandozeile_lesen(f.argumente)), f.erwartet) << aufruf;
        } catch (const Aufruffehler& e) {
            ADD_FAILURE() << aufruf << ": " << e.what();
        }
    }
}

TEST(Kommandozeile, ZeitschritteUndArgv)
{
    // The count of 5 includes the program name, which the reader has to skip: taken as an
    // argument, "sigmora" would be rejected like "bild.png" in the error table. The array has no
    // null pointer at its end, so the count is the only limit.
    const char* argv[] = {"sigmora", "--export", "f.pdf", "--zeit", "alle"};
    const Aufruf a = kommandozeile_lesen(5, argv);
    // "alle" stands for the 56 steps 0 to 55 in rising order, the same range that "--zeit" accepts
    // as single numbers. One chosen time gives a list with just that element, so both cases can be
    // walked in the same way.
    std::vector<int> alle;
    for (int z = 0; z <= 55; ++z) alle.push_back(z);
    EXPECT_EQ(a.auftrag.zeitschritte(), alle);
    EXPECT_EQ(kommandozeile_lesen({"--export", "f.png", "--zeit", "12"}).auftrag.zeitschritte(),
              std::vector<int>{12});
}

// Each row is one call that must be refused. The order of the checks shows in rows with more than
// one peculiarity: "--help" does not rescue an argument with invalid bytes, though it does win
// over wrong values in the table of valid calls. After a formula option even "--help" is a
// formula; its two dashes are read as signs, so the unknown name is reported at position 3.
TEST(Kommandozeile, FehlerMitDeutscherMeldung)
{
    // With a PATH_MAX of 4096 this is 2 + 4096 + 4 = 4102 bytes. The limit in the message is 4095,
    // since PATH_MAX counts the terminating zero byte. The expected text has these numbers written
    // out and so depends on the platform's value.
    const std::string langer_pfad = "a/" + std::string(PATH_MAX, 'b') + ".png";
    // The name is one byte over the limit: with a NAME_MAX of 255 it is 252 letters and the 4
    // bytes of ".png", 256 in all. NAME_MAX, unlike PATH_MAX, does not count a zero byte, so 255
    // itself is still allowed.
    const std::string langer_name = std::string(NAME_MAX + 1 - 4, 'n') + ".png";
    const struct {
        Argumente argumente;
        // The message has to contain this text but may be longer. Many rows therefore give only
        // the part that tells their mistake from the others.
        const char* meldung;
    } faelle[] = {
        // malformed
        {{"--foo"}, "Unbekannte Option »--foo«."},
        {{"-x"}, "Unbekannte Option »-x«."},
        {{"--"}, "Unbekannte Option »--«."},
        {{"bild.png"}, "Unerwartetes Argument »bild.png«; Optionen beginnen mit »--«."},
        {{"--export"}, "Bei »--export« fehlt der Wert."},
        {{"--export", "--e", "3"}, "Bei »--export« fehlt der Wert."},
        {{"--export", "a.png", "--e"}, "Bei »--e« fehlt der Wert."},
        {{"--export", "a.png", "--weiss=ja"}, "»--weiss« nimmt keinen Wert an."},
        {{"--help=1"}, "»--help« nimmt keinen Wert an."},
        {{"--" + std::string(5000, 'x')}, "Unbekannte Option »--xxxxxxxxxx"},
        // duplicated
        {{"--export", "a.png", "--e", "1", "--e=2"}, "»--e« ist doppelt angegeben."},
        {{"--vollbild", "--vollbild"}, "»--vollbild« ist doppelt angegeben."},
        {{"--export", "a.png", "--export", "b.png"}, "»--export« ist doppelt angegeben."},
        // own signals: the formula's own message after the option's name
        {{"--export", "a.png", "--e-formel", "sin(t"},
         "»--e-formel«: Fehlende Klammer an Stelle 6."},
        {{"--export", "a.png", "--g-formel", "foo(t)"},
         "»--g-formel«: Unbekannter Name »foo« an Stelle 1."},
        {{"--export", "a.png", "--g-formel", "sprung(t - 60)"},
         "»--g-formel«: Die Impulsantwort ist überall null; es gibt nichts zu normieren."},
        {{"--export", "a.png", "--e-formel", "1/(t - 1)"},
         "»--e-formel«: Division durch null bei t = 1.0."},
        {{"--export", "a.png", "--e-formel", ""}, "»--e-formel«: Die Formel ist leer."},
        // the argument after a formula option is its formula, whatever it looks like
        {{"--export", "a.png", "--g-formel", "--help"},
         "»--g-formel«: Unbekannter Name »help« an Stelle 3."},
        {{"--export", "a.png", "--e-formel", "--sprache"},
         "»--e-formel«: Unbekannter Name »sprache« an Stelle 3."},
        {{"--export", "a.png", "--e-formel"}, "Bei »--e-formel« fehlt der Wert."},
        {{"--export", "a.png", "--e-formel", "t", "--e", "2"},
         "»--e« und »--e-formel« schließen sich aus."},
        {{"--export", "a.png", "--g", "2", "--g-formel", "t"},
         "»--g« und »--g-formel« schließen sich aus."},
        {{"--e-formel", "t"}, "»--e-formel« gilt nur zusammen mit »--export DATEI«."},
        // conflicting
        {{"--export", "a.png", "--breite", "1000", "--skala", "2"},
         "»--breite« und »--skala« schließen sich aus."},
        {{"--export", "a.png", "--vollbild"}, "»--vollbild« und »--export« schließen sich aus."},
        {{"--e", "3"}, "»--e« gilt nur zusammen mit »--export DATEI«."},
        {{"--vollbild", "--ersetzen"}, "»--ersetzen« gilt nur zusammen mit »--export DATEI«."},
        {{"--export", "a.csv", "--info", "links"}, "»--info« gilt nur für Bilder"},
        {{"--export", "a.csv", "--weiss"}, "»--weiss« gilt nur für Bilder"},
        {{"--export", "a.csv", "--breite", "500"}, "»--breite« gilt nur für Bilder"},
        {{"--export", "a.svg", "--zeit", "alle"},
         "»--zeit alle« geht nur mit PDF-, GIF- und CSV-Dateien; eine SVG-Datei zeigt einen "
         "Zeitschritt."},
        {{"--export", "a.png", "--zeit", "alle"}, "eine PNG-Datei zeigt einen Zeitschritt."},
        {{"--export", "a.svg", "--bildzeit", "100"}, "»--bildzeit« gilt nur für GIF-Dateien."},
        {{"--export", "a.gif", "--zeit", "5"},
         "Eine GIF-Datei zeigt immer alle Zeitschritte; »--zeit 5« geht damit nicht."},
        // out of range or not a number
        {{"--export", "a.png", "--e", "0"},
         "»--e« erwartet eine ganze Zahl von 1 bis 6, nicht »0«."},
        {{"--export", "a.png", "--e", "7"}, "»--e« erwartet eine ganze Zahl von 1 bis 6"},
        {{"--export", "a.png", "--g", "x"}, "»--g« erwartet eine ganze Zahl von 1 bis 6"},
        {{"--export", "a.png", "--g", "+3"}, "»--g« erwartet eine ganze Zahl von 1 bis 6"},
        {{"--export", "a.png", "--g", "3 "}, "»--g« erwartet eine ganze Zahl von 1 bis 6"},
        {{"--export", "a.png", "--g", ""}, "»--g« erwartet eine ganze Zahl von 1 bis 6, nicht »«."},
        {{"--export", "a.png", "--g", "99999999999999999999999"}, "»--g« erwartet eine ganze Zahl"},
        {{"--export", "a.png", "--zeit", "56"},
         "»--zeit« erwartet eine ganze Zahl von 0 bis 55 oder »alle«, nicht »56«."},
        {{"--export", "a.png", "--zeit", "-1"}, "»--zeit« erwartet eine ganze Zahl von 0 bis 55"},
        {{"--export", "a.png", "--zeit", "3.5"}, "»--zeit« erwartet eine ganze Zahl von 0 bis 55"},
        {{"--export", "a.png", "--zeit", "Alle"}, "»--zeit« erwartet eine ganze Zahl von 0 bis 55"},
        {{"--export", "a.png", "--skala", "0.2"},
         "»--skala« erwartet eine Zahl von 0.25 bis 8, nicht »0.2«."},
        {{"--export", "a.png", "--skala", "8.01"}, "»--skala« erwartet eine Zahl von 0.25 bis 8"},
        {{"--export", "a.png", "--skala", "nan"}, "»--skala« erwartet eine Zahl von 0.25 bis 8"},
        {{"--export", "a.png", "--skala", "inf"}, "»--skala« erwartet eine Zahl von 0.25 bis 8"},
        {{"--export", "a.png", "--skala", "1e0"}, "»--skala« erwartet eine Zahl von 0.25 bis 8"},
        {{"--export", "a.png", "--skala", "1,5,"}, "»--skala« erwartet eine Zahl von 0.25 bis 8"},
        {{"--export", "a.png", "--breite", "99"},
         "»--breite« erwartet eine ganze Zahl von 100 bis 8000 (Pixel), nicht »99«."},
        {{"--export", "a.png", "--breite", "8001"}, "von 100 bis 8000 (Pixel)"},
        {{"--export", "a.png", "--breite", "1000px"}, "von 100 bis 8000 (Pixel)"},
        {{"--export", "a.gif", "--bildzeit", "19"},
         "»--bildzeit« erwartet eine ganze Zahl von 20 bis 10000 (Millisekunden), nicht »19«."},
        {{"--export", "a.png", "--info", "oben"},
         "»--info« erwartet »links« oder »rechts«, nicht »oben«."},
        // file names
        {{"--export", ""}, "Bei »--export« fehlt der Dateiname."},
        {{"--export="}, "Bei »--export« fehlt der Dateiname."},
        {{"--export", "bilder/"},
         "Bei »--export« fehlt der Dateiname: »bilder/« nennt ein Verzeichnis."},
        {{"--export", "bild"},
         "»bild« hat keine Dateiendung; möglich sind .png, .svg, .pdf, .gif und .csv."},
        {{"--export", "a/.png"}, "».png« hat keine Dateiendung"},
        {{"--export", "a.bmp"}, "Die Dateiendung ».bmp« kennt SIGMORA nicht; möglich sind"},
        {{"--export", "a.png.txt"}, "Die Dateiendung ».txt« kennt SIGMORA nicht"},
        {{"--export", langer_pfad},
         "Der Pfad bei »--export« ist zu lang: 4102 Bytes, höchstens 4095."},
        {{"--export", langer_name},
         "Ein Name im Pfad bei »--export« ist zu lang: 256 Bytes, höchstens 255."},
        // odd bytes
        {{"--export", "a\xff.png"}, "Das 2. Argument enthält Bytes, die kein gültiges UTF-8 sind"},
        {{"--export", "a.png", "--e", "\xc0\xb1"},
         "Das 4. Argument enthält Bytes, die kein gültiges UTF-8 sind"},
        {{"--export", "\xed\xa0\x80.png"},
         "Das 2. Argument enthält Bytes, die kein gültiges UTF-8"},
        {{"--export", "a\xe2\x82"}, "Das 2. Argument enthält Bytes, die kein gültiges UTF-8"},
        {{"--export", "\xf4\x90\x80\x80.png"}, "Das 2. Argument enthält Bytes, die kein gültiges"},
        {{"--export", "a\x1b[31m.png"}, "Das 2. Argument enthält ein Steuerzeichen"},
        {{"--export", "a\tb.png"}, "Das 2. Argument enthält ein Steuerzeichen"},
        {{"--export", "a\xc2\x85.png"}, "Das 2. Argument enthält ein Steuerzeichen"},
        {{"--fo\x7fo"}, "Das 1. Argument enthält ein Steuerzeichen"},
        {{"--export", std::string("a\0b.png", 7)}, "Das 2. Argument enthält ein Steuerzeichen"},
        {{"--export", "a\xff.png", "--help"}, "kein gültiges UTF-8"},
    };
    for (const auto& f : faelle) {
        std::string aufruf;
        // Each argument is cut to 40 bytes, because some rows hold thousands and would flood the
        // failure output.
        for (const auto& a : f.argumente) aufruf += a.substr(0, 40) + " ";
        try {
            const Aufruf a = kommandozeile_lesen(f.argumente);
            // Reaching this line means the call was accepted. The description shows what was read
            // from it, which tells more than the missing exception alone.
            ADD_FAILURE() << aufruf << ": no error, " << beschreibung(a);
        } catch (const Aufruffehler& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(f.meldung), std::string::npos) << aufruf << ": " << text;
            // The size is in bytes, and a quotation mark such as » takes two of them. The option
            // with 5000 letters meets this limit only because the message shortens what it quotes.
            EXPECT_LT(text.size(), 300u) << aufruf;
            // The loop variable is unsigned on purpose. Where char is signed, the bytes of umlauts
            // and quotation marks would be negative and fail the comparison. The check makes sure
            // that a tab or escape character from an argument does not reach the terminal through
            // the message.
            for (unsigned char c : text) EXPECT_GE(c, 0x20) << aufruf << ": " << text;
            // The byte 0xff occurs nowhere in valid UTF-8, so finding it would mean that the
            // message repeats the argument's raw bytes.
            EXPECT_EQ(text.find('\xff'), std::string::npos) << aufruf;
        }
    }
}

// Ties the help to the reader in one direction: what is listed here must appear in the help and
// must work. An option added to the program is covered only once it gets a row in this table.
TEST(Kommandozeile, HilfeNenntJedeOptionUndJedeTaste)
{
    const std::string hilfe = hilfe_text();
    const struct {
        const char* option;
        // The value is really parsed, so it must be valid together with "a.gif". That is why
        // "--zeit" uses "alle": a GIF file refuses a single time step.
        const char* wert; // nullptr: a switch
    } optionen[] = {
        {"--vollbild", nullptr},
        {"--export", "a.gif"},
        {"--e", "2"},
        {"--g", "2"},
        {"--e-formel", "sprung(t - 2)"},
        {"--g-formel", "exp(-t/3)*cos(2*t)"},
        {"--zeit", "alle"},
        {"--diskret", nullptr},
        {"--weiss", nullptr},
        {"--xy", nullptr},
        {"--info", "links"},
        {"--breite", "500"},
        {"--skala", "2"},
        {"--fenster", nullptr},
        {"--ersetzen", nullptr},
        {"--bildzeit", "100"},
        {"--sprache", "en"},
        {"--pulse", "28"},
        {"--term", "3"},
        {"--ohne-umklappen", nullptr},
        {"--tauschen", nullptr},
        {"--help", nullptr},
        {"-h", nullptr},
        {"--version", nullptr},
        {"-V", nullptr},
    };
    for (const auto& o : optionen) {
        // The blank or comma after the name matters: a search for "--e" alone would also be
        // satisfied by "--e-formel", "--export" or "--ersetzen".
        EXPECT_TRUE(hilfe.find(std::string(o.option) + " ") != std::string::npos ||
                    hilfe.find(std::string(o.option) + ",") != std::string::npos)
            << o.option;
        // Everything the help names is understood.
        Argumente a = {o.option};
        if (o.wert) a.push_back(o.wert);
        // Most options are refused without "--export", so it is put in front of them. The file is
        // a GIF because "--bildzeit" is accepted for no other format. "--export" itself is left
        // out, as giving it twice is an error.
        if (std::string(o.option) != "--export") a.insert(a.begin(), {"--export", "a.gif"});
        // Full screen and export exclude each other, so this replaces the list built above and
        // tries the option alone.
        if (std::string(o.option) == "--vollbild") a = {"--vollbild"};
        EXPECT_NO_THROW(kommandozeile_lesen(a)) << o.option;
    }
    // The key texts are written out here although tastentabelle holds them too. The loop over that
    // table shows only that its entries reach the help; this list also notices when an entry is
    // lost or its wording changes.
    const char* tasten[] = {"Bild ↓ / Pfeil rechts: ein Zeitschritt vor",
                            "Bild ↑ / Pfeil links: ein Zeitschritt zurück",
                            "Pos1: Zeit 0",
                            "Ende: Zeit 55",
                            "F5: Animation starten/anhalten",
                            "F11: Vollbild ein/aus",
                            "Esc: Vollbild verlassen (läuft die Animation, hält Esc nur sie an)",
                            "F1: Über SIGMORA",
                            "L: Lupe: linkes Bild, rechtes Bild, Streifen, aus",
                            "Strg+S: Bild exportieren"};
    // The two blanks in front and the line break behind make the match cover the end of the entry
    // too, so text added after a description is noticed.
    for (const char* t : tasten)
        EXPECT_NE(hilfe.find(std::string("  ") + t + "\n"), std::string::npos) << t;
    for (const Tastenzeile& zeile : tastentabelle)
        EXPECT_NE(hilfe.find("  " + tastenzeile(zeile) + "\n"), std::string::npos) << zeile.tasten;
    EXPECT_NE(hilfe.find("Mausklick"), std::string::npos);
}

// The formula names the help lists besides the German ones, in both languages, are understood.
TEST(Kommandozeile, HilfeNenntEnglischeFormelnamen)
{
    // The first text is what the help must show, the second a complete formula that uses it. They
    // differ because the help writes placeholders such as x, a and b, while the formula needs real
    // arguments. The last pair stands for a product written without a multiplication sign.
    const std::pair<const char*, const char*> namen[] = {
        {"step(x)", "step(t - 2)"},       {"u(x)", "u(t - 2)"},
        {"heaviside(x)", "heaviside(t)"}, {"rect(x, a, b)", "rect(t, 1, 3)"},
        {"if(", "if(t < 2, 1, -1)"},      {"2t", "2t/6.6"}};
    for (Sprache sp : {Sprache::deutsch, Sprache::englisch}) {
        const std::string hilfe = hilfe_text(sp);
        for (const auto& [name, formel] : namen) {
            EXPECT_NE(hilfe.find(name), std::string::npos) << kuerzel(sp) << ": " << name;
            // The call has no "--sprache", so this shows that the English names work under the
            // German default as well. The choice of language affects only the help text searched
            // above.
            EXPECT_NO_THROW(kommandozeile_lesen({"--export", "a.png", "--e-formel", formel}))
                << formel;
        }
    }
}

TEST(Kommandozeile, VersionAusDemProjekt)
{
    // The expected number comes from the same macro the build defines, so a new version needs no
    // change here. The line break at the end is part of the text.
    EXPECT_EQ(version_text(), std::string("SIGMORA ") + SIGMORA_VERSION + "\n");
}

// With --sprache en anywhere on the line every message is English, whole sentences as the
// user reads them; without it the same mistakes stay German (the table above).
TEST(Kommandozeile, FehlerAufEnglischMitSpracheEn)
{
    // As in the German table, this comes to 4102 bytes with a PATH_MAX of 4096.
    const std::string langer_pfad = "a/" + std::string(PATH_MAX, 'b') + ".png";
    const struct {
        Argumente argumente;
        // A std::string rather than a pointer, because one row puts its message together. There
        // the option has 2 + 70 = 72 characters, of which the message keeps 60, the two dashes and
        // 58 letters, followed by an ellipsis.
        std::string meldung;
    } faelle[] = {
        {{"--foo"}, "Unknown option “--foo”."},
        {{"-x"}, "Unknown option “-x”."},
        {{"bild.png"}, "Unexpected argument “bild.png”; options begin with “--”."},
        {{"--export"}, "The value after “--export” is missing."},
        {{"--export", "a.png", "--weiss=ja"}, "“--weiss” takes no value."},
        {{"--help=1"}, "“--help” takes no value."},
        {{"--vollbild", "--vollbild"}, "“--vollbild” is given twice."},
        {{"--" + std::string(70, 'x')}, "Unknown option “--" + std::string(58, 'x') + "…”."},
        {{"--export", "a.png", "--e-formel", "t", "--e", "2"},
         "“--e” and “--e-formel” cannot be used together."},
        {{"--export", "a.png", "--breite", "1000", "--skala", "2"},
         "“--breite” and “--skala” cannot be used together."},
        {{"--export", "a.png", "--vollbild"},
         "“--vollbild” and “--export” cannot be used together."},
        {{"--e", "3"}, "“--e” applies only together with “--export FILE”."},
        {{"--export", "a.csv", "--info", "links"},
         "“--info” applies to pictures only; CSV files hold only numbers."},
        {{"--export", "a.svg", "--zeit", "alle"},
         "“--zeit alle” works only with PDF, GIF and CSV files; SVG files show one time step."},
        {{"--export", "a.svg", "--bildzeit", "100"}, "“--bildzeit” applies to GIF files only."},
        {{"--export", "a.gif", "--zeit", "5"},
         "GIF files always show all time steps; “--zeit 5” does not go with them."},
        {{"--export", "a.png", "--e", "0"}, "“--e” expects a whole number from 1 to 6, not “0”."},
        {{"--export", "a.png", "--zeit", "56"},
         "“--zeit” expects a whole number from 0 to 55 or “alle”, not “56”."},
        {{"--export", "a.png", "--breite", "99"},
         "“--breite” expects a whole number from 100 to 8000 (pixels), not “99”."},
        {{"--export", "a.gif", "--bildzeit", "19"},
         "“--bildzeit” expects a whole number from 20 to 10000 (milliseconds), not “19”."},
        {{"--export", "a.png", "--skala", "0.2"},
         "“--skala” expects a number from 0.25 to 8, not “0.2”."},
        {{"--export", "a.png", "--info", "oben"},
         "“--info” expects “links” (left) or “rechts” (right), not “oben”."},
        {{"--export", "a.png", "--info", "%2"},
         "“--info” expects “links” (left) or “rechts” (right), not “%2”."},
        {{"--export", ""}, "The file name after “--export” is missing."},
        {{"--export", "bilder/"},
         "The file name after “--export” is missing: “bilder/” names a folder."},
        {{"--export", "bild"},
         "“bild” has no file name extension; SIGMORA writes .png, .svg, .pdf, .gif and .csv."},
        {{"--export", "a.bmp"},
         "SIGMORA does not know the extension “.bmp”; it writes .png, .svg, .pdf, .gif and .csv."},
        {{"--export", langer_pfad},
         "The path after “--export” is too long: 4102 bytes, at most 4095."},
        {{"--export", "a\xff.png"},
         "Argument 2 contains bytes that are not valid UTF-8; please use readable text only."},
        {{"--export", "a\tb.png"},
         "Argument 2 contains a control character; please use readable text only."},
    };
    // --sprache in each of its forms and places; the messages' argument numbers count it too.
    const std::vector<Argumente> sprachangaben = {{"--sprache", "en"}, {"--sprache=en"}};
    // Each row runs once with the language as two arguments and once with "=". The mistake comes
    // first on the line, so the language must be known before any message is written. A new row
    // must not end with a formula option that lacks its value, because that option would take
    // "--sprache" as its formula.
    for (const auto& f : faelle) {
        for (const Argumente& sprache : sprachangaben) {
            // A copy, so that the appended option does not stay in the table's row for the next
            // form. The row with a lone "--export" still lacks its value afterwards, since the
            // argument that now follows begins with "--".
            Argumente argumente = f.argumente;
            // Behind the mistake, so the numbers of the arguments in the messages stay.
            argumente.insert(argumente.end(), sprache.begin(), sprache.end());
            std::string aufruf;
            for (const auto& a : argumente) aufruf += a.substr(0, 40) + " ";
            try {
                const Aufruf a = kommandozeile_lesen(argumente);
                ADD_FAILURE() << aufruf << ": no error, " << beschreibung(a);
            } catch (const Aufruffehler& e) {
                // Compared whole, not in part as in the German table, so an untranslated remainder
                // or a wrong full stop fails too. The "%2" row requires that a value with a
                // percent sign comes back unchanged.
                EXPECT_EQ(std::string(e.what()), f.meldung) << aufruf;
                EXPECT_EQ(e.sprache(), Sprache::englisch) << aufruf;
            }
        }
    }
    // The hint after each message points to the English help.
    EXPECT_STREQ(uebersetzt(aufruf_hinweis, Sprache::englisch),
                 "For an overview, see “sigmora --help --sprache en”.");
}

// The German messages stay as they were, whole, and say German; --sprache de is the same.
TEST(Kommandozeile, FehlerBleibenDeutschOhneEnglisch)
{
    // The unknown language "fr" is a mistake itself, and its message falls back to German. In the
    // last row "--vollbild" comes after "--export" on the line but first in the message, so the
    // order of the pair does not depend on the order of the arguments.
    const struct {
        Argumente argumente;
        const char* meldung;
    } faelle[] = {
        {{"--foo"}, "Unbekannte Option »--foo«."},
        {{"--export", "a.png", "--e", "0", "--sprache", "de"},
         "»--e« erwartet eine ganze Zahl von 1 bis 6, nicht »0«."},
        {{"--export", "a.png", "--breite", "99"},
         "»--breite« erwartet eine ganze Zahl von 100 bis 8000 (Pixel), nicht »99«."},
        {{"--export", "a.svg", "--zeit", "alle"},
         "»--zeit alle« geht nur mit PDF-, GIF- und CSV-Dateien; eine SVG-Datei zeigt einen "
         "Zeitschritt."},
        {{"--export", "a.png", "--sprache", "fr"},
         "»--sprache« erwartet »de« oder »en«, nicht »fr«."},
        {{"--export", "a.png", "--e", "1", "--vollbild"},
         "»--vollbild« und »--export« schließen sich aus."},
    };
    for (const auto& f : faelle) {
        try {
            // The result is dropped on purpose, since a row passes only through the exception.
            kommandozeile_lesen(f.argumente);
            ADD_FAILURE() << f.meldung << ": no error";
        } catch (const Aufruffehler& e) {
            EXPECT_EQ(std::string(e.what()), f.meldung);
            EXPECT_EQ(e.sprache(), Sprache::deutsch) << f.meldung;
        }
    }
    // Read without uebersetzt: the text as stored is the German one, and English is looked up from
    // it.
    EXPECT_EQ(std::string_view(aufruf_hinweis), "Eine Übersicht zeigt »sigmora --help«.");
}

// Covers the exercise seed in both uses, opening a window and exporting a sheet. On a sheet the
// seed chooses signals and times, so "--e" and "--zeit" are refused there, while "--xy" is still
// allowed.
TEST(Kommandozeile, Aufgabenserien)
{
    // The leading blank is accepted, and the digit after the dash is only checked, not kept: "
    // 4711-8" gives the seed 4711, whereas "4711-3" is refused below. A seed without a dash, such
    // as "12", is accepted too.
    const Aufruf fenster = kommandozeile_lesen({"--aufgabe", " 4711-8", "--vollbild"});
    EXPECT_EQ(fenster.art, Startart::fenster);
    EXPECT_TRUE(fenster.vollbild);
    EXPECT_EQ(fenster.aufgabe, Saat{4711});
    EXPECT_FALSE(kommandozeile_lesen({}).aufgabe);

    const Aufruf blatt =
        kommandozeile_lesen({"--export", "blatt.PDF", "--aufgabe=12", "--anzahl", "20", "--xy"});
    EXPECT_EQ(blatt.art, Startart::exportieren);
    EXPECT_EQ(blatt.auftrag.aufgabe, Saat{12});
    // 20 is the highest count allowed; the table below refuses 21.
    EXPECT_EQ(blatt.auftrag.anzahl, 20);
    EXPECT_FALSE(blatt.auftrag.bez_ea);
    // Without "--anzahl" a sheet gets 6 exercises. The seed 0 is valid, so whether a seed was
    // given must be told from the empty state of aufgabe and not from the number.
    EXPECT_EQ(kommandozeile_lesen({"--export", "b.pdf", "--aufgabe", "0"}).auftrag.anzahl, 6);
    EXPECT_FALSE(kommandozeile_lesen({"--export", "b.pdf"}).auftrag.aufgabe);

    const struct {
        Argumente argumente;
        // A part of the message, as in the large table. "--anzahl" alone is reported as missing
        // "--export", and only with an export as missing "--aufgabe". The last row shows that the
        // seed's own message follows the chosen language as well.
        const char* meldung;
    } faelle[] = {
        {{"--aufgabe", "4711-3"},
         "»--aufgabe«: Die Aufgabensaat »4711-3« ist beschädigt: die Prüfziffer nach dem Strich "
         "passt nicht zur Zahl."},
        {{"--aufgabe", "12345678"}, "Die Aufgabensaat »12345678« gibt es nicht"},
        {{"--aufgabe", "vier"}, "»vier« ist keine Aufgabensaat"},
        {{"--aufgabe", ""}, "Die Aufgabensaat fehlt"},
        {{"--aufgabe"}, "Bei »--aufgabe« fehlt der Wert."},
        {{"--export", "b.pdf", "--aufgabe", "1-1"}, "ist beschädigt"},
        {{"--export", "b.png", "--aufgabe", "5"},
         "Ein Aufgabenblatt ist eine PDF-Datei: »--aufgabe« geht beim Export nur mit .pdf."},
        {{"--export", "b.pdf", "--aufgabe", "5", "--e", "3"},
         "»--e« gilt nicht für ein Aufgabenblatt: die Saat wählt Signale und Zeiten."},
        {{"--export", "b.pdf", "--aufgabe", "5", "--zeit", "3"}, "»--zeit« gilt nicht"},
        {{"--export", "b.pdf", "--aufgabe", "5", "--anzahl", "21"},
         "»--anzahl« erwartet eine ganze Zahl von 1 bis 20, nicht »21«."},
        {{"--export", "b.pdf", "--anzahl", "3"},
         "»--anzahl« gilt nur zusammen mit »--aufgabe SAAT«."},
        {{"--anzahl", "3"}, "»--anzahl« gilt nur zusammen mit »--export DATEI«."},
        {{"--aufgabe", "x", "--sprache", "en"}, "“--aufgabe”: “x” is not an exercise seed"},
    };
    for (const auto& f : faelle) {
        std::string aufruf;
        for (const auto& a : f.argumente) aufruf += a + " ";
        try {
            kommandozeile_lesen(f.argumente);
            // Ends up here only if the reader accepts a call it should refuse; the loop still
            // tries the remaining rows.
            ADD_FAILURE() << aufruf << ": kein Fehler";
        } catch (const Aufruffehler& e) {
            EXPECT_NE(std::string(e.what()).find(f.meldung), std::string::npos)
                << aufruf << ": " << e.what();
        }
    }
    // The option keeps its German name in both languages, and only the placeholder for its value
    // is translated, from SAAT to SEED.
    EXPECT_NE(hilfe_text().find("  sigmora --aufgabe SAAT "), std::string::npos);
    EXPECT_NE(hilfe_text(Sprache::englisch).find("  sigmora --aufgabe SEED "), std::string::npos);
}
