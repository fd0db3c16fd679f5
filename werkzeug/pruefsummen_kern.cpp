// The hash guard without Qt: the same lines as sigmora_pruefsummen, from the controller, the
// render pass and the raster canvas alone.
//   sigmora_pruefsummen_kern                the summary lines
//   sigmora_pruefsummen_kern --schritte     one line per time step as well
//   sigmora_pruefsummen_kern --sprache en   the same states in English
#include <cstdio>

#include "steuerung/pruefsummen.hpp"

using namespace sigmora;

int main(int argc, char** argv)
{
    const Pruefoptionen o = pruefoptionen_lesen(argc, argv);
    if (!o.fehler.empty()) {
        std::fprintf(stderr, "sigmora_pruefsummen_kern: %s\n", o.fehler.c_str());
        return 2;
    }
    const std::string text = pruefsummen_text(o.sprache, o.schritte);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
