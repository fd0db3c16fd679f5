/*
 * Builds what an export shows around its file: a default name, a path that is not yet taken, and
 * the closing sentence. Name and sentence come from the order and the format table alone, while
 * the search for a path asks the file system on each try.
 */
#include "export/exportname.hpp"

namespace sigmora {

std::string exportname(const Exportauftrag& a)
{
    // "e3", and for an own signal "e-eigen": the letter stays readable beside the word.
    const auto teil = [](char buchstabe, int wahl) {
        return std::string(1, buchstabe) +
               (wahl == 7 ? std::string("-eigen") : std::to_string(wahl));
    };
    std::string name = "sigmora_" + teil('e', a.wahl_e) + "_" + teil('g', a.wahl_g);
    if (!a.alle_zeiten) name += (a.kont_modus ? "_t" : "_k") + std::to_string(a.zeit);
    return name + "." + std::string(formatzeile(a.format).endung);
}

std::filesystem::path freier_name(const std::filesystem::path& pfad)
{
    const auto frei = [](const std::filesystem::path& p) {
        // symlink_status looks at a link itself, so a link whose target is gone still counts as
        // taken.
        std::error_code fehler;
        return !std::filesystem::exists(std::filesystem::symlink_status(p, fehler));
    };
    if (frei(pfad)) return pfad;
    const std::string stamm = pfad.stem().string(), endung = pfad.extension().string();
    // Counts from 2 because the plain name is the first: bild.png, then bild_2.png.
    for (int n = 2; n <= 9999; ++n) {
        const std::filesystem::path kandidat =
            pfad.parent_path() / (stamm + "_" + std::to_string(n) + endung);
        if (frei(kandidat)) return kandidat;
    }
    return pfad;
}

std::string gespeichert_satz(const Exportauftrag& a)
{
    // A format that holds all steps anyway, such as the GIF, needs no special wording for them.
    const bool alle = a.alle_zeiten && formatzeile(a.format).schritte == Schrittumfang::wahlweise;
    const char* satz = zu_uebersetzen("Das Bild wurde gespeichert:");
    if (a.format == Exportformat::pdf)
        satz = alle ? zu_uebersetzen("Das Dokument aller 56 Schritte wurde gespeichert:")
                    : zu_uebersetzen("Das Dokument wurde gespeichert:");
    if (a.format == Exportformat::gif) satz = zu_uebersetzen("Die Animation wurde gespeichert:");
    if (a.format == Exportformat::csv)
        satz = alle ? zu_uebersetzen("Der Rechenweg aller 56 Schritte wurde gespeichert:")
                    : zu_uebersetzen("Der Rechenweg wurde gespeichert:");
    return uebersetzt(satz, a.sprache);
}

} // namespace sigmora
