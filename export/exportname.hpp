// The names the export offers and the sentence it ends with, without Qt: the window and the
// dialog ask here.
#pragma once
#include <filesystem>
#include <string>

#include "export/kommandozeile.hpp"

namespace sigmora {

// The offered file name: sigmora_e3_g2_t17.png (an own signal: sigmora_e-eigen_g2_t17.png),
// with k instead of t in the discrete presentation and without the time part when the file
// holds all steps.
std::string exportname(const Exportauftrag& auftrag);

// The path itself when nothing of that name exists, otherwise the first free one of
// name_2.png, name_3.png, …; after name_9999 the path itself, so that the user is asked.
std::filesystem::path freier_name(const std::filesystem::path& pfad);

// What the finished export says before the file's path: "Das Bild wurde gespeichert:".
std::string gespeichert_satz(const Exportauftrag& auftrag);

} // namespace sigmora
