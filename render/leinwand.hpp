// The drawing surface the render pass paints on, with GDI semantics:
// line_to leaves its end point unpainted; pen widths 1..3 centred on the line;
// rectangle outlines with the pen and fills with the brush; text_out paints
// its 8-pixel cells opaquely in the brush colour; the font "Symbol" shows 't' as τ, 'e' as ε.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "anzeige/farbe.hpp"

namespace sigmora {

enum class Stiftstil { durchgezogen, punktiert };

inline constexpr const char* schrift_courier = "Courier New";
inline constexpr const char* schrift_symbol = "Symbol";

struct Stift {
    Farbe farbe = 0xFFFFFF;
    int breite = 1;
    Stiftstil stil = Stiftstil::durchgezogen;
};

struct Schrift {
    std::string name = schrift_courier;
    Farbe farbe = 0xFFFFFF;
};

class Leinwand {
public:
    virtual ~Leinwand() = default;

    Stift stift;
    Schrift schrift;
    Farbe pinsel = 0x000000; // follows the window colour

    void stift_setzen(Farbe farbe, int breite, Stiftstil stil = Stiftstil::durchgezogen)
    {
        stift = {farbe, breite, stil};
    }

    void move_to(int x, int y) { px = x, py = y; }
    void line_to(int x, int y)
    {
        linie(px, py, x, y);
        px = x, py = y;
    }
    // One stroke from (x1,y1) to (x2,y2), end point unpainted.
    void strecke(int x1, int y1, int x2, int y2)
    {
        move_to(x1, y1);
        line_to(x2, y2);
    }

    // Vertical strokes from y1 to y2 at each x, in order, with the current pen; a canvas may
    // draw them in any order when the x are distinct and increasing.
    virtual void senkrechte_strecken(std::span<const int> xs, int y1, int y2)
    {
        for (int x : xs) strecke(x, y1, x, y2);
    }

    // Drawing restricted to these rectangles, x1..x2 - 1 × y1..y2 - 1 (none: the whole
    // picture), so that a pass can redo part of a kept picture. Each operation gives exactly
    // the pixels it gives otherwise, inside them.
    struct Rechteck {
        int x1, y1, x2, y2;
    };
    virtual void ausschnitte_setzen(std::vector<Rechteck>) {}
    // The columns the rectangles in force cover between rows y1 and y2 (inclusive), as
    // sorted disjoint runs x1..x2 - 1; all of them while none are set, or on a canvas that
    // does not say. A piece of drawing in those rows whose columns, widened by the pen, lie
    // beside every run paints nothing and may be left out.
    struct Spaltenlauf {
        int x1, x2;
    };
    static constexpr Spaltenlauf alle_spalten{-(1 << 30), 1 << 30};
    void spalten(int y1, int y2, std::vector<Spaltenlauf>& laeufe) const;

protected:
    // For an override of ausschnitte_setzen: the rectangles spalten() reads (none: all).
    void ausschnitte_merken(const std::vector<Rechteck>& r) { gemerkt = r; }

public:
    // Erases everything to the window colour, which the brush then follows.
    virtual void loeschen(Farbe fensterfarbe) = 0;
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void text_out(int x, int y, const std::string& utf8) = 0;

protected:
    // From (x1,y1) up to but not including (x2,y2), with the current pen.
    virtual void linie(int x1, int y1, int x2, int y2) = 0;

private:
    int px = 0, py = 0;
    std::vector<Rechteck> gemerkt;
};

// Where a canvas keeps its background: a copy of its picture as it is now, put back inside
// rectangles of the layout, the device pixels its clip to them covers included.
class Hintergrundablage {
public:
    virtual void hintergrund_behalten() = 0;
    virtual void hintergrund_zurueck(const std::vector<Leinwand::Rechteck>& bereich) = 0;

protected:
    ~Hintergrundablage() = default;
};

// Puts a font in force for one scope and restores the one before, as the "Symbol" letters need.
class Schriftwahl {
public:
    Schriftwahl(Leinwand& lw, const char* name) : lw(lw), vorher(lw.schrift.name)
    {
        lw.schrift.name = name;
    }
    ~Schriftwahl() { lw.schrift.name = vorher; }
    Schriftwahl(const Schriftwahl&) = delete;
    Schriftwahl& operator=(const Schriftwahl&) = delete;

private:
    Leinwand& lw;
    std::string vorher;
};

} // namespace sigmora
