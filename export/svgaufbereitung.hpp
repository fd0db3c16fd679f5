// The SVG of a scene as slide programs and systems without the Liberation fonts show it: Qt's
// SVG generator names only the font the program draws with and places a word by its first
// letter, so another font's advance breaks the cell grid. The text is rewritten here, without Qt.
#pragma once
#include <string>

namespace sigmora {

struct Svgrahmen {
    double breite, hoehe; // the viewBox, from 0,0, in device pixels
    double zellbreite;    // one character cell in device pixels
};

// Rewrites the generator's SVG, each element of a group on its own:
// - each font gets a stack ending in a generic family ('Liberation Mono','Courier New',monospace);
// - a word of several letters puts each letter at its own cell with a <tspan x=…>, so the text
//   keeps the grid in any font, and stays one selectable <text>;
// - drawing that lies wholly outside the viewBox is left out (the labels of the window's
//   control column in a scene export), areas reaching over its edge are cut at it (the window's
//   background), and empty groups go.
// Groups with a transformation other than the identity are kept as they are.
std::string svg_aufbereiten(const std::string& svg, Svgrahmen rahmen);

} // namespace sigmora
