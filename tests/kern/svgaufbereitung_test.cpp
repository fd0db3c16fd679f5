// The SVG rewrite: font stacks with a generic family, each letter of a word on its cell,
// nothing outside the viewBox, the background cut at its edge.
#include <gtest/gtest.h>

#include "export/svgaufbereitung.hpp"

using namespace sigmora;

namespace {

// Groups as Qt's SVG generator writes them.
std::string gruppe(const std::string& attribute, const std::string& element)
{
    // The attribute comes first in the tag, so a test can find a group by searching for "<g " and
    // its attribute. The element stands on a line of its own, and the expected strings below
    // depend on these exact line breaks.
    return "<g " + attribute + " transform=\"matrix(1,0,0,1,0,0)\"\n" +
           "font-family=\"Liberation Mono\" font-size=\"13\" font-weight=\"400\" "
           "font-style=\"normal\" \n>\n" +
           element + "\n</g>\n\n";
}

// `inhalt` goes in as it is, so the caller must escape it for XML. The fixed y of 46 lies within
// the height of 50, which leaves x to decide whether a text is in the picture.
std::string text(const std::string& x, const std::string& inhalt)
{
    return "<text fill=\"#ffffff\" fill-opacity=\"1\" stroke=\"none\" xml:space=\"preserve\" x=\"" +
           x +
           "\" y=\"46\" font-family=\"Liberation Mono\" font-size=\"13\" font-weight=\"400\" "
           "font-style=\"normal\" \n >" +
           inhalt + "</text>";
}

std::string svg(const std::string& gruppen)
{
    // The viewBox must agree with the width and height in `rahmen`. The outer group carries no
    // transform, so coordinates in an untransformed inner group are picture coordinates.
    return "<svg viewBox=\"0 0 100 50\">\n<g fill=\"none\" stroke=\"black\" >\n\n" + gruppen +
           "</g>\n</svg>\n";
}

// Width, height and the cell width by which successive letters advance.
const Svgrahmen rahmen{100, 50, 8};

} // namespace

TEST(Svgaufbereitung, JederBuchstabeAufSeinerZelle)
{
    // Five cells from ten bytes: the entity `&amp;` counts as one letter, and so does the two-byte
    // ä. With cells of 8 the letters start at 10, 18, 26, 34 and 42.
    const std::string aus =
        svg_aufbereiten(svg(gruppe("fill=\"none\"", text("10", "Nr=&amp;ä"))), rahmen);
    // The x moves from the text to its tspans, and the text loses its font attributes because the
    // group already carries them.
    EXPECT_NE(aus.find(">\n<text fill=\"#ffffff\" fill-opacity=\"1\" stroke=\"none\" "
                       "xml:space=\"preserve\" y=\"46\"><tspan x=\"10\">N</tspan><tspan "
                       "x=\"18\">r</tspan><tspan x=\"26\">=</tspan><tspan x=\"34\">&amp;</tspan>"
                       "<tspan x=\"42\">ä</tspan></text>\n</g>\n"),
              std::string::npos)
        << aus;
    EXPECT_NE(
        aus.find("font-family=\"'Liberation Mono','Courier New',monospace\" font-size=\"13\""),
        std::string::npos)
        << aus;
    // The bare family name may remain neither on the group nor on the text.
    EXPECT_EQ(aus.find("font-family=\"Liberation Mono\""), std::string::npos) << aus;
}

TEST(Svgaufbereitung, BruchteileDerZelleUndEinzelneZeichen)
{
    // A cell width that is no whole number must not be rounded: b starts at 2.5 + 12.25 = 14.75.
    // The second group holds a single letter, which needs no tspan and keeps its x on the text.
    const std::string aus = svg_aufbereiten(svg(gruppe("fill=\"none\"", text("2.5", "ab") + "") +
                                                gruppe("fill=\"none\"", text("60", "c"))),
                                            {100, 50, 12.25});
    EXPECT_NE(aus.find("<tspan x=\"2.5\">a</tspan><tspan x=\"14.75\">b</tspan>"), std::string::npos)
        << aus;
    EXPECT_NE(aus.find("x=\"60\" y=\"46\">c</text>"), std::string::npos) << aus;
}

