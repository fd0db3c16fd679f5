// The file formats of the export in one table: the command line, the export dialog and the
// exporter read what each format is called and which options it takes from here, so a new
// format is one row here and one writer in the exporter.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "sprache/sprache.hpp"

namespace sigmora {

enum class Exportformat { png, svg, pdf, gif, csv };

// Which time steps a file of the format holds.
enum class Schrittumfang {
    einer,     // one step, --zeit Z
    wahlweise, // one step, or all 56 with --zeit alle
    alle,      // always all 56
};

struct Formatzeile {
    Exportformat format;
    std::string_view endung;      // lower case, without the dot
    std::string_view kurzname;    // "PNG", in sentences such as "eine PNG-Datei"
    std::string_view bezeichnung; // the dialog's list
    std::string_view hilfe;       // what --help says after the extension; '\n' breaks the line
    Schrittumfang schritte;
    bool bild;     // a picture: --weiss, --info, --fenster, --skala and --breite apply
    bool bildzeit; // --bildzeit applies
    std::string_view gespeichert; // the finished export says "… wurde gespeichert"
};

// The rows in the order of the dialog's list (export/exportformate.cpp).
extern const std::span<const Formatzeile> exportformate;

// The row of a format; every format has one.
const Formatzeile& formatzeile(Exportformat format);

// The row whose extension this is, in any case, without the dot; nullptr for none.
const Formatzeile* format_zur_endung(std::string_view endung);

// The formats whose row passes, for a sentence: "PDF-, GIF- und CSV-Dateien", in English
// "PDF, GIF and CSV files".
std::string dateiarten(bool (*passt)(const Formatzeile&), Sprache sprache = Sprache::deutsch);

// The extensions whose row passes, for a sentence: ".pdf, .gif und .csv" (".pdf, .gif and .csv").
std::string endungen(bool (*passt)(const Formatzeile&), Sprache sprache = Sprache::deutsch);

} // namespace sigmora
