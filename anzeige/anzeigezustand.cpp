/*
 * Sets display fields that belong together in one go, so that the colours agree with hg_schwarz
 * and the letters with bez_ea. The letters also depend on z.sprache, so bezeichnung_setzen has to
 * run again after a change of language.
 */
#include "anzeige/anzeigezustand.hpp"

namespace sigmora {

void ausgang_loeschen(Anzeigezustand& z) { z.ausgang_werte.fuellen(0.0L); }

void farbsatz_setzen(Anzeigezustand& z, bool schwarz)
{
    z.farben = schwarz ? farbsatz_schwarz : farbsatz_weiss;
    z.hg_schwarz = schwarz;
}

void bezeichnung_setzen(Anzeigezustand& z, bool ea)
{
    // English textbooks: x, y, h; control engineering: u, y, g.
    const bool englisch = z.sprache == Sprache::englisch;
    z.zeichen_e = englisch ? (ea ? u'x' : u'u') : (ea ? u'e' : u'x');
    z.zeichen_a = englisch ? u'y' : (ea ? u'a' : u'y');
    z.zeichen_g = englisch && ea ? u'h' : u'g';
    z.name_var = ea ? "tau" : "epsilon";
    z.zeichen_var = ea ? u't' : u'e';
    z.bez_ea = ea;
}

std::string als_text(char16_t c)
{
    // Each range takes one more byte, with six payload bits in each byte after the first: 'τ'
    // (0x3C4) falls in the second and gives CF 84.
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

char16_t gross(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

} // namespace sigmora
