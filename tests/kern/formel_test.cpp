/*
 * Pins down the formula language: how a text is read, what it yields at a time t, and which
 * sentence a faulty text produces. Constructing a Formel parses the text and throws a Formelfehler
 * on a mistake; calling the object with t evaluates it in long double and can still throw, as for
 * a division by zero. formelmeldung turns the error into a German or English sentence. Values are
 * compared exactly, without a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "signals/formel.hpp"
#include "texts/formelmeldung.hpp"

using namespace sigmora;

TEST(Formel, RechnetWieGeschrieben)
{
    // Held in long double, because a double constant would differ in the last digits and fail the
    // exact comparison.
    const long double pi = std::numbers::pi_v<long double>;
    // Powers group from the right and bind tighter than a leading minus: 2^3^2 is 2^9 = 512 and
    // -2^2 is -4. Division and subtraction group from the left, so 8 / 4 / 2 is 1. Sums come
    // before comparisons, which yield 1 or 0: 1 + 2 < 4 is 1, and (t < 2) * 3 is 3 at t = 1. log
    // is the decimal logarithm, ln the natural one. A step is already 1 at its edge; a rectangle
    // includes its start but not its end.
    const struct {
        // In a product without a sign the power still comes first: -2t^2 at t = 3 is -(2 * 9) =
        // -18. In 2e-t the e is the constant, which gives 2*e - 1 at t = 1. In rect(t, 2, 2(2))
        // the end is 2 * 2 = 4, so 3.5 lies inside.
        const char* text;
        long double t;
        long double erwartet;
    } faelle[] = {
        {"1", 0, 1},
        {"  2.5 ", 0, 2.5L},
        {".5", 0, 0.5L},
        {"3.", 0, 3},
        {"t", 1.2L, 1.2L},
        {"1 + 2 * 3", 0, 7},
        {"(1 + 2) * 3", 0, 9},
        {"8 / 4 / 2", 0, 1},
        {"7 - 2 - 1", 0, 4},
        {"2^3^2", 0, 512},
        {"-2^2", 0, -4},
        {"2^-1", 0, 0.5L},
        {"--3", 0, 3},
        {"+t", 2, 2},
        {"pi", 0, pi},
        {"e", 0, std::numbers::e_v<long double>},
        {"exp(0) + ln(e) + log(100)", 0, 4},
        {"sin(pi/2) + cos(0) + tan(0)", 0, 2},
        {"sqrt(16) + abs(-3)", 0, 7},
        {"min(t, 2) + max(t, 2)", 5, 7},
        {"sprung(t - 2)", 2, 1},
        {"sprung(t - 2)", 1.8L, 0},
        {"rechteck(t, 1, 3)", 1, 1},
        {"rechteck(t, 1, 3)", 2.8L, 1},
        {"rechteck(t, 1, 3)", 3, 0},
        {"rechteck(t, 1, 3)", 0.8L, 0},
        {"wenn(t < 2, 5, 6)", 1, 5},
        {"wenn(t < 2, 5, 6)", 2, 6},
        {"wenn(t <= 2, 5, 6)", 2, 5},
        {"wenn(t > 2, 5, 6)", 2, 6},
        {"wenn(t >= 2, 5, 6)", 2, 5},
        {"wenn(t == 2, 5, 6)", 2, 5},
        {"wenn(t != 2, 5, 6)", 2, 6},
        {"(t < 2) * 3", 1, 3},
        {"1 + 2 < 4", 0, 1},
        // Only the chosen branch is evaluated: no division by zero at t = 0.
        {"wenn(t == 0, 1, sin(t)/t)", 0, 1},
        {"exp(-t/3)*cos(2*t)", 1.5L, std::exp(-0.5L) * std::cos(3.0L)},
        // the English names beside the German ones
        {"step(t - 2)", 2, 1},
        {"step(t - 2)", 1.8L, 0},
        {"u(t - 2) + heaviside(t - 3)", 2.4L, 1},
        {"rect(t, 1, 3)", 2.8L, 1},
        {"rect(t, 1, 3)", 3, 0},
        {"if(t < 2, 5, 6)", 1, 5},
        {"if(t < 2, 5, 6)", 2, 6},
        // a number right before a name or a bracket multiplies it
        {"2t", 1.5L, 3},
        {"2(t+1)", 1.5L, 5},
        {"3sin(t)", pi / 2, 3},
        {"-2t^2", 3, -18},
        {"2t/4", 4, 2},
        {"1/2*3t", 2, 3},
        {"0.5t + 2.e", 2, 1 + 2 * std::numbers::e_v<long double>},
        {"2pi", 0, 2 * pi},
        {"2e-t", 1, 2 * std::numbers::e_v<long double> - 1},
        {"2exp(t)", 0, 2},
        {"e^(2t)", 0.5L, std::numbers::e_v<long double>},
        {"rect(t, 2, 2(2))", 3.5L, 1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Formel(f.text)(f.t), f.erwartet) << f.text << " bei t = " << double(f.t);
}

// The English names and the product without "*" give the very samples of the German names
// and the written product.
TEST(Formel, EnglischeNamenUndStillesMalWieGeschrieben)
{
    // Equal samples need the same order of operations on both sides: 0.5(t - 1)^2 must square
    // first, giving 2 at t = 3, while multiplying first would give 1.
    const std::pair<const char*, const char*> paare[] = {
        {"step(t - 2)", "sprung(t - 2)"},
        {"u(t - 2) - heaviside(t - 4)", "sprung(t - 2) - sprung(t - 4)"},
        {"rect(t, 1, 3)", "rechteck(t, 1, 3)"},
        {"if(t < 2, t, 2 - t)", "wenn(t < 2, t, 2 - t)"},
        {"2t", "2*t"},
        {"exp(-2t)", "exp(-2*t)"},
        {"3sin(2pi*t/4)", "3*sin(2*pi*t/4)"},
        {"0.5(t - 1)^2", "0.5*(t - 1)^2"},
        {"-2t^2 + 4t", "-2*t^2 + 4*t"},
        {"exp(-t/3)*cos(2t)", "exp(-t/3)*cos(2*t)"},
        {"2e-t", "2*e - t"},
        {"4rect(t, 0, 1.2)", "4*rechteck(t, 0, 1.2)"},
    };
    for (const auto& [still, geschrieben] : paare) {
        // Both texts are parsed once and then evaluated at samples 0 to 281. ASSERT_EQ ends the
        // test at the first difference, so later pairs then stay unchecked.
        const Formel a(still), b(geschrieben);
        for (long i = 0; i < 282; ++i)
            ASSERT_EQ(a(zeit_der_probe(i)), b(zeit_der_probe(i))) << still << " bei Probe " << i;
    }
}

TEST(Formel, GrenzenAufDemRasterSindExakt)
{
    // A decimal boundary equals the time of its sample: 2.2 is sample 11, 4.4 sample 22.
    const Formel f("rechteck(t, 2.2, 4.4)");
    // 2.2 has no exact binary form, so the number read from the text and the time of the sample
    // must round to the same value. If sample 11 fell a last digit below the formula's 2.2, the
    // rectangle would start one sample late.
    EXPECT_EQ(f(zeit_der_probe(10)), 0);
    EXPECT_EQ(f(zeit_der_probe(11)), 1);
    EXPECT_EQ(f(zeit_der_probe(21)), 1);
    EXPECT_EQ(f(zeit_der_probe(22)), 0);
    // The decimal is kept even for zero, and sample 281 gives 281 * 0.2 = 56.2.
    EXPECT_EQ(zeit_als_text(11), "2.2");
    EXPECT_EQ(zeit_als_text(0), "0.0");
    EXPECT_EQ(zeit_als_text(281), "56.2");
}

// A product without a sign is refused where it could be read in two ways: 1/2t might mean 1/(2*t)
// or 1/2*t, so the error points to the t at position 4, whereas 2t/4 is accepted. A blank also
// prevents it: in 2 t the t is unexpected.
TEST(Formel, FehlerAlsSaetzeInBeidenSprachen)
{
    // Positions count from 1 and include blanks: the x in sin(t) + x stands at 10. Where the text
    // ends too early, the position is one past its last character, so the five characters of sin(t
    // give 6. A wrong number of arguments is reported at the name, quoted as typed: rect, not
    // rechteck.
    const struct {
        // A std::string, since the cases for length and nesting are built by repetition. Leading
        // minus signs count as levels like parentheses: both kinds fail at the 101st.
        std::string text;
        const char* meldung;
        const char* englisch;
    } faelle[] = {
        {"", "Die Formel ist leer.", "The formula is empty."},
        {"   ", "Die Formel ist leer.", "The formula is empty."},
        {"2*foo(t)", "Unbekannter Name »foo« an Stelle 3.", "Unknown name “foo” at position 3."},
        {"sin(t) + x", "Unbekannter Name »x« an Stelle 10.", "Unknown name “x” at position 10."},
        {"Sin(t)", "Unbekannter Name »Sin« an Stelle 1. Meinten Sie »sin«?",
         "Unknown name “Sin” at position 1. Did you mean “sin”?"},
        // the nearest known name, German or English, when one is near enough
        {"sprng(t)", "Unbekannter Name »sprng« an Stelle 1. Meinten Sie »sprung«?",
         "Unknown name “sprng” at position 1. Did you mean “sprung”?"},
        {"1 - stpe(t - 2)", "Unbekannter Name »stpe« an Stelle 5. Meinten Sie »step«?",
         "Unknown name “stpe” at position 5. Did you mean “step”?"},
        {"rechtek(t, 1, 3)", "Unbekannter Name »rechtek« an Stelle 1. Meinten Sie »rechteck«?",
         "Unknown name “rechtek” at position 1. Did you mean “rechteck”?"},
        {"heavyside(t)", "Unbekannter Name »heavyside« an Stelle 1. Meinten Sie »heaviside«?",
         "Unknown name “heavyside” at position 1. Did you mean “heaviside”?"},
        {"sinus(t)", "Unbekannter Name »sinus« an Stelle 1. Meinten Sie »sin«?",
         "Unknown name “sinus” at position 1. Did you mean “sin”?"},
        {"sqr(t)", "Unbekannter Name »sqr« an Stelle 1. Meinten Sie »sqrt«?",
         "Unknown name “sqr” at position 1. Did you mean “sqrt”?"},
        {"2*T", "Unbekannter Name »T« an Stelle 3. Meinten Sie »t«?",
         "Unknown name “T” at position 3. Did you mean “t”?"},
        {"PI/2", "Unbekannter Name »PI« an Stelle 1. Meinten Sie »pi«?",
         "Unknown name “PI” at position 1. Did you mean “pi”?"},
        {"wurzel(t)", "Unbekannter Name »wurzel« an Stelle 1.",
         "Unknown name “wurzel” at position 1."},
        {"rect(t)", "»rect« an Stelle 1 braucht 3 Argumente, nicht 1.",
         "“rect” at position 1 takes 3 arguments, not 1."},
        // numbers with an exponent, and a product behind an exponent, are ambiguous
        {"2e-3*t",
         "Zahlen mit Exponent wie »2e-3« an Stelle 1 nimmt SIGMORA nicht an: bitte »2*10^-3« "
         "schreiben.",
         "Numbers with an exponent such as “2e-3” (position 1) are not accepted: please write "
         "“2*10^-3”."},
        {"t + 1.5E+12",
         "Zahlen mit Exponent wie »1.5E+12« an Stelle 5 nimmt SIGMORA nicht an: bitte "
         "»1.5*10^12« schreiben.",
         "Numbers with an exponent such as “1.5E+12” (position 5) are not accepted: please "
         "write “1.5*10^12”."},
        {"e^-2t",
         "Nach der Hochzahl an Stelle 5 fehlt »*« oder eine Klammer: etwa »e^(2*t)« oder "
         "»e^2*t«.",
         "After the exponent at position 5 a “*” or a parenthesis is missing: for example "
         "“e^(2*t)” or “e^2*t”."},
        {"2^3(t+1)",
         "Nach der Hochzahl an Stelle 4 fehlt »*« oder eine Klammer: etwa »e^(2*t)« oder "
         "»e^2*t«.",
         "After the exponent at position 4 a “*” or a parenthesis is missing: for example "
         "“e^(2*t)” or “e^2*t”."},
        {"1/2t",
         "Nach dem Teiler an Stelle 4 fehlt »*« oder eine Klammer: etwa »1/(2*t)« oder "
         "»1/2*t«.",
         "After the divisor at position 4 a “*” or a parenthesis is missing: for example "
         "“1/(2*t)” or “1/2*t”."},
        {"(1 + (t*2)", "Fehlende Klammer an Stelle 11.", "Missing parenthesis at position 11."},
        {"sin(t", "Fehlende Klammer an Stelle 6.", "Missing parenthesis at position 6."},
        {"(1 2)", "Fehlende Klammer an Stelle 4 (dort steht »2«).",
         "Missing parenthesis at position 4 (“2” stands there)."},
        {"1 + 2)", "Überzählige schließende Klammer an Stelle 6.",
         "Closing parenthesis without an opening one at position 6."},
        {"1 +", "Die Formel endet zu früh: es fehlt ein Wert an Stelle 4.",
         "The formula ends too early: a value is missing at position 4."},
        {"2 * * 3", "Unerwartetes Zeichen »*« an Stelle 5.",
         "Unexpected character “*” at position 5."},
        {"2 t", "Unerwartetes Zeichen »t« an Stelle 3.", "Unexpected character “t” at position 3."},
        {"0,5", "Unerwartetes Zeichen »,« an Stelle 2.", "Unexpected character “,” at position 2."},
        {"1.2.3", "Zweiter Dezimalpunkt in einer Zahl an Stelle 4.",
         "A second decimal point in a number at position 4."},
        {". + 1", "Ein Punkt ohne Ziffern an Stelle 1.",
         "A decimal point without digits at position 1."},
        {"t = 2",
         "Unvollständiger Vergleich an Stelle 3 (gemeint ist wohl »==«, »!=«, »<=« oder "
         "»>=«).",
         "Incomplete comparison at position 3 (probably “==”, “!=”, “<=” or “>=” is meant)."},
        {"pi(2)", "»pi« an Stelle 1 ist eine Konstante, keine Funktion.",
         "“pi” at position 1 is a constant, not a function."},
        {"sin t", "Nach »sin« fehlt die öffnende Klammer an Stelle 5.",
         "After “sin” the opening parenthesis is missing at position 5."},
        {"min(t)", "»min« an Stelle 1 braucht 2 Argumente, nicht 1.",
         "“min” at position 1 takes 2 arguments, not 1."},
        {"1 + sin(t, 2)", "»sin« an Stelle 5 braucht 1 Argument, nicht 2.",
         "“sin” at position 5 takes 1 argument, not 2."},
        {"rechteck(t, 1)", "»rechteck« an Stelle 1 braucht 3 Argumente, nicht 2.",
         "“rechteck” at position 1 takes 3 arguments, not 2."},
        {"2 ° t",
         "Unzulässiges Zeichen an Stelle 3: erlaubt sind nur Buchstaben ohne Umlaute, "
         "Ziffern, Leerzeichen und + - * / ^ ( ) , . < > = !",
         "Character not allowed at position 3: only letters without accents, digits, blanks and "
         "+ - * / ^ ( ) , . < > = ! are allowed."},
        {"t\t+1",
         "Unzulässiges Zeichen an Stelle 2: erlaubt sind nur Buchstaben ohne Umlaute, "
         "Ziffern, Leerzeichen und + - * / ^ ( ) , . < > = !",
         "Character not allowed at position 2: only letters without accents, digits, blanks and "
         "+ - * / ^ ( ) , . < > = ! are allowed."},
        {std::string(501, '1'), "Die Formel ist zu lang: 501 Zeichen, erlaubt sind 500.",
         "The formula is too long: 501 characters, 500 are allowed."},
        {std::string(101, '(') + "1" + std::string(101, ')'),
         "Die Formel ist zu tief geschachtelt (mehr als 100 Ebenen) an Stelle 101.",
         "The formula is nested too deeply (more than 100 levels) at position 101."},
        {std::string(120, '-') + "1",
         "Die Formel ist zu tief geschachtelt (mehr als 100 Ebenen) an Stelle 101.",
         "The formula is nested too deeply (more than 100 levels) at position 101."},
    };
    for (const auto& f : faelle) {
        try {
            // Construction alone must raise each of these errors; no t is supplied. If a text is
            // accepted, ADD_FAILURE records it and the loop goes on.
            Formel{f.text};
            ADD_FAILURE() << "angenommen: " << f.text;
        } catch (const Formelfehler& fehler) {
            // Without the std::string, EXPECT_EQ would compare two C strings by address and not by
            // their text.
            EXPECT_EQ(std::string(fehler.what()), f.meldung) << f.text;
            EXPECT_EQ(formelmeldung(fehler, Sprache::deutsch), f.meldung) << f.text;
            EXPECT_EQ(formelmeldung(fehler, Sprache::englisch), f.englisch) << f.text;
        }
    }
}

// 500 ones make about 1.1e499, too large for double but within an 80-bit long double. The parser
// must also round such a long number exactly as strtold does.
TEST(Formel, GrenzfaelleWerdenAngenommen)
{
    // 500 characters and 99 parentheses are still within the limits.
    EXPECT_EQ(Formel(std::string(500, '1'))(0),
              std::strtold(std::string(500, '1').c_str(), nullptr));
    EXPECT_EQ(Formel(std::string(99, '(') + "t" + std::string(99, ')'))(3), 3);
}

TEST(Formel, DivisionDurchNullBeimAuswerten)
{
    // Parsing cannot notice this error, because the divisor depends on t: the object is built,
    // gives 1 at t = 3, and throws only when called with t = 2. The exception type is the one used
    // for faulty texts, so a caller can catch both alike.
    const Formel f("1/(t - 2)");
    EXPECT_EQ(f(3), 1);
    EXPECT_THROW(f(2), Formelfehler);
}
