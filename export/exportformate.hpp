// The file formats of the export in one table: the command line, the export dialog and the
// exporter read what each format is called and which options it takes from here, so a new
// format is one row here and one writer in the exporter.
#pragma once
#include <array>
#include <string>
#include <string_view>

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
};

inline constexpr std::array<Formatzeile, 5> exportformate = {{
    {Exportformat::png, "png", "PNG", "PNG-Bild", "Rasterbild", Schrittumfang::einer, true, false},
    {Exportformat::svg, "svg", "SVG", "SVG-Grafik", "Vektorbild", Schrittumfang::einer, true,
     false},
    {Exportformat::pdf, "pdf", "PDF", "PDF-Dokument",
     "Dokument (mit --zeit alle eine Seite je Zeitschritt)", Schrittumfang::wahlweise, true, false},
    {Exportformat::gif, "gif", "GIF", "GIF-Animation aller Schritte",
     "Animation über alle 56 Zeitschritte", Schrittumfang::alle, true, true},
    {Exportformat::csv, "csv", "CSV", "Rechenweg als CSV-Tabelle",
     "Rechenweg eines Zeitschritts als Tabelle", Schrittumfang::einer, false, false},
}};

// The row of a format; every format has one.
const Formatzeile& formatzeile(Exportformat format);

// The row whose extension this is, in any case, without the dot; nullptr for none.
const Formatzeile* format_zur_endung(std::string_view endung);

// The formats whose row passes, for a sentence: "PDF-, GIF- und CSV-Dateien".
std::string dateiarten(bool (*passt)(const Formatzeile&));

// The extensions whose row passes, for a sentence: ".pdf, .gif und .csv".
std::string endungen(bool (*passt)(const Formatzeile&));

} // namespace sigmora
