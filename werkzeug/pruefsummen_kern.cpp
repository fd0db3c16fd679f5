// The hash guard without Qt: the same lines as sigmora_pruefsummen, from the controller, the
// render pass and the raster canvas alone.
//   sigmora_pruefsummen_kern                the summary lines
//   sigmora_pruefsummen_kern --schritte     one line per time step as well
//   sigmora_pruefsummen_kern --sprache en   the same states in English
#include <cstdio>
#include <cstring>

#include "zustand/pruefsummen.hpp"

using namespace sigmora;

int main(int argc, char** argv)
{
    bool schritte = false;
    Sprache sprache = Sprache::deutsch;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--schritte") == 0) {
            schritte = true;
        } else if (std::strcmp(argv[i], "--sprache") == 0 && i + 1 < argc) {
            const auto s = sprache_aus_kuerzel(argv[++i]);
            if (!s) {
                std::fprintf(stderr, "Unbekannte Sprache »%s« (de oder en).\n", argv[i]);
                return 2;
            }
            sprache = *s;
        } else {
            std::fprintf(stderr,
                         "Unbekannte Option »%s«. Aufruf: sigmora_pruefsummen_kern [--schritte] "
                         "[--sprache de|en]\n",
                         argv[i]);
            return 2;
        }
    }
    const std::string text = pruefsummen_text(sprache, schritte);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
