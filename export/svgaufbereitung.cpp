/*
 * Rewrites SVG text group by group, by string search and without an XML parser. svg_aufbereiten
 * walks from one group tag to the next, copies what lies between and hands each innermost group to
 * gruppe. There elemente splits the body, and unless the group is transformed, element_aufbereiten
 * sends rectangles, lines and words to their own functions; an empty string coming back means that
 * the piece is left out. A piece without the expected form is returned unchanged. The string views
 * point into the text being worked on and hold only until that text changes.
 */
#include "export/svgaufbereitung.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "signals/dezimal.hpp"

namespace sigmora {

namespace {

constexpr std::string_view schriftattribute[] = {"font-family", "font-size", "font-weight",
                                                 "font-style"};
// Compared as plain text, so an identity matrix written in another way, or a group without the
// attribute, counts as transformed.
constexpr std::string_view identitaet = "transform=\"matrix(1,0,0,1,0,0)\"";

struct Schriftstapel {
    std::string_view name, stapel;
};
// Each name is matched with its closing quote, so a finished stack is not matched a second time.
// Names inside a stack take single quotes because double quotes delimit the attribute.
constexpr Schriftstapel schriftstapel[] = {
    // Courier New and Arial have the Liberation fonts' advances.
    {"font-family=\"Liberation Mono\"",
     "font-family=\"'Liberation Mono','Courier New',monospace\""},
    {"font-family=\"Liberation Sans\"", "font-family=\"'Liberation Sans',Arial,sans-serif\""},
    {"font-family=\"Sans Serif\"", "font-family=\"sans-serif\""},
};

// Two decimal places without padding: 12.50 becomes 12.5, 3.00 becomes 3 and -0.00 becomes 0. The
// test for a point also keeps back() off the empty string that a failed conversion leaves.
std::string zahl(double v)
{
    char puffer[32];
    const auto [ende, fehler] = dezimal_schreiben(puffer, puffer + sizeof puffer, v, 2);
    std::string s(puffer, fehler == std::errc() ? ende : puffer);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

// The value of attribute name="…" in a tag, and where the attribute starts.
struct Attribut {
    std::size_t anfang = std::string::npos, ende = 0; // ' name="…"' with the space before
    std::string_view wert;
};

// The character before the name is checked because a short name also ends longer ones: looking for
// x in a tag with rx="3" x="5" skips the first hit. The range includes the space before the
// attribute, so erasing it leaves no gap. wert is a view into tag.
Attribut attribut(std::string_view tag, std::string_view name)
{
    const std::string suche = std::string(name) + "=\"";
    for (std::size_t a = tag.find(suche); a != std::string::npos; a = tag.find(suche, a + 1)) {
        // The generator puts a space or a line break before each attribute.
        if (a == 0 || (tag[a - 1] != ' ' && tag[a - 1] != '\n')) continue;
        const std::size_t w = a + suche.size();
        const std::size_t e = tag.find('"', w);
        if (e == std::string::npos) return {};
        return {a - 1, e + 1, tag.substr(w, e - w)};
    }
    return {};
}

// The whole value must be a number; 50% gives nullopt, as a missing attribute does.
std::optional<double> zahlwert(std::string_view tag, std::string_view name)
{
    const Attribut a = attribut(tag, name);
    if (a.anfang == std::string::npos) return std::nullopt;
    double v = 0;
    const auto [ende, fehler] = dezimal_lesen(a.wert.data(), a.wert.data() + a.wert.size(), v);
    if (fehler != std::errc() || ende != a.wert.data() + a.wert.size()) return std::nullopt;
    return v;
}

// Going on behind the inserted text keeps the loop finite even when neu contains alt.
void ersetzen(std::string& s, std::string_view alt, std::string_view neu)
{
    for (std::size_t p = 0; (p = s.find(alt, p)) != std::string::npos; p += neu.size())
        s.replace(p, alt.size(), neu);
}

// The characters of a text's content: one UTF-8 sequence or one entity each.
std::vector<std::string_view> zeichen(std::string_view inhalt)
{
    std::vector<std::string_view> z;
    // An entity such as &amp; counts as one character of five bytes, and the lead byte gives the
    // length of a UTF-8 sequence. n is at least 1, so the loop advances, and it is capped so that
    // a sequence cut short ends with the content.
    for (std::size_t i = 0; i < inhalt.size();) {
        std::size_t n = 1;
        if (inhalt[i] == '&') {
            const std::size_t e = inhalt.find(';', i);
            n = e == std::string::npos ? 1 : e - i + 1;
        } else {
            const auto b = static_cast<unsigned char>(inhalt[i]);
            n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        }
        n = std::min(n, inhalt.size() - i);
        z.push_back(inhalt.substr(i, n));
        i += n;
    }
    return z;
}

struct Kasten {
    double x1, y1, x2, y2;
};

bool ausserhalb(const Kasten& k, const Svgrahmen& r)
{
    return k.x2 <= 0 || k.y2 <= 0 || k.x1 >= r.breite || k.y1 >= r.hoehe;
}

// A rectangle cut at the viewBox; empty when nothing of it is left.
std::string rechteck(std::string element, const Svgrahmen& r)
{
    const auto x = zahlwert(element, "x"), y = zahlwert(element, "y");
    const auto b = zahlwert(element, "width"), h = zahlwert(element, "height");
    if (!x || !y || !b || !h) return element;
    // With x -10, width 50 and a viewBox 30 wide, the rectangle runs from 0 to 30.
    const Kasten k{std::max(*x, 0.0), std::max(*y, 0.0), std::min(*x + *b, r.breite),
                   std::min(*y + *h, r.hoehe)};
    if (k.x2 <= k.x1 || k.y2 <= k.y1) return {};
    // Exact comparison works here because max and min hand back an uncut value unchanged.
    if (k.x1 == *x && k.y1 == *y && k.x2 == *x + *b && k.y2 == *y + *h) return element;
    return "<rect x=\"" + zahl(k.x1) + "\" y=\"" + zahl(k.y1) + "\" width=\"" + zahl(k.x2 - k.x1) +
           "\" height=\"" + zahl(k.y2 - k.y1) + "\"/>";
}

std::string linienzug(std::string element, double strich, const Svgrahmen& r)
{
    const Attribut p = attribut(element, "points");
    if (p.anfang == std::string::npos) return element;
    // The box starts inside out, so the first point sets all its sides. A list without points
    // leaves it so, which counts as outside and drops the line.
    Kasten k{1e300, 1e300, -1e300, -1e300};
    const char* s = p.wert.data();
    const char* ende = s + p.wert.size();
    for (bool ist_x = true; s < ende; ist_x = !ist_x) {
        double v = 0;
        const auto [weiter, fehler] = dezimal_lesen(s, ende, v);
        if (fehler != std::errc()) return element;
        (ist_x ? k.x1 : k.y1) = std::min(ist_x ? k.x1 : k.y1, v);
        (ist_x ? k.x2 : k.y2) = std::max(ist_x ? k.x2 : k.y2, v);
        s = weiter;
        while (s < ende && (*s == ',' || *s == ' ')) ++s;
    }
    // The stroke reaches half its width beyond the points: a vertical line at x -0.4 with width 1
    // still shows up to 0.1 and stays. Lines are kept whole or dropped, not cut.
    const double rand = strich / 2;
    return ausserhalb({k.x1 - rand, k.y1 - rand, k.x2 + rand, k.y2 + rand}, r) ? std::string()
                                                                               : element;
}

// A word: each letter at its cell; the font attributes the group already gives go.
std::string text(std::string element, std::string_view gruppe, const Svgrahmen& r)
{
    const auto x = zahlwert(element, "x"), y = zahlwert(element, "y");
    const std::size_t tag_ende = element.find('>');
    const std::size_t schluss = element.rfind("</text>");
    if (!x || !y || tag_ende == std::string::npos || schluss == std::string::npos ||
        schluss < tag_ende)
        return element;
    const double groesse = zahlwert(element, "font-size").value_or(0);
    // y is the baseline, so the box reaches upwards from it by the font size.
    if (ausserhalb({*x, *y - groesse, *x + r.zellbreite, *y}, r)) return {};

    std::string tag = element.substr(0, tag_ende);
    // A word inherits the group's font, so equal values are redundant. Both attributes are looked
    // up afresh each round, since erasing shifts positions in the tag.
    for (std::string_view name : schriftattribute) {
        const Attribut a = attribut(tag, name);
        const Attribut g = attribut(gruppe, name);
        if (a.anfang != std::string::npos && g.anfang != std::string::npos && a.wert == g.wert)
            tag.erase(a.anfang, a.ende - a.anfang);
    }
    while (!tag.empty() && (tag.back() == ' ' || tag.back() == '\n')) tag.pop_back();
    const std::string_view inhalt =
        std::string_view(element).substr(tag_ende + 1, schluss - tag_ende - 1);
    const std::vector<std::string_view> z = zeichen(inhalt);
    if (z.size() < 2) return tag + ">" + std::string(inhalt) + "</text>";

    // The tspans below carry the positions, so the tag's own x goes.
    const Attribut ax = attribut(tag, "x");
    tag.erase(ax.anfang, ax.ende - ax.anfang);
    std::string s = tag + ">";
    // With x 100 and cells of 9.6, the third letter stands at 119.2.
    for (std::size_t i = 0; i < z.size(); ++i)
        s += "<tspan x=\"" + zahl(*x + static_cast<double>(i) * r.zellbreite) + "\">" +
             std::string(z[i]) + "</tspan>";
    return s + "</text>";
}

// The elements of a group's body, in order: a <text> with its content, an element that
// closes itself or one with its closing tag. What cannot be split stays one piece.
std::vector<std::string_view> elemente(std::string_view rumpf)
{
    std::vector<std::string_view> e;
    std::size_t p = 0;
    while (p < rumpf.size()) {
        while (p < rumpf.size() && (rumpf[p] == '\n' || rumpf[p] == ' ')) ++p;
        if (p == rumpf.size()) break;
        std::size_t ende = std::string_view::npos;
        const std::size_t tag_ende = rumpf.find('>', p);
        if (rumpf[p] == '<' && tag_ende != std::string_view::npos) {
            if (rumpf[tag_ende - 1] == '/') {
                ende = tag_ende + 1;
            } else {
                std::size_t n = p + 1;
                while (n < tag_ende && rumpf[n] != ' ' && rumpf[n] != '\n') ++n;
                const std::string schluss =
                    "</" + std::string(rumpf.substr(p + 1, n - p - 1)) + ">";
                const std::size_t s = rumpf.find(schluss, tag_ende);
                if (s != std::string_view::npos) ende = s + schluss.size();
            }
        }
        // Without a recognisable end the rest of the body becomes one piece, which also ends the
        // loop.
        if (ende == std::string_view::npos) ende = rumpf.size();
        e.push_back(rumpf.substr(p, ende - p));
        p = ende;
    }
    return e;
}

// One element of an untransformed group, rewritten; empty to leave it out.
std::string element_aufbereiten(std::string element, std::string_view offen, const Svgrahmen& r)
{
    // A second '<' means a piece that could not be split; it must not be cut or dropped as if it
    // were one shape.
    const bool einzeln = element.find('<', 1) == std::string::npos;
    if (element.starts_with("<rect") && einzeln) return rechteck(element, r);
    if (element.starts_with("<polyline") && einzeln)
        return linienzug(element, zahlwert(offen, "stroke-width").value_or(1), r);
    if (element.starts_with("<text") && element.find("<text", 1) == std::string::npos)
        return text(element, offen, r);
    return element;
}

// One group of the generator: its opening tag and the drawing elements that share its pen,
// brush and font (a word and the lines after it, or the thousands of strokes of one
// colour); empty to leave it out.
std::string gruppe(std::string_view block, const Svgrahmen& r)
{
    const std::size_t tag_ende = block.find('>');
    std::string offen(block.substr(0, tag_ende + 1));
    const std::string_view rumpf = block.substr(tag_ende + 1, block.rfind("</g>") - tag_ende - 1);
    // Only under the identity are an element's coordinates those of the viewBox. Elsewhere cutting
    // and letter placement would go wrong, so elements pass through and only the font handling
    // below applies.
    const bool verschoben = offen.find(identitaet) == std::string::npos;
    std::string elemente_neu;
    for (std::string_view e : elemente(rumpf)) {
        const std::string neu =
            verschoben ? std::string(e) : element_aufbereiten(std::string(e), offen, r);
        if (neu.empty()) continue;
        if (!elemente_neu.empty()) elemente_neu += '\n';
        elemente_neu += neu;
    }
    if (elemente_neu.empty()) return {};
    // If any word is left, the group must keep its font, because text() has removed the matching
    // attributes from the words.
    if (elemente_neu.find("<text") == std::string::npos)
        // Lines and areas need no font; leaving it out keeps the file small.
        for (std::string_view name : schriftattribute) {
            const Attribut a = attribut(offen, name);
            if (a.anfang != std::string::npos) offen.erase(a.anfang, a.ende - a.anfang);
        }
    // The stacks go in last: text() compares the families of word and group as the generator wrote
    // them.
    for (const auto& [name, stapel] : schriftstapel) {
        ersetzen(offen, name, stapel);
        ersetzen(elemente_neu, name, stapel);
    }
    return offen + "\n" + elemente_neu + "\n</g>\n";
}

} // namespace

std::string svg_aufbereiten(const std::string& svg, Svgrahmen rahmen)
{
    std::string aus;
    aus.reserve(svg.size());
    std::size_t pos = 0;
    while (true) {
        const std::size_t p = svg.find("<g ", pos);
        if (p == std::string::npos) break;
        aus.append(svg, pos, p - pos);
        const std::size_t tag_ende = svg.find('>', p);
        const std::size_t naechste = svg.find("<g ", tag_ende);
        const std::size_t schluss = svg.find("</g>", tag_ende);
        // An unfinished group ends the walk; the append after the loop copies it and everything
        // behind it as it stands.
        if (tag_ende == std::string::npos || schluss == std::string::npos) {
            pos = p;
            break;
        }
        // Without a further group naechste is npos, the largest value, and the group counts as
        // innermost. An enclosing group's closing tag is copied later, with the text between
        // groups.
        if (naechste < schluss) {
            // An enclosing group: its tag stays, its groups are looked at one by one.
            aus.append(svg, p, tag_ende + 1 - p);
            aus += '\n';
            pos = tag_ende + 1;
            while (pos < svg.size() && svg[pos] == '\n') ++pos;
            continue;
        }
        aus += gruppe(std::string_view(svg).substr(p, schluss + 4 - p), rahmen);
        pos = schluss + 4;
        while (pos < svg.size() && svg[pos] == '\n') ++pos;
    }
    aus.append(svg, pos, std::string::npos);
    return aus;
}

} // namespace sigmora
