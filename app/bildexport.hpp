// The export engine: the picture of any state as PNG, SVG, PDF, animated GIF or the worked
// numbers as CSV, drawn by the one render pass and written so that no file is lost.
#pragma once
#include <QImage>
#include <filesystem>
#include <functional>

#include "export/kommandozeile.hpp"

namespace sigmora {

// Called after each finished step; returning false cancels the export, leaving no file.
using Fortschritt = std::function<bool(int fertig, int gesamt)>;

// Renders and writes the job. Returns false when cancelled; a failure throws Exportfehler
// with a German sentence, and neither leaves a file behind or touches an existing one
// unless the job allows replacing it.
bool exportieren(const Exportauftrag& auftrag, const Fortschritt& fortschritt = {});

// One step of the job as an image, as PNG files and GIF frames show it.
QImage exportbild(const Exportauftrag& auftrag, int zeit);

// Whether something already has the name: a file, a directory or a link, dangling or not.
// False where that cannot be known (no permission, a loop of links); the export then fails
// and says why in its German sentence.
bool name_belegt(const std::filesystem::path& datei);

// The folder an export is offered in: the working directory, or the home folder when the
// working directory is gone.
std::filesystem::path exportordner();

// The command line's export: Qt's offscreen platform, progress on a terminal, the exit code.
int exportieren_ohne_fenster(int argc, char** argv, const Exportauftrag& auftrag);

} // namespace sigmora
