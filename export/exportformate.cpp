/*
 * Holds one table of the export formats and answers questions from it: the row for a format, the
 * row for a file extension, and readable lists of format names or extensions. The lookups return
 * references or pointers into the static table, which stay valid for the whole run. The two list
 * functions filter the rows with a caller's predicate and share one helper that joins the words.
 */
#include "export/exportformate.hpp"

#include <stdexcept>
#include <vector>

namespace sigmora {

namespace {

// Row order is also the order of the words in the lists. Extensions stand here in lower case and
// without a dot, as format_zur_endung compares them.
constexpr Formatzeile zeilen[] = {
    // format, extension, short name, dialog label, help, steps, picture, frame time, saved
    {Exportformat::png, "png", "PNG", "PNG-Bild", "Rasterbild", Schrittumfang::einer, true, false,
     "Das Bild"},
    {Exportformat::svg, "svg", "SVG", "SVG-Grafik", "Vektorbild", Schrittumfang::einer, true, false,
     "Das Bild"},
    {Exportformat::pdf, "pdf", "PDF", "PDF-Dokument",
     "Dokument (mit --zeit alle eine Seite je Zeitschritt)", Schrittumfang::wahlweise, true, false,
     "Das Dokument"},
    {Exportformat::gif, "gif", "GIF", "GIF-Animation aller Schritte",
     "Animation über alle 56 Zeitschritte", Schrittumfang::alle, true, true, "Die Animation"},
    {Exportformat::csv, "csv", "CSV", "Rechenweg als CSV-Tabelle",
     "Rechenweg eines Zeitschritts als Tabelle\n(mit --zeit alle eine Zeile je Zeitschritt)",
     Schrittumfang::wahlweise, false, false, "Der Rechenweg"},
};

// "a, b und c"; every word but the last gets the suffix: "PDF-, GIF- und CSV".
std::string aufzaehlung(const std::vector<std::string>& woerter, const std::string& zusatz,
                        Sprache sprache)
{
    const std::string und = sprache == Sprache::englisch ? " and " : " und ";
    std::string s;
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        // The suffix goes before the separator, so the last word stays bare and a single word gets
        // neither.
        if (i > 0) s += zusatz + (i + 1 == woerter.size() ? und : ", ");
        s += woerter[i];
    }
    return s;
}

} // namespace

const std::span<const Formatzeile> exportformate = zeilen;

const Formatzeile& formatzeile(Exportformat format)
{
    for (const Formatzeile& z : exportformate)
        if (z.format == format) return z;
    throw std::out_of_range("Das Exportformat " + std::to_string(static_cast<int>(format)) +
                            " steht nicht in der Formattabelle.");
}

// Upper-case ASCII letters count as lower case: "PNG" finds the png row, while ".png" with its dot
// gives nullptr.
const Formatzeile* format_zur_endung(std::string_view endung)
{
    for (const Formatzeile& z : exportformate) {
        // Equal lengths keep z.endung[i] in range and stop "pn" from matching "png".
        if (z.endung.size() != endung.size()) continue;
        bool gleich = true;
        for (std::size_t i = 0; i < endung.size() && gleich; ++i) {
            char c = endung[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            gleich = c == z.endung[i];
        }
        if (gleich) return &z;
    }
    return nullptr;
}

std::string dateiarten(bool (*passt)(const Formatzeile&), Sprache sprache)
{
    std::vector<std::string> namen;
    for (const Formatzeile& z : exportformate)
        if (passt(z)) namen.emplace_back(z.kurzname);
    if (sprache == Sprache::englisch) return aufzaehlung(namen, "", sprache) + " files";
    // The last word gets its hyphen here: "PDF- und GIF-Dateien", against "PDF and GIF files" in
    // English.
    return aufzaehlung(namen, "-", sprache) + "-Dateien";
}

std::string endungen(bool (*passt)(const Formatzeile&), Sprache sprache)
{
    std::vector<std::string> namen;
    for (const Formatzeile& z : exportformate)
        if (passt(z)) namen.push_back("." + std::string(z.endung));
    return aufzaehlung(namen, "", sprache);
}

} // namespace sigmora