TEST(Svgaufbereitung, NurWasImBildLiegt)
{
    // The visible x range is 0 to 100. A text starting at 100 is already outside, and one letter
    // at -20 ends at -12. The large rectangle is cut to 100 by 50, while the line from 90 to 120
    // crosses the edge and stays uncut.
    const struct {
        std::string element;
        std::string danach; // "" when the group goes
    } faelle[] = {
        {text("100", "Nr=1"), ""},
        {text("-20", "x"), ""},
        {"<rect x=\"0\" y=\"0\" width=\"1018\" height=\"715\"/>",
         "<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\"/>"},
        {"<rect x=\"110\" y=\"5\" width=\"64\" height=\"15\"/>", ""},
        {"<rect x=\"10\" y=\"5\" width=\"64\" height=\"15\"/>",
         "<rect x=\"10\" y=\"5\" width=\"64\" height=\"15\"/>"},
        {"<polyline fill=\"none\" vector-effect=\"none\" points=\"101,3 120,3 \" />", ""},
        {"<polyline fill=\"none\" vector-effect=\"none\" points=\"90,3 120,3 \" />",
         "<polyline fill=\"none\" vector-effect=\"none\" points=\"90,3 120,3 \" />"},
    };
    for (const auto& f : faelle) {
        const std::string aus =
            svg_aufbereiten(svg(gruppe("fill=\"#000000\" stroke-width=\"1\"", f.element)), rahmen);
        // An empty string is found in any output, so a dropped element is checked by the absence
        // of its group's opening tag instead.
        if (f.danach.empty())
            EXPECT_EQ(aus.find("<g fill=\"#000000\""), std::string::npos) << aus;
        else
            EXPECT_NE(aus.find(">\n" + f.danach + "\n</g>"), std::string::npos) << aus;
        // Dropping an inner group must leave the closing tags of the outer group and the document
        // in place.
        EXPECT_NE(aus.find("</g>\n</svg>\n"), std::string::npos) << aus;
    }
}

TEST(Svgaufbereitung, LeereUndVerschobeneGruppen)
{
    // Only this empty group names Sans Serif, so the absence of that name in the output shows that
    // the group is gone.
    const std::string leer = "<g fill=\"none\" transform=\"matrix(1,0,0,1,0,0)\"\n"
                             "font-family=\"Sans Serif\" font-size=\"12\" \n>\n</g>\n\n";
    // A widget drawn with its own offset stays whole, outside or not; its text's font gets a
    // stack, its areas lose the font they do not need.
    const std::string verschoben = "<g fill=\"#efefef\" transform=\"matrix(1,0,0,1,934,65)\"\n"
                                   "font-family=\"Liberation Sans\" font-size=\"13\" \n>\n"
                                   "<rect x=\"0\" y=\"0\" width=\"80\" height=\"25\"/>\n</g>\n";
    const std::string beschriftet = "<g fill=\"#000000\" transform=\"matrix(1,0,0,1,934,65)\"\n"
                                    "font-family=\"Liberation Sans\" font-size=\"13\" \n>\n"
                                    "<text x=\"5\" y=\"9\">Wahl</text>\n</g>\n";
    // Both shifted groups start at x = 934, far beyond the width of 100, and must still survive.
    const std::string aus = svg_aufbereiten(svg(leer + verschoben + beschriftet), rahmen);
    EXPECT_EQ(aus.find("Sans Serif"), std::string::npos) << aus;
    EXPECT_NE(aus.find("<g fill=\"#efefef\" transform=\"matrix(1,0,0,1,934,65)\" \n>\n"
                       "<rect x=\"0\" y=\"0\" width=\"80\" height=\"25\"/>\n</g>\n"),
              std::string::npos)
        << aus;
    // The four letters stay in one text without tspans, unlike those in a group with no offset.
    EXPECT_NE(aus.find("<g fill=\"#000000\" transform=\"matrix(1,0,0,1,934,65)\"\n"
                       "font-family=\"'Liberation Sans',Arial,sans-serif\" font-size=\"13\" \n>\n"
                       "<text x=\"5\" y=\"9\">Wahl</text>\n</g>\n"),
              std::string::npos)
        << aus;
}

TEST(Svgaufbereitung, JedesElementEinerGruppeFuerSich)
{
    // The generator puts what shares pen and font into one group: a word and the lines drawn
    // after it, or the strokes of one colour. Each stays, unless it lies outside.
    const std::string linie = "<polyline fill=\"none\" vector-effect=\"none\" points=\"35.5,13 "
                              "35.5,50 \" />";
    // Runs from x = 130 to 150, wholly to the right of the picture.
    const std::string draussen = "<polyline fill=\"none\" vector-effect=\"none\" points=\"130,3 "
                                 "150,3 \" />";
    const std::string aus = svg_aufbereiten(
        svg(gruppe("fill=\"none\" stroke-width=\"1\"",
                   text("10", "}") + "\n" + linie + "\n" + draussen + "\n" + linie)),
        rahmen);
    // The two equal lines both stay, in their order, and the dropped one between them leaves no
    // blank line behind.
    EXPECT_NE(aus.find(">}</text>\n" + linie + "\n" + linie + "\n</g>\n"), std::string::npos)
        << aus;
    EXPECT_EQ(aus.find("130,3"), std::string::npos) << aus;
}
