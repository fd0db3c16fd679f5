// A formula in t, typed by the user for an own input or impulse response: parsed once, then
// evaluated in extended precision at every sample. Hand-written recursive descent, so that the
// desktop program and a WebAssembly build share the same code without any library.
//
// Grammar (positions in messages count characters from 1):
//   ausdruck  := summe [ ("<" | "<=" | ">" | ">=" | "==" | "!=") summe ]    comparison: 1 or 0
//   summe     := produkt { ("+" | "-") produkt }
//   produkt   := vorzeichen { ("*" | "/" | "") vorzeichen }     "": a number right before a
//                                                             name or "(": 2t, 2(t+1), 3sin(t)
//   vorzeichen:= ("-" | "+") vorzeichen | potenz                            so -2^2 = -(2^2)
//   potenz    := primaer [ "^" vorzeichen ]                                 right-associative
//   primaer   := zahl | "t" | "pi" | "e" | name "(" ausdruck { "," ausdruck } ")" | "(" ausdruck
//   ")"
// Numbers have a decimal point and no exponent: "2e" is 2 times e, "2e-3" is refused with the
// way to write it, and so is a product right behind an exponent ("e^2t": e^(2*t) or e^2*t?).
// Functions: exp sin cos tan sqrt abs ln, log (base 10), min max (two arguments), sprung(x)
// (1 for x >= 0, else 0), rechteck(x, a, b) (1 for a <= x < b, else 0) and wenn(b, x, y)
// (x where b is not 0, else y; only the chosen branch is evaluated); the English names step,
// u and heaviside, rect and if beside them. An unknown name's message offers the nearest known.
//
// Time: sample i of the program's arrays lies at t = i/5, as for the built-in signals. The
// discrete presentation shows the same samples: its value at step k is sample 5k + 1, that is
// the formula at t = k + 0.2, exactly as the built-in signals are shown there.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace sigmora {

// A formula that cannot be accepted. The message is a German template with the places %1 … %9
// and their values, so that a face can show it in the user's language; what() is the German
// sentence.
class Formelfehler : public std::runtime_error {
public:
    Formelfehler(const char* vorlage, std::vector<std::string> werte = {});

    const char* vorlage() const { return vorlage_; }
    const std::vector<std::string>& werte() const { return werte_; }

private:
    const char* vorlage_;
    std::vector<std::string> werte_;
};

inline constexpr std::size_t formel_hoechstlaenge = 500;
inline constexpr int formel_hoechsttiefe = 100;
// Operations one sample may take on average over the samples a signal uses: a deterministic
// bound on the time a formula takes, far above any formula a course needs.
inline constexpr long formel_schritte_je_probe = 250;

class Formel {
public:
    // Parses `text`; throws Formelfehler with the place of the first fault.
    explicit Formel(std::string text);

    // The value at time t; throws Formelfehler(formel_division_durch_null) without the time,
    // which the caller knows and fills in.
    long double operator()(long double t) const;
    // The same, adding the number of operations evaluated to `schritte`.
    long double operator()(long double t, long& schritte) const;

    const std::string& text() const { return text_; }

private:
    enum class Art : std::uint8_t {
        zahl,
        zeit,
        plus,
        minus,
        mal,
        durch,
        hoch,
        negativ,
        kleiner,
        kleiner_gleich,
        groesser,
        groesser_gleich,
        gleich,
        ungleich,
        exp,
        sin,
        cos,
        tan,
        sqrt,
        abs,
        ln,
        log,
        min,
        max,
        sprung,
        rechteck,
        wenn
    };
    // One operation of the parsed tree; the operands are indices into knoten_.
    struct Knoten {
        Art art;
        long double zahl = 0.0L;
        std::size_t a = 0, b = 0, c = 0;
    };
    class Leser;

    std::string text_;
    std::vector<Knoten> knoten_;
    std::size_t wurzel_ = 0;
    long double wert(std::size_t n, long double t, long& schritte) const;
};

// The template of a division by zero; its %1 is the time.
extern const char* const formel_division_durch_null;

// The time of sample i as a formula sees it.
inline long double zeit_der_probe(long i) { return static_cast<long double>(i) / 5.0L; }

// "1.2": the time of sample i as the user types it, for messages.
std::string zeit_als_text(long i);

} // namespace sigmora
