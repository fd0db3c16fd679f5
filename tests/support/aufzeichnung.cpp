/*
 * Turns drawing calls into entries of one list, vorgaenge, each with its own copy of the pen, font
 * and brush in force at that moment, so later state changes leave earlier entries alone. The
 * queries and the journal read that list in drawing order.
 */
#include "tests/support/aufzeichnung.hpp"

#include <cstdio>

namespace sigmora {

void Aufzeichnung::loeschen(Farbe fensterfarbe)
{
    // The brush is set before the entry is made, because the journal prints the clearing colour
    // from the entry's pinsel; later entries carry it too.
    pinsel = fensterfarbe;
    vorgaenge.push_back({Vorgang::Art::loeschen, 0, 0, 0, 0, {}, stift, schrift, pinsel});
}

void Aufzeichnung::rectangle(int x1, int y1, int x2, int y2)
{
    vorgaenge.push_back({Vorgang::Art::rechteck, x1, y1, x2, y2, {}, stift, schrift, pinsel});
}

void Aufzeichnung::text_out(int x, int y, const std::string& utf8)
{
    vorgaenge.push_back({Vorgang::Art::text, x, y, 0, 0, utf8, stift, schrift, pinsel});
}

void Aufzeichnung::linie(int x1, int y1, int x2, int y2)
{
    vorgaenge.push_back({Vorgang::Art::linie, x1, y1, x2, y2, {}, stift, schrift, pinsel});
}

std::vector<Vorgang> Aufzeichnung::texte() const
{
    std::vector<Vorgang> r;
    for (const auto& v : vorgaenge)
        if (v.art == Vorgang::Art::text) r.push_back(v);
    return r;
}

std::vector<Vorgang> Aufzeichnung::linien() const
{
    std::vector<Vorgang> r;
    for (const auto& v : vorgaenge)
        if (v.art == Vorgang::Art::linie) r.push_back(v);
    return r;
}

const Vorgang* Aufzeichnung::text_bei(int x, int y) const
{
    // The result points into vorgaenge, so it is good only until the next drawing call or until
    // the list is emptied.
    for (const auto& v : vorgaenge)
        if (v.art == Vorgang::Art::text && v.x1 == x && v.y1 == y) return &v;
    return nullptr;
}

std::string farbe_hex(Farbe f)
{
    // Eight hex digits and the terminator fit a 32-bit value; smaller ones are padded to six, so 3
    // becomes 000003.
    char b[16];
    std::snprintf(b, sizeof b, "%06X", static_cast<unsigned>(f));
    return b;
}

std::string Aufzeichnung::journal() const
{
    std::string j;
    for (const auto& v : vorgaenge) {
        // Only lines and rectangles print the pen, for example "linie 0,5 -> 9,5
        // stift=000003/1/punkt" for a dotted one of width 1.
        const std::string stiftinfo = " stift=" + farbe_hex(v.stift.farbe) + "/" +
                                      std::to_string(v.stift.breite) +
                                      (v.stift.stil == Stiftstil::punktiert ? "/punkt" : "");
        switch (v.art) {
        case Vorgang::Art::loeschen: j += "loeschen " + farbe_hex(v.pinsel); break;
        case Vorgang::Art::linie:
            j += "linie " + std::to_string(v.x1) + "," + std::to_string(v.y1) + " -> " +
                 std::to_string(v.x2) + "," + std::to_string(v.y2) + stiftinfo;
            break;
        case Vorgang::Art::rechteck:
            j += "rechteck " + std::to_string(v.x1) + "," + std::to_string(v.y1) + " " +
                 std::to_string(v.x2) + "," + std::to_string(v.y2) + stiftinfo;
            break;
        case Vorgang::Art::text:
            j += "text " + std::to_string(v.x1) + "," + std::to_string(v.y1) + " \"" + v.text +
                 "\" schrift=" + v.schrift.name + "/" + farbe_hex(v.schrift.farbe);
            break;
        }
        j += '\n';
    }
    return j;
}

} // namespace sigmora
